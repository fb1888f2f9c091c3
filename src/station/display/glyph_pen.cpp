#include "station/display/glyph_pen.hpp"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace zorv::display {

namespace {

constexpr double kPi = 3.14159265358979323846;
// How far from the symbol's centre a fill may reach: the filled parts of every glyph lie
// within it.
constexpr int kReach = 12;

// The colour a pixel holds after drawing in colour c (the two-colour mode keeps 0 and 1).
int stored_colour(const platform::Screen& s, int c) {
  return s.mode() == platform::ScreenMode::Mono200 ? (c ? 1 : 0) : c & 15;
}

// True when the region around the seed that the border colour closes lies closer than
// `reach` to (cx, cy), so that a fill from the seed stays inside the glyph and never joins
// the space between neighbouring symbols. Pixels off the screen count as border, as they do
// for the fill itself.
bool closed_region(const platform::Screen& s, int sx, int sy, int border, int cx, int cy,
                   int reach) {
  const int side = 2 * reach + 1;
  auto wall = [&](int px, int py) {
    int c = s.point(px, py);
    return c < 0 || c == border;
  };
  if (std::abs(sx - cx) >= reach || std::abs(sy - cy) >= reach || wall(sx, sy)) return false;
  std::vector<bool> seen(side * side, false);
  auto cell = [&](int px, int py) { return (py - cy + reach) * side + (px - cx + reach); };
  std::vector<std::pair<int, int>> todo{{sx, sy}};
  seen[cell(sx, sy)] = true;
  while (!todo.empty()) {
    auto [px, py] = todo.back();
    todo.pop_back();
    if (std::abs(px - cx) == reach || std::abs(py - cy) == reach) return false;
    const int step[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& d : step) {
      int nx = px + d[0], ny = py + d[1];
      if (seen[cell(nx, ny)] || wall(nx, ny)) continue;
      seen[cell(nx, ny)] = true;
      todo.emplace_back(nx, ny);
    }
  }
  return true;
}

double vertical_factor(const platform::Screen& s) {
  return s.height() == 350 ? 1.0 : 4.0 / 7.0;
}

}  // namespace

GlyphPen::GlyphPen(platform::Screen& s, char t, char k, int px, int py, int c, int a)
    : screen(s),
      table(t),
      code(k),
      x(px),
      y(py),
      colour(c),
      turn(a),
      alternate(overlay_number(t) >= 0),
      aspect(0.75 / vertical_factor(s)),
      prefix_("c" + std::to_string(c)) {}

void GlyphPen::ink(std::string_view strokes) const {
  screen.draw(prefix_);
  screen.draw(strokes);
}

void GlyphPen::ink_at(int dx, int dy, std::string_view strokes) const {
  screen.set_pen(x + dx, y + dy);
  ink(strokes);
}

void GlyphPen::paint_at(int dx, int dy, int c, std::string_view strokes) const {
  screen.set_pen(x + dx, y + dy);
  screen.draw("c" + std::to_string(c));
  screen.draw(strokes);
}

void GlyphPen::turned(std::string_view strokes) const {
  screen.draw(prefix_ + "TA" + std::to_string(turn));
  screen.draw(strokes);
  screen.draw("TA0");
}

void GlyphPen::fill(int dx, int dy, int c, int border) const {
  fill_within(dx, dy, c, border, 0, 0, kReach);
}

void GlyphPen::fill_within(int dx, int dy, int c, int border, int cx, int cy, int reach) const {
  if (c < 0) c = colour;
  if (border < 0) border = colour;
  screen.set_pen(x + dx, y + dy);  // where the fill leaves the pen, filled or not
  if (closed_region(screen, x + dx, y + dy, stored_colour(screen, border), x + cx, y + cy, reach)) {
    screen.paint(x + dx, y + dy, c, border);
  }
}

void GlyphPen::fill_turned(int dx, int dy) const {
  // The turn of the stroke interpreter: counter-clockwise on the screen.
  double a = turn * kPi / 180;
  fill(static_cast<int>(std::lround(dx * std::cos(a) + dy * std::sin(a))),
       static_cast<int>(std::lround(-dx * std::sin(a) + dy * std::cos(a))));
}

void GlyphPen::ring(int dx, int dy, double r, int c) const {
  screen.circle(x + dx, y + dy, r, c < 0 ? colour : c, platform::Screen::kFull,
                platform::Screen::kFull, aspect);
}

void GlyphPen::disc(int dx, int dy, double r, int c) const {
  if (c < 0) c = colour;
  ring(dx, dy, r, c);
  const int reach = static_cast<int>(std::ceil(r)) + 1;  // the disc's own circle closes it
  fill_within(dx, dy, c, c, dx, dy, reach);
  fill_within(dx, dy - 1, c, c, dx, dy, reach);  // when the centre pixel was already taken
}

void GlyphPen::dot(int dx, int dy) const {
  screen.pset(x + dx, y + dy, colour);
}

}  // namespace zorv::display
