/*
 * Puts a map's labels on the screen for both programs. The ZORV path projects a label, applies the
 * oblique view when it is on, filters by range, and splits the name into a symbol and a text. The
 * KARTOS path marks the point with a small circle and writes the name unsplit. Both end in
 * write_label, which drops a text that would leave the area it is given. Labels are stored from
 * index 1.
 */
#include <algorithm>

#include "common/maps/feature_walk.hpp"
#include "common/maps/map_drawing.hpp"
#include "common/platform/screen.hpp"
#include "common/text/basic.hpp"

namespace zorv::maps {

namespace {

// A digit, or a letter counted from A = 10.
int size_of(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // "A" is code 65 and gives 10; codes below 55, such as a blank, are raised to 0. The unsigned
  // cast keeps codes above 127 from turning negative.
  return std::max(0, static_cast<unsigned char>(c) - 55);
}

// Writes a label's text so that it ends just left of its point, when it fits on the screen.
void write_label(platform::Screen& s, std::string_view text, float x, float y, float top,
                 float bottom, int row_height) {
  float len = static_cast<float>(text.size());
  // With 8-pixel columns, the lower limit on x guarantees column 1 or more: five characters need x
  // above 48, and x = 49 gives column 1. The negated form also rejects a NaN position.
  if (text.empty() || !(y > top && y < bottom && x < 632 && x > 8 * len + 8)) return;
  s.locate(static_cast<int>(text::int_floor(y / row_height)),
           static_cast<int>(text::int_floor(x / 8 - len)));
  s.print(text);
}

}  // namespace

void write_map_label(platform::Screen& s, std::string_view text, float x, float y,
                     const ScreenGeometry& g) {
  const float h = static_cast<float>(g.row_height);
  // Keeps labels off the rows used by the frame texts: with 25 rows of 14 pixels, y must lie
  // between 28 and 336, which gives rows 2 to 23.
  write_label(s, text, x, y, 2 * h, h * (g.text_rows - 1), g.row_height);
}

LabelParts split_label(std::string_view name) {
  LabelParts p;
  if (name.empty() || (name[0] != '$' && name[0] != '#')) {
    p.text = name;
    return p;
  }
  // "$" stands for the primary table "/": $ code size text; # table code size text.
  bool primary = name[0] == '$';
  std::size_t size_at = primary ? 2 : 3;
  // "$k3Tower" gives symbol "/k", size 3 and text "Tower"; "#/k2Hill" gives "/k", 2 and "Hill".
  // text::mid counts from 1 while name[] counts from 0, hence the + 2 for the text.
  p.symbol = primary ? "/" + text::mid(name, 2, 1) : text::mid(name, 2, 2);
  p.size = name.size() > size_at ? size_of(name[size_at]) : 0;
  p.text = text::mid(name, size_at + 2);
  return p;
}

void plot_map_labels(platform::Screen& s, const MapSlot& slot, const MapDrawing& d,
                     const DrawSymbol& draw_symbol) {
  if (!d.flags.labels || d.overlay_dim) return;
  if (d.progress) *d.progress = "in dolabels";
  const Projection& pr = d.projection;
  const ScreenGeometry& g = pr.geometry();
  const MapView m = slot.map.view();
  for (int k = 1, n = m.labels(); k <= n; ++k) {
    const MapLabel& l = m.label[k];
    ScreenPoint q{pr.longitude_to_screen_x(l.lon), pr.latitude_to_screen_y(l.lat)};
    if (pr.perspective()) {
      q = pr.perspective_transform(q);
      // Tested after the transform, because the limit is a row of the oblique picture: 238 on 350
      // lines, 136 on 200.
      if (q.y < 238 * g.vertical_factor) continue;  // beyond the horizon
    }
    // A label shows only while its own range reaches the map size: range 8 is hidden at size 16.
    if (!(l.range >= d.map_size)) continue;
    // Trailing blanks must go first, since write_label uses the length to find the starting
    // column.
    LabelParts parts = split_label(text::rtrim(l.name));
    if (!parts.symbol.empty() && draw_symbol) {
      draw_symbol(parts.symbol, parts.size, to_pixel(q.x), to_pixel(q.y));
    }
    write_map_label(s, parts.text, q.x, q.y, g);
  }
  if (d.progress) *d.progress = "finished PlotLabels";
}

void plot_kartos_labels(platform::Screen& s, const MapView& m, const KartosProjection& k,
                        bool show_all) {
  constexpr int kRowHeight = 8, kRows = 43;
  for (int i = 1, n = m.labels(); i <= n; ++i) {
    const MapLabel& l = m.label[i];
    if (!show_all && !(l.range >= k.range())) continue;
    ScreenPoint q = k.to_screen(l.lat, l.lon);
    s.circle(to_pixel(q.x), to_pixel(q.y), 1, 14);
    // Rows of 8 pixels and limits of 8 and 344 allow text rows 1 to 42.
    write_label(s, text::rtrim(l.name), q.x, q.y, kRowHeight, kRowHeight * kRows, kRowHeight);
  }
}

}  // namespace zorv::maps
