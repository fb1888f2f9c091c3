/*
 * Draws the one-row notices and the detail rows straight onto the screen, keeping no state of its
 * own. Notices are padded to a fixed width, so a short text wipes a longer one before it, and the
 * box is drawn after the text. The lower rows are counted up from bottom_row, so they follow the
 * number of text rows.
 */
#include "station/tables/screen_frame.hpp"

#include <algorithm>

#include "common/text/basic.hpp"
#include "station/core/zorv.hpp"

namespace zorv {

using text::pad;

namespace {

void print_at(Zorv& z, int row, int col, std::string_view s) {
  z.platform.screen.locate(row, col);
  z.platform.screen.print(s);
}

}  // namespace

int bottom_row(const Zorv& z) {
  return z.platform.screen.text_rows();
}

void row_box(Zorv& z, int first, int last, int colour) {
  int h = z.platform.screen.cell_height();
  // Text rows count from 1 and pixels from 0: with cells 16 high, row 25 spans pixel rows 384 to
  // 399.
  z.platform.screen.line(0, (first - 1) * h, 639, last * h - 1, colour, platform::LineShape::Box);
}

void bottom_message(Zorv& z, std::string_view text, int colour) {
  int b = bottom_row(z);
  print_at(z, b, 1, pad(text, 80));
  row_box(z, b, b, colour);
}

void second_line_message(Zorv& z, std::string_view text, int colour) {
  int b = bottom_row(z) - 1;
  print_at(z, b, 1, pad(text, 80));
  row_box(z, b, b, colour);
}

void top_activity_message(Zorv& z, std::string_view text, int colour) {
  if (z.frame.doze) return;
  print_at(z, 1, 60, pad(text, 20));
  z.platform.screen.line(404, 0, 639, z.platform.screen.cell_height(), colour,
                         platform::LineShape::Box);
}

void top_mode_message(Zorv& z, std::string_view text, int colour) {
  if (z.frame.doze) return;
  print_at(z, 1, 17, pad(" " + std::string(text), 34));
  if (colour != 0) {
    z.platform.screen.line(132, 0, 402, z.platform.screen.cell_height(), colour,
                           platform::LineShape::Box);
  }
}

void own_status_notice(Zorv& z) {
  // The 17 characters of the label and 63 of text fill the 80 columns.
  second_line_message(z, " Status Text is: " + z.tables.Statuses[0].col(18, 63), 10);
}

void station_detail_rows(Zorv& z, const StationDetail& d, int colour) {
  int b = bottom_row(z);
  print_at(z, b - 1, 1,
           d.status_index >= 0 ? " Bcn:" + pad(d.status.view(18), 74) : std::string(80, ' '));
  std::string path(36, ' ');
  // The own entry (0) shows its beacon text but neither path nor heard counts.
  if (d.status_index > 0 && z.settings.DxMode == kOff) {
    std::size_t gt = text::instr(d.path_line.view(), ">");
    if (gt > 0) path = pad(d.path_line.view(gt, 36), 36);
    print_at(z, b - 3, 8, std::string(1, d.path_line.at(1)));
  }
  print_at(z, b - 3, 18, path);
  // The label takes 8 of the 26 columns, which leaves 18, or six hour slots of three characters.
  print_at(z, b - 3, 54, d.status_index > 0 ? pad(" Heard: " + d.heard_row, 26) : pad("", 26));
  row_box(z, b - 1, b - 1, colour);
  row_box(z, b - 3, b - 3, colour);
}

std::string hour_row(const std::function<int(int slot)>& count, int newest, int oldest) {
  std::string row;
  for (int slot = newest; slot >= oldest; --slot) {
    int n = count(slot);
    // A count of 123 shows as "23 ", so the slot stays three characters wide.
    row += n == 0 ? " . " : text::right(text::str_form(static_cast<float>(n)), 2) + " ";
  }
  return row;
}

}  // namespace zorv
