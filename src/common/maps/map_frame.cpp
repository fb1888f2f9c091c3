/*
 * Draws the text and boxes that surround a map: the scale row near the bottom, the lock frame, and
 * the range label at the top left. In the perspective view draw_range_label adds an altitude panel
 * and height lines across the screen. Text is placed by row and column, and row_box then turns the
 * same row into pixels for its frame. draw_scale does not print the features-off text but returns
 * it, so the caller has to show it.
 */
#include "common/maps/map_drawing.hpp"
#include "common/platform/screen.hpp"
#include "common/text/basic.hpp"

namespace zorv::maps {

namespace {

using platform::LineShape;
using text::print_form;

// A box around text row `row` from x1 to x2.
void row_box(platform::Screen& s, int row, int x1, int x2, int colour) {
  // Text rows count from 1: with 14-pixel cells, row 24 is boxed from y 322 to 335.
  int h = s.cell_height();
  s.line(x1, (row - 1) * h, x2, row * h - 1, colour, LineShape::Box);
}

// An integer with its digits grouped by commas, right-aligned in seven places.
std::string grouped7(long v) {
  std::string digits = std::to_string(v), out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits still to come, this one included, are a multiple of three:
    // 12500 has three left at i = 2, giving "12,500" and, padded, " 12,500".
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  // The size test also keeps the unsigned 7 - size() from wrapping; longer results are returned
  // uncut.
  return out.size() < 7 ? std::string(7 - out.size(), ' ') + out : out;
}

}  // namespace

std::string features_off_text(const FeatureFlags& f) {
  const std::pair<bool, const char*> flags[] = {
      {f.all, "A "},    {f.brdrs, "B "}, {f.calls, "C "}, {f.headings, "H "},
      {f.labels, "L "}, {f.roads, "R "}, {f.water, "W "}};
  std::string letters;
  for (const auto& [on, letter] : flags) {
    if (!on) letters += letter;
  }
  return letters.empty() ? std::string() : "Features OFF = " + letters;
}

std::string draw_scale(platform::Screen& s, const MapDrawing& d) {
  const ScreenGeometry& g = d.projection.geometry();
  const int row = g.text_rows - 1;
  const float r = d.projection.range();
  s.locate(row, 40);
  s.print(" <---" + text::left(print_form(d.metric ? r * 1.609f : r), 5) +
          (d.metric ? " Kilometers ---> " : " Statute Mi ---> "));
  row_box(s, row, 320, 511, 14);
  s.locate(row, 65);
  s.print(" Track Mem" + print_form(d.track_memory_percent) + "% ");
  row_box(s, row, 516, 639, 11);
  return features_off_text(d.flags);
}

void draw_lock_frame(platform::Screen& s, const ScreenGeometry& g, int colour) {
  s.line(1, 1, 639, g.row_height * (g.text_rows - 1), colour, LineShape::Box);
}

void draw_range_label(platform::Screen& s, const MapDrawing& d) {
  const float r = d.projection.range();
  std::string label;
  if (d.metric) {
    // Above 4 the product is floored, so 8 gives 15.0004 and shows 15; up to 4 the range is simply
    // doubled.
    float km = r > 4 ? static_cast<float>(text::int_floor(r * 1.875048f)) : r * 2;
    label = "KiloM" + text::right("  " + text::str_form(km), 4);
  } else {
    label = "Nmile" + text::right("  " + text::str_form(r), 4);
  }
  s.locate(1, 2);
  s.print(label);
  row_box(s, 1, 0, 83, 12);
  if (!d.projection.perspective()) return;

  const float vf = d.projection.geometry().vertical_factor;
  s.locate(21, 74);
  s.print("   000");
  s.line(584, 14, 640, 340, 8, LineShape::FilledBox);
  s.locate(3, 74);
  s.print("ALT(ft)");
  s.locate(23, 75);
  s.print("F4-UP");
  s.locate(24, 75);
  s.print("F3-DN");
  for (int b = 0; b <= 4; ++b) {
    // The lines stand 56 pixels apart, from y 294 up to 70 on a 350-line screen; the factor 4/7
    // moves the lowest to 168.
    int y = static_cast<int>(text::round_even((294 - 56 * b) * vf));
    s.line(0, y, 639, y, 7);
    float feet = static_cast<float>(b) * d.map_size * 250;
    // Larger heights would not fit the seven places of grouped7, so the line is drawn without its
    // number. With map_size 8 the numbers run 0, 2,000 up to 8,000.
    if (feet < 999999) {
      s.locate(21 - 4 * b, 74);
      s.print(grouped7(text::round_even(feet)));
    }
  }
}

}  // namespace zorv::maps
