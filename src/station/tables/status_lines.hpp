// The two status lines above the bottom row, the timer row at the top right with the mode
// field below it, and the channel-load measurement.
#pragma once

#include <string>

namespace zorv {

struct Zorv;
struct Settings;

// The texts of the first (row B-2) and second (row B-1) status lines.
std::string first_status_line(const Settings& s);
std::string second_status_line(const Settings& s);
// Draws both status lines in their frame ("the status line" that pages and menus redraw).
void draw_status_lines(Zorv& z);

// A countdown of s seconds in two characters: the seconds below 60, ">9" from 600 on,
// otherwise the minutes digit and "m".
std::string countdown_text(float seconds);
// The countdowns, the time and the mode field (not while dozing).
void draw_timer_row(Zorv& z);
// The mode field text for row 2 from column 54; empty when no mode applies.
std::string mode_field(const Zorv& z);

// One channel-load measurement over the lines received since the last one; shown on row B
// when above 30 percent. Returns the load (0 when no measurement could be made).
int measure_channel_load(Zorv& z);

// The frame of the current page: status lines and timer row.
void redraw_frame(Zorv& z);

}  // namespace zorv
