#include "station/display/symbol_glyphs.hpp"

#include <array>
#include <string_view>

#include "common/text/basic.hpp"
#include "station/display/glyph_pen.hpp"

namespace zorv::display {

namespace {

// The overlay characters, drawn in black from one pixel right of the centre; index = overlay
// number. "L" to "V" and "X" to "Z" have no glyph.
constexpr std::array<std::string_view, 37> kOverlayGlyphs = {
    "c0",                            // none
    "c0u3ged5rl2",                   // 1
    "c0bm-3,-2er3fgm-4,2dr5",        // 2
    "c0bm-3,-2er3fglrfdgl3h",        // 3
    "c0bm+1,-3g5r6bm-1,-2d3",        // 4
    "c0bm+2,-3l5d2r4fdgl3h",         // 5
    "c0bm+2,-2hl3gd3fr3ehl3",        // 6
    "c0bm-2,-2ur5g4d",               // 7
    "c0bul2her3fgl3gdfr3euh",        // 8
    "c0bm-2,2r3eu3hl3gfr4",          // 9
    "c0bm-3,-2er3fd3gl3hu2",         // 0
    "c0bm-3,+2u3e2f2d3bm-4,-2c0r3",  // A
    "c0bm-3,+2u5r3fgl3r3fdgl3",      // B
    "c0bm+1,-2hl2gd3fr2e",           // C
    "c0bm-3,+1u4r3fd3gl3",           // D
    "c0bm+1,-3l4d5r4bm-1,-3l2",      // E
    "c0bm+1,-3l4d5u2r3",             // F
    "c0bm+1,-2hl2gd3fr2eul",         // G
    "c0bm+1,-3d5u3l4u2d5",           // H
    "c0bm-1,0u3rl2rd5rl2r",          // I
    "c0bm+1,-3l2r2ld5l3hu",          // J
    "ne4nf4ng4nh4",                  // K
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",                   // L to V
    "c0bm-3,-2d5e3f3u5",  // W
    "",
    "",
    "",  // X to Z
};

// The shapes that carry an overlay character, filled in the symbol's colour.
struct OverlayShape {
  char code;
  bool turns;
  std::string_view strokes;  // empty for the circle
};
constexpr std::array<OverlayShape, 10> kOverlayShapes = {{
    {'&', false, "bl6m+7,-7m+7,7m-7,7m-7,-7br8"},               // diamond
    {'0', false, ""},                                           // circle
    {'A', false, "d3l4u7r9d7l4"},                               // box
    {'>', true, "bd6l4u2lu2ru4lu2ruer6fdrd2ld4rd2ld2l4"},       // car
    {'s', true, "bd7l3uhu2hu3eu2eue3f3dfd2fd3gd2gdl2"},         // ship
    {'^', true, "bd7l5e2uh2l4e6u2e3f3d2f6l4g2df2l6"},           // aircraft
    {'#', false, "d2rg4lu4h4r4e4rf4r4g4d4lh5"},                 // star
    {'v', false, "d3l2g2lh2l1u7r12f4d3l1g2lh2l4"},              // van
    {'u', false, "d3rg2lh2lg2lh2lu7r16d5r2u4r2f3d3l1g2lh2l5"},  // truck
    {'n', true, "bd3l9e9f9l9"},                                 // triangle
}};

// Primary codes that stand for an overlay shape: digits in a circle, letters in a box.
constexpr std::string_view kNumberedCodes = "0123456789BDEFIJ";
// Codes drawn on a blue plate, a road sign, in the primary and the alternate table.
constexpr std::string_view kPrimaryPlates = "AHh?wt$";
constexpr std::string_view kAlternatePlates = "9PRr?X";

bool draw_overlay_shape(const GlyphPen& p, int overlay) {
  const OverlayShape* shape = nullptr;
  for (const OverlayShape& s : kOverlayShapes) {
    if (s.code == p.code) shape = &s;
  }
  if (!shape) return false;
  if (shape->code == '0') {
    p.ring(0, 0, 5);
  } else if (shape->turns) {
    p.turned(shape->strokes);
  } else {
    p.ink(shape->strokes);
  }
  p.fill();
  p.screen.set_pen(p.x + 1, p.y);
  p.screen.draw("c0");  // "K" has no colour of its own
  p.screen.draw(overlay_strokes(overlay));
  return true;
}

void draw_plate(const GlyphPen& p) {
  p.paint_at(0, 0, 1, "bd5l7u10r14d10l7bu5");
  p.fill(0, -1, 1, 1);
}

}  // namespace

std::string_view overlay_strokes(int overlay) {
  return kOverlayGlyphs.at(overlay);
}

int overlay_number(char table) {
  if (table >= 'A' && table <= 'Z') return table - 54;
  if (table >= '1' && table <= '9') return table - '0';
  if (table == '0') return 10;
  if (table == '\\') return 0;
  return -1;
}

void draw_symbol(platform::Screen& screen, std::string_view symbol, double course, int x, int y,
                 int colour, const std::optional<AreaCorner>& area) {
  char table = symbol.size() > 0 ? symbol[0] : ' ';
  char code = symbol.size() > 1 ? symbol[1] : ' ';
  if (code == 'l') {
    draw_area(screen, x, y, colour, area.value_or(AreaCorner{x + 8, y + 8, 0}));
    return;
  }
  int overlay = symbol.substr(0, 2) == "/&" ? 17 : overlay_number(table);
  if (table == '/' && kNumberedCodes.find(code) != std::string_view::npos) {
    table = code;
    code = code <= '9' ? '0' : 'A';
    overlay = overlay_number(table);
  }
  double back = -course;
  long turn = back > -361 && back < 1 ? text::fix(back) : 0;
  if (turn < -360 || turn > 0) turn = 0;

  screen.pset(x, y, colour);
  GlyphPen pen(screen, table, code, x, y, colour, static_cast<int>(turn));
  if (overlay >= 0 && draw_overlay_shape(pen, overlay)) return;
  if (draw_weather_glyph(pen)) return;
  std::string_view plates = pen.alternate ? kAlternatePlates : kPrimaryPlates;
  if (plates.find(code) != std::string_view::npos) draw_plate(pen);
  draw_main_glyph(pen);
  draw_weather_decorations(pen);
}

}  // namespace zorv::display
