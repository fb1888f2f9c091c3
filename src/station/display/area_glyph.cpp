// The area object (code "l"): a circle, line, box or triangle between the object's point and
// its second corner, optionally filled, with the edges of a corridor along it. The colour
// argument carries 10 x colour + type.
#include <cmath>
#include <cstdlib>

#include "common/text/basic.hpp"
#include "station/display/glyph_pen.hpp"

namespace zorv::display {

void draw_area(platform::Screen& s, int x, int y, int packed, const AreaCorner& corner) {
  using platform::LineShape;
  const int type = static_cast<int>(text::round_even(packed)) % 10;
  const int k = packed / 10;
  const int x2 = corner.x2, y2 = corner.y2;
  s.set_pen(x, y);  // the shape is the whole symbol: no pen pixel, which would stop a fill
  switch (type) {
    case 0:
    case 5:
      s.circle(x, y, std::abs(x2 - x), k);
      if (type == 5) s.paint(x, y, k, k);
      break;
    case 1:
    case 6:
      s.line(x2, y2, x, y, k);
      break;
    case 4:
      s.line(x2, y2, x, y, k, LineShape::Box);
      break;
    case 9:
      s.line(x2, y2, x, y, k, LineShape::FilledBox);
      break;
    case 3:
    case 8:
      s.line(x, y, x2, y2, k);
      s.line(x2, y2, 2 * x2 - x, y, k);
      s.line(2 * x2 - x, y, x, y, k);
      if (type == 8) s.paint(x2, y - (y - y2) / 2, k, k);
      break;
    default:  // 2 and 7: no shape
      break;
  }
  if (corner.width > 0) {
    constexpr double kStretch = 1.21905;
    double angle = x == x2 ? std::acos(0.0) : std::atan(kStretch * (y2 - y) / double(x - x2));
    int ox = static_cast<int>(std::lround(std::sin(angle) * corner.width * kStretch));
    int oy = static_cast<int>(std::lround(std::cos(angle) * corner.width / kStretch));
    s.line(x2 + ox, y2 + oy, x + ox, y + oy, k, LineShape::Line, 255);
    s.line(x2 - ox, y2 - oy, x - ox, y - oy, k, LineShape::Line, 255);
  }
}

}  // namespace zorv::display
