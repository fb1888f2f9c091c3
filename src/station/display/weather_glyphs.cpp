// Weather pictures: the weather glyphs of the alternate table, and the decorations (cloud,
// sun, rain, sleet, lightning) that finish some symbols of either table. They are larger than
// the other glyphs: a cloud is about 28 pixels wide.
#include <string_view>

#include "station/display/glyph_pen.hpp"

namespace zorv::display {

namespace {

// The cloud: three filled circles over a flat base, moved dx, dy from its place just above the
// symbol's centre.
struct CloudPuff {
  int dx, dy;
  double r;
};
constexpr CloudPuff kPuffs[3] = {{-7, -3, 6}, {1, -6, 7}, {8, -3, 6}};

void puff(const GlyphPen& p, int i, int dx = 0, int dy = 0) {
  p.disc(kPuffs[i].dx + dx, kPuffs[i].dy + dy - 2, kPuffs[i].r);
}
void cloud_base(const GlyphPen& p, int dx = 0, int dy = 0) {
  p.ink_at(dx - 9, dy - 1, "br8l4r19bd2bl28r19");
}
void cloud(const GlyphPen& p, int dx = 0, int dy = 0) {
  for (int i = 0; i < 3; ++i) puff(p, i, dx, dy);
  cloud_base(p, dx, dy);
  p.fill(dx + 1, dy - 2);  // the pocket between the circles and the base
}

// A thunderstorm: the cloud with a white bolt coming out of it, drawn before its last circle.
void thunder_cloud(const GlyphPen& p) {
  puff(p, 0);
  puff(p, 1);
  p.ink_at(0, 6, "c15bl3u2g6m+5,-11f2m+6,-11m+4,3m-11,13");
  p.fill(4, -5, 15, 15);
  puff(p, 2);
  cloud_base(p);
}

// A sun: the circle and its rays, centred dx, dy from the symbol's centre.
void sun(const GlyphPen& p, int dx, int dy) {
  p.ring(dx, dy, 9);
  p.ink_at(dx, dy, "bl23r8bd4bf4g5bd4br16u6br10bu3f5bu13r7");
}

void rain(const GlyphPen& p, int dx, int dy) {
  p.ink_at(dx, dy, "bg7bl15e4br8g4br8e4br8g4");
}

// Marks under a cloud: short strokes from each of the points.
void marks(const GlyphPen& p, std::initializer_list<std::pair<int, int>> at, std::string_view s) {
  for (auto [dx, dy] : at) p.ink_at(dx, dy, s);
}

// A flag pole with n triangular pennants.
void pennants(const GlyphPen& p, int n) {
  p.ink_at(-4, 7, "u14");
  for (int i = 0; i < n; ++i) {
    p.ink_at(-3, -7 + 5 * i, "r9m-9,+4u4");
    p.fill(-1, -6 + 5 * i);
  }
}

}  // namespace

bool draw_weather_glyph(const GlyphPen& p) {
  if (!p.alternate) return false;
  switch (p.code) {
    case '"':  // rain
      cloud(p);
      marks(p, {{-7, 4}, {-1, 4}, {5, 4}, {-4, 7}, {2, 7}, {8, 7}}, "d1");
      return true;
    case 'D':  // drizzle
      cloud(p);
      for (auto [dx, dy] : {std::pair{-8, 5}, {-3, 5}, {2, 5}, {7, 5}, {-5, 8}, {0, 8}, {5, 8}}) {
        p.dot(dx, dy);
      }
      return true;
    case 'F':  // freezing rain
      cloud(p);
      marks(p, {{-7, 4}, {3, 4}, {-2, 7}, {8, 7}}, "d1");
      marks(p, {{-4, 6}, {6, 6}}, "nr1nl1nu1d1");
      return true;
    case 'T':  // thunderstorm
      thunder_cloud(p);
      return true;
    case 'I':  // rain shower
      cloud(p);
      marks(p, {{-6, 4}, {0, 4}, {6, 4}}, "g3");
      return true;
    case 'G':  // snow shower
      cloud(p);
      marks(p, {{-6, 6}, {0, 8}, {6, 6}}, "nr1nl1nu1nd1");
      return true;
    case 'J':  // lightning
      p.ink_at(2, -8, "m-5,+8r3m-3,+8m+7,-10l3m+3,-6l2");
      p.fill(1, -4);
      return true;
    case 'H':  // haze
      p.ring(-4, 0, 4);
      p.ring(4, 0, 4);
      return true;
    case 'E':  // smoke from a stack
      p.ink_at(-7, 7, "u7r3d7l3");
      p.fill(-6, 5);
      p.disc(-5, -3, 1.5);
      p.disc(-1, -6, 2);
      p.disc(4, -8, 2.5);
      return true;
    case 'b':  // blowing dust
      p.ink_at(-8, -3, "r6");
      p.ink_at(-5, 0, "r9");
      p.ink_at(-8, 3, "r6");
      for (auto [dx, dy] : {std::pair{2, -3}, {6, -3}, {7, 3}, {3, 3}}) p.dot(dx, dy);
      return true;
    case 'd':  // dust devil
      p.ink_at(-5, -7, "r10");
      p.ink_at(-2, -4, "r7");
      p.ink_at(-3, -1, "r5");
      p.ink_at(0, 2, "r3");
      p.ink_at(-1, 5, "r2");
      for (auto [dx, dy] : {std::pair{-5, 6}, {-3, 7}, {3, 7}, {5, 6}}) p.dot(dx, dy);
      return true;
    case 'B':  // blowing snow
      p.ink_at(-2, -2, "r8");
      p.ink_at(0, -5, "m+4,+6");
      p.ink_at(4, -5, "m-4,+6");
      p.ink_at(-8, 4, "r12e1");
      p.ink_at(-8, 6, "r9");
      return true;
    case ':':  // hail
      cloud(p);
      for (auto [dx, dy] : {std::pair{-6, 7}, {0, 6}, {6, 7}}) p.ring(dx, dy, 1.5);
      return true;
    case '[':  // wall cloud
      cloud(p);
      p.ink_at(-5, 2, "d5r10u5");
      p.fill(0, 4);
      return true;
    case 'w':  // flooding: water rising up a gauge
      p.ink_at(0, 7, "u14");
      for (int dy : {-5, -2}) p.ink_at(1, dy, "r2");
      p.ink_at(-8, 2, "efefefefefefefef");
      p.ink_at(-8, 5, "efefefefefefefef");
      return true;
    case 'm':  // mile post
      p.ink_at(-4, -7, "r8d5l8u5");
      p.ink_at(0, -2, "d8");
      p.ink_at(-2, 6, "r4");
      return true;
    case '<':  // small craft advisory
      pennants(p, 1);
      return true;
    case 'g':  // gale
      pennants(p, 2);
      return true;
    case 't':  // tornado
      p.ink_at(-8, -8, "r16");
      p.ink_at(-7, -7, "r14");
      p.ink_at(-6, -6, "m+4,+10m+2,+3m+1,-1");
      p.ink_at(6, -6, "m-4,+10");
      return true;
    case 'f':  // funnel cloud
      cloud(p);
      p.ink_at(-2, 2, "m+1,+6r2m+1,-6");
      return true;
    default:
      return false;
  }
}

void draw_weather_decorations(const GlyphPen& p) {
  char k = p.code;
  if (k == 'T') {
    thunder_cloud(p);
    return;
  }
  bool alt = p.alternate;
  if ((alt && k == '`') || k == '(') cloud(p);
  if (alt && k == 'p') cloud(p, -5, 4);
  if (alt && k == 'U') sun(p, 0, -4);
  if (alt && k == 'p') sun(p, 2, -6);
  if (alt && k == '`') rain(p, 8, 0);
  if (alt && k == 'e') {
    rain(p, 1, -6);
    p.ink("bd2l3e4f4l4bl12l3e4f4l4br20e4f4l8");
  }
}

}  // namespace zorv::display
