#include "station/core/notices.hpp"

#include "station/core/main_loop_handoffs.hpp"
#include "station/core/zorv.hpp"
#include "station/tables/screen_frame.hpp"

namespace zorv {

namespace {

constexpr int kFirstListRow = 6;  // the first entry of a list page
constexpr int kLastListRow = 22;
constexpr int kMessageRowsBelow = 24;  // message lines stand above the status lines
constexpr int kPosColour = 11, kBcnColour = 10;

// The list page's row of the entry, or 0 when it is not on screen.
int list_row(Zorv& z, bool position) {
  const StationTables& t = z.tables;
  int row = position ? kFirstListRow + t.CurStation - t.PositsTop
                     : kFirstListRow + t.CurStatus - t.LatestTop;
  bool shown = row >= 1 && row <= kLastListRow && row < kMessageRowsBelow - message_line_count(z);
  return shown ? row : 0;
}

}  // namespace

void show_change_notice(Zorv& z, const text::Rec80& rec, std::string_view tag) {
  if (z.frame.doze) return;
  const bool position = tag == " Pos";
  const std::string& page = z.frame.CurrentPage;
  platform::Screen& s = z.platform.screen;
  if (page == (position ? "POSITS" : "LSL")) {
    if (int row = list_row(z, position)) {
      s.locate(row, 1);
      s.print(rec.view());
    }
  } else if (page == "VIEW") {
    second_line_message(z, std::string(tag) + ":" + rec.col(1, 74),
                        position ? kPosColour : kBcnColour);
  } else {
    // A flash round the first status line.
    const int h = s.cell_height(), top = (bottom_row(z) - 3) * h;
    if (position) {
      s.line(0, top - 2, 639, top + h, kPosColour, platform::LineShape::Box);
    } else {
      s.line(4, top + 1, 638, top + h - 2, kBcnColour, platform::LineShape::Box);
    }
  }
}

}  // namespace zorv
