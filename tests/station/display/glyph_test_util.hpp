// Pixel helpers shared by the glyph tests.
#pragma once

#include <set>
#include <string_view>
#include <utility>

#include "common/platform/screen.hpp"
#include "station/display/symbol_glyphs.hpp"

namespace zorv::display::testing {

using Pixels = std::set<std::pair<int, int>>;
constexpr int kX = 320, kY = 175;  // where the tests draw their symbols

// The pixels of colour c (any colour but black when c is -1) within r of (kX, kY).
inline Pixels pixels_of(const platform::Screen& s, int c = -1, int r = 40) {
  Pixels out;
  for (int y = kY - r; y <= kY + r; ++y) {
    for (int x = kX - r; x <= kX + r; ++x) {
      int p = s.point(x, y);
      if (p > 0 && (c < 0 || p == c)) out.insert({x, y});
    }
  }
  return out;
}

inline platform::Screen drawn(std::string_view symbol, double course = 0, int colour = 14) {
  platform::Screen s;
  draw_symbol(s, symbol, course, kX, kY, colour);
  return s;
}

// Stroke pixels drawn in white from (x, y) on an empty screen.
inline Pixels strokes_at(int x, int y, std::string_view strokes) {
  platform::Screen s;
  s.set_pen(x, y);
  s.draw("c15");
  s.draw(strokes);
  return pixels_of(s, 15);
}

// The pixels turned a quarter turn counter-clockwise about (kX, kY).
inline Pixels quarter_turned(const Pixels& p) {
  Pixels out;
  for (auto [x, y] : p) out.insert({kX + (y - kY), kY - (x - kX)});
  return out;
}

}  // namespace zorv::display::testing
