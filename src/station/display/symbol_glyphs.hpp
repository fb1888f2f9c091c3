// The glyph library: every station symbol (a table or overlay character and a code character)
// drawn as a small stroke picture centred on a screen point, turned with the course where the
// picture is a vehicle seen from above.
#pragma once

#include <optional>
#include <string_view>

#include "common/platform/screen.hpp"

namespace zorv::display {

// What the station plotter hands over for an area object (code "l"): the screen point of the
// object's second corner and the corridor width in pixels (0 for none). The colour argument of
// draw_symbol then carries the packed value 10 x colour + type.
struct AreaCorner {
  int x2 = 0, y2 = 0;
  double width = 0;
};

// The overlay number of the table character: "A"-"Z" 11 to 36, "1"-"9" 1 to 9, "0" 10,
// "\" 0, anything else -1 (no overlay).
int overlay_number(char table);

// Draws the symbol centred on (x, y) in the colour, turned by the course (degrees true) where
// the glyph turns. Without corner values an area object is drawn as a small sample with its
// corner 8 pixels right of and below the point.
void draw_symbol(platform::Screen& screen, std::string_view symbol, double course, int x, int y,
                 int colour, const std::optional<AreaCorner>& area = std::nullopt);

}  // namespace zorv::display
