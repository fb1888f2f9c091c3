// The pen that one symbol is drawn with: the symbol's table and code, its centre, colour and
// turn, and the few drawing steps every glyph is made of (strokes, filled outlines, circles).
// Private to the glyph library.
#pragma once

#include <string>
#include <string_view>

#include "common/platform/screen.hpp"
#include "station/display/symbol_glyphs.hpp"

namespace zorv::display {

class GlyphPen {
 public:
  GlyphPen(platform::Screen& screen, char table, char code, int x, int y, int colour, int turn);

  platform::Screen& screen;
  const char table, code;
  const int x, y, colour;
  const int turn;        // degrees counter-clockwise, 0 to -360
  const bool alternate;  // "\" or an overlay character in the table place
  const double aspect;   // of the glyph circles: round on every screen mode

  // Strokes in the symbol's colour, from the pen where it stands.
  void ink(std::string_view strokes) const;
  // Strokes in the symbol's colour from (x + dx, y + dy).
  void ink_at(int dx, int dy, std::string_view strokes) const;
  // Strokes in another colour from (x + dx, y + dy).
  void paint_at(int dx, int dy, int c, std::string_view strokes) const;
  // Strokes in the symbol's colour from the pen, turned by the course; the turn is cleared
  // afterwards.
  void turned(std::string_view strokes) const;

  // Fills the region around (x + dx, y + dy) that the border colour closes, in colour c
  // (the symbol's colour when -1); the pen moves to that point. A region that is not closed
  // within 12 pixels of the centre is left alone: a fill never runs out over the map.
  void fill(int dx = 0, int dy = -1, int c = -1, int border = -1) const;
  // A fill in the symbol's colour from (x + dx, y + dy) turned like the outline.
  void fill_turned(int dx = 0, int dy = -1) const;

  void ring(int dx, int dy, double r, int c = -1) const;
  void disc(int dx, int dy, double r, int c = -1) const;
  // A pixel (a stroke of no length) at (x + dx, y + dy).
  void dot(int dx, int dy) const;

 private:
  // The same, for a region that must close closer than `reach` to (x + cx, y + cy).
  void fill_within(int dx, int dy, int c, int border, int cx, int cy, int reach) const;

  std::string prefix_;  // "c" + colour
};

// The strokes of an overlay character (0 to 36), in black.
std::string_view overlay_strokes(int overlay);

// The main table (a code it does not know draws nothing), the weather glyphs of the alternate
// table (false when the code is not one of them) and the weather decorations.
void draw_main_glyph(const GlyphPen& p);
bool draw_weather_glyph(const GlyphPen& p);
void draw_weather_decorations(const GlyphPen& p);
// The area object: its shape from the point to the second corner, in the packed colour.
void draw_area(platform::Screen& screen, int x, int y, int packed, const AreaCorner& corner);

}  // namespace zorv::display
