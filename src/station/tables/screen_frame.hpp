// The frame every screen shares: the single-row notices at the top and bottom through which
// the station reports to the operator, the station detail rows and the own status notice.
// Rows are text rows counted from 1; row B is the last one, B-1 and B-2 the two status lines.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/text/record.hpp"

namespace zorv {

struct Zorv;

struct Frame {
  std::string CurrentPage = "OTHR";  // the page on screen: "MAP", "POSITS", "LSL", ...
  bool doze = false;                 // the plain text screen: no graphics, notices or sounds
  int channel_lines = 0;             // monitor lines received since the last load measurement
  float channel_time = 0;            // when the channel load was last measured
};

// The colour the status lines are framed in; the prompt row returns to it.
inline constexpr int kFrameColour = 12;

// Row B, the last text row.
int bottom_row(const Zorv& z);
// A box round text rows first..last, the full width of the screen.
void row_box(Zorv& z, int first, int last, int colour);

// Row B: the text padded or cut to 80 characters, boxed in the colour.
void bottom_message(Zorv& z, std::string_view text, int colour);
// Row B-1, the same way.
void second_line_message(Zorv& z, std::string_view text, int colour);
// Row 1 from column 60, 20 characters (not while dozing).
void top_activity_message(Zorv& z, std::string_view text, int colour);
// Row 1 from column 17, " " + text in 34 characters; colour 0 draws no box (not while dozing).
void top_mode_message(Zorv& z, std::string_view text, int colour);
// " Status Text is: " and the own status text, as the second-line message.
void own_status_notice(Zorv& z);

// What the detail rows show of a hooked or found station: the status entry that the last
// lookup found (-1 none, 0 the own entry), its record and raw header, and its heard counts.
struct StationDetail {
  int status_index = -1;
  text::Rec80 status;
  text::Rec80 path_line;
  std::string heard_row;  // the newest hour slots, as hour_row builds them
};
// Rows B-1 and B-3 for a station, boxed in the caller's colour.
void station_detail_rows(Zorv& z, const StationDetail& d, int colour);

// The heard counts of one status entry over the hour slots newest down to oldest: each slot
// the last two characters of its count and a blank, " . " for none.
std::string hour_row(const std::function<int(int slot)>& count, int newest, int oldest);

}  // namespace zorv
