/*
 * Draws pixels and text into two in-memory pages of palette attributes and leaves showing them to
 * a back end. Drawing calls reduce colours to the mode's range with clamp_colour(), write to the
 * active page and call touch(), which raises the generation number that tells a back end to
 * redraw. Text runs through print(), glyph() and newline(), which keep the pixels and the text
 * shadow in step and scroll inside the text window. set_mode() fixes the height, colour range and
 * cell size that the rest depends on, and so starts with a fresh picture.
 */
#include "common/platform/screen.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "common/platform/font.hpp"

namespace zorv::platform {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Liang-Barsky clipping of a segment to [lo, hi] on both axes; false when nothing is left.
bool clip(double& x1, double& y1, double& x2, double& y2, double xlo, double ylo, double xhi,
          double yhi) {
  // The segment is x1 + t * dx, y1 + t * dy for t from 0 to 1, and each edge narrows t0..t1. From
  // x = -100 to 100 with xlo = -2, the left edge has p = -200 and q = -98, so t0 becomes 0.49 and
  // the new start is x = -2.
  double t0 = 0, t1 = 1, dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - xlo, xhi - x1, y1 - ylo, yhi - y1};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this edge: it is either outside it altogether or not limited by
    // it.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    double t = q[i] / p[i];
    // A negative p means the segment enters through this edge, a positive one that it leaves.
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  // The far end is worked out first because both ends are measured from the old x1 and y1, which
  // the next line overwrites.
  x2 = x1 + t1 * dx, y2 = y1 + t1 * dy;
  x1 = x1 + t0 * dx, y1 = y1 + t0 * dy;
  return true;
}

}  // namespace

// A primary bit adds 0xAA and a secondary bit 0x55 to its channel. Colour 20 has bits 2 and 4 set:
// red 0xAA, green 0x55, blue 0, which is the brown 0xAA5500.
std::uint32_t ega_rgb(int c) {
  auto level = [&](int primary, int secondary) {
    return ((c >> primary) & 1) * 0xAA + ((c >> secondary) & 1) * 0x55;
  };
  return static_cast<std::uint32_t>(level(2, 5) << 16 | level(1, 4) << 8 | level(0, 3));
}

int default_palette(int a) {
  static constexpr int kDefault[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  return kDefault[a & 15];
}

double Screen::default_aspect(ScreenMode m) {
  // Gives about 0.729 for 350 lines and 0.417 for 200, the factor that makes a circle look round
  // on a 4:3 picture.
  return 4.0 * (m == ScreenMode::Ega350 ? 350 : 200) / kWidth / 3.0;
}

Screen::Screen() {
  // Pages have room for 350 lines in any mode, so a mode change never reallocates them; 200-line
  // modes use the first part.
  for (auto& p : pages_) p.assign(static_cast<std::size_t>(kWidth) * 350, 0);
  for (auto& s : shadow_) s.fill(std::string(kCols, ' '));
  reset_palette();
}

void Screen::set_refused(ScreenMode m, bool refused) { refused_[static_cast<int>(m)] = refused; }

bool Screen::set_mode(ScreenMode m) {
  if (refused_[static_cast<int>(m)]) return false;
  mode_ = m;
  height_ = m == ScreenMode::Ega350 ? 350 : 200;
  for (auto& p : pages_) std::fill(p.begin(), p.end(), 0);
  for (auto& s : shadow_) s.fill(std::string(kCols, ' '));
  active_ = visible_ = 0;
  reset_palette();
  rows_ = 25;
  cell_h_ = height_ == 350 ? 14 : 8;
  win_top_ = 1, win_bottom_ = rows_;
  row_ = col_ = 1;
  wrap_pending_ = false;
  // Needs the new mode_ set above: 15 becomes 1 in Mono200 and stays 15 otherwise.
  fg_ = draw_colour_ = clamp_colour(15);
  draw_angle_ = 0;
  set_pen(kWidth / 2, height_ / 2);
  touch();
  return true;
}

bool Screen::set_pages(int active, int visible) {
  if (active < 0 || visible < 0 || active >= page_count() || visible >= page_count()) return false;
  active_ = active;
  // Changing the active page alone alters nothing on display, so it does not count as a change.
  if (visible_ != visible) touch();
  visible_ = visible;
  return true;
}

void Screen::palette(int attribute, int ega_colour) {
  palette_[attribute & 15] = ega_colour & 63;
  touch();
}

void Screen::reset_palette() {
  for (int a = 0; a < 16; ++a) palette_[a] = default_palette(a);
  touch();
}

std::uint32_t Screen::rgb(int attribute) const {
  // In two colours a set pixel is white whatever the palette says; just attribute 0 follows its
  // palette entry.
  if (mode_ == ScreenMode::Mono200) return attribute ? 0xFFFFFF : ega_rgb(palette_[0]);
  return ega_rgb(palette_[attribute & 15]);
}

int Screen::clamp_colour(int c) const {
  if (mode_ == ScreenMode::Mono200) return c ? 1 : 0;
  return c & 15;
}

void Screen::pset(int x, int y, int c) {
  plot(x, y, clamp_colour(c));
  set_pen(x, y);
  touch();
}

int Screen::point(int x, int y) const { return inside(x, y) ? px(x, y) : -1; }

// Bresenham from (x1,y1) to (x2,y2), both ends drawn; `bit` runs through the style pattern
// (most significant bit first) across the segments of one shape.
void Screen::segment(int x1, int y1, int x2, int y2, int c, std::uint16_t style, int& bit) {
  // dy is kept negative so that one error term serves both axes. Both tests below use the same e2,
  // so one step may move diagonally: (0,0) to (3,1) draws (0,0), (1,0), (2,1), (3,1).
  int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    // The pattern repeats after 16 steps: 0xF0F0 draws four pixels and skips four. Steps outside
    // the page use up pattern bits too, which keeps the visible part in phase.
    if (style == 0xFFFF || (style >> (15 - (bit & 15)) & 1)) plot(x1, y1, c);
    ++bit;
    if (x1 == x2 && y1 == y2) break;
    int e2 = 2 * err;
    if (e2 >= dy) err += dy, x1 += sx;
    if (e2 <= dx) err += dx, y1 += sy;
  }
}

void Screen::line(int x1, int y1, int x2, int y2, int c, LineShape shape, std::uint16_t style) {
  c = clamp_colour(c);
  int bit = 0;
  if (shape == LineShape::FilledBox) {
    // Cutting the box to the page lets the loops write with px(), which does not check bounds. A
    // box wholly outside gives an empty range and draws nothing.
    int xa = std::max(0, std::min(x1, x2)), xb = std::min(kWidth - 1, std::max(x1, x2));
    int ya = std::max(0, std::min(y1, y2)), yb = std::min(height_ - 1, std::max(y1, y2));
    for (int y = ya; y <= yb; ++y) {
      for (int x = xa; x <= xb; ++x) px(x, y) = static_cast<std::uint8_t>(c);
    }
  } else if (shape == LineShape::Box) {
    // The four sides share one pattern counter. A corner is the end of one side and the start of
    // the next, so it takes two pattern steps.
    segment(x1, y1, x2, y1, c, style, bit);
    segment(x2, y1, x2, y2, c, style, bit);
    segment(x2, y2, x1, y2, c, style, bit);
    segment(x1, y2, x1, y1, c, style, bit);
  } else {
    // Far-off ends are clipped to a margin around the page first; the pattern keeps its
    // phase by skipping the steps that were cut away at the start.
    constexpr int kMargin = 2;
    auto out = [&](int x, int y) {
      return x < -kMargin || x > kWidth + kMargin || y < -kMargin || y > height_ + kMargin;
    };
    if (out(x1, y1) || out(x2, y2)) {
      double a = x1, b = y1, e = x2, f = y2;
      // Nothing of the line is near the page, yet the pen still moves to its end.
      if (!clip(a, b, e, f, -kMargin, -kMargin, kWidth + kMargin, height_ + kMargin)) {
        set_pen(x2, y2);
        return;
      }
      int nx1 = static_cast<int>(std::lround(a)), ny1 = static_cast<int>(std::lround(b));
      // segment() takes one step per unit of the longer axis, so the larger distance is the number
      // of steps cut away. A line from (-100,0) that now starts at (-2,0) begins at bit 98, the
      // third bit of the pattern.
      bit = std::max(std::abs(nx1 - x1), std::abs(ny1 - y1));
      segment(nx1, ny1, static_cast<int>(std::lround(e)), static_cast<int>(std::lround(f)), c,
              style, bit);
    } else {
      segment(x1, y1, x2, y2, c, style, bit);
    }
  }
  set_pen(x2, y2);
  touch();
}

void Screen::circle(int x, int y, double r, int c, double start, double end, double aspect) {
  c = clamp_colour(c);
  if (aspect <= 0) aspect = default_aspect(mode_);
  // r is the longer half-axis either way. r = 100 with aspect 0.729 gives 100 by 72.9; with aspect
  // 2 it gives 50 by 100.
  double rx = aspect <= 1 ? r : r / aspect;
  double ry = aspect <= 1 ? r * aspect : r;
  bool arc = !(start == kFull && end == kFull);
  bool line_start = false, line_end = false;
  if (arc) {
    // The signs have to be read before fabs() drops them. Zero carries no sign here, so a radius
    // at angle 0 is asked for with -2 pi, which folds to 0.
    line_start = start < 0, line_end = end < 0;
    start = std::fmod(std::fabs(start), 2 * kPi);
    end = std::fmod(std::fabs(end), 2 * kPi);
  }
  // A pixel belongs to the arc when its angle lies within half a pixel of the range.
  const double tol = 0.5 / std::max(1.0, std::max(rx, ry));
  auto in_arc = [&](double dx, double dy) {
    if (!arc) return true;
    // dy is negated because y grows downwards, and scaled by rx / ry so that the angle is that of
    // the circle before it was flattened, the same one radius_to() uses.
    double a = std::atan2(-dy * (rx > 0 && ry > 0 ? rx / ry : 1), dx);
    if (a < 0) a += 2 * kPi;
    if (start <= end) return a >= start - tol && a <= end + tol;
    return a >= start - tol || a <= end + tol;  // the arc runs through angle 0
  };
  // Every pixel whose centre lies nearest the ellipse, walked one quadrant at a time along
  // the axis that changes fastest, mirrored to the four quadrants.
  auto plot4 = [&](int dx, int dy) {
    const int sx[4] = {1, -1, -1, 1}, sy[4] = {-1, -1, 1, 1};
    for (int q = 0; q < 4; ++q) {
      int ex = dx * sx[q], ey = dy * sy[q];
      if (in_arc(ex, ey)) plot(x + ex, y + ey, c);
    }
  };
  if (rx < 0.5 && ry < 0.5) {
    plot(x, y, c);
  } else if (rx < 0.5 || ry < 0.5) {
    // The half-axis below 0.5 rounds to 0, so the ellipse becomes a straight line along the other
    // axis.
    int ix = static_cast<int>(std::lround(rx)), iy = static_cast<int>(std::lround(ry));
    for (int d = -ix; d <= ix; ++d) plot(x + d, y, c);
    for (int d = -iy; d <= iy; ++d) plot(x, y + d, c);
  } else {
    // Going column by column leaves gaps where the curve is steep; the second pass goes row by row
    // and closes them.
    int ix = static_cast<int>(std::lround(rx));
    for (int dx = 0; dx <= ix; ++dx) {
      // Rounding can put dx past rx: rx = 2.6 gives ix = 3 and a negative t, which is held at 0
      // before the root.
      double t = 1 - (dx * dx) / (rx * rx);
      int dy = static_cast<int>(std::lround(ry * std::sqrt(std::max(0.0, t))));
      plot4(dx, dy);
    }
    int iy = static_cast<int>(std::lround(ry));
    for (int dy = 0; dy <= iy; ++dy) {
      double t = 1 - (dy * dy) / (ry * ry);
      int dx = static_cast<int>(std::lround(rx * std::sqrt(std::max(0.0, t))));
      plot4(dx, dy);
    }
  }
  auto radius_to = [&](double a) {
    int ex = x + static_cast<int>(std::lround(rx * std::cos(a)));
    int ey = y - static_cast<int>(std::lround(ry * std::sin(a)));
    int bit = 0;
    segment(x, y, ex, ey, c, 0xFFFF, bit);
  };
  if (line_start) radius_to(start);
  if (line_end) radius_to(end);
  set_pen(x, y);
  touch();
}

void Screen::paint(int x, int y, int fill, int border) {
  fill = clamp_colour(fill);
  border = clamp_colour(border);
  // The pen moves even when the start lies outside the page or on the border and nothing is
  // filled.
  set_pen(x, y);
  if (!inside(x, y) || px(x, y) == border) return;
  // Scanline fill with a visited map, so regions that already hold the fill colour are
  // crossed without looping.
  std::vector<std::uint8_t> seen(static_cast<std::size_t>(kWidth) * height_, 0);
  auto idx = [&](int a, int b) { return static_cast<std::size_t>(b) * kWidth + a; };
  std::vector<std::pair<int, int>> stack{{x, y}};
  while (!stack.empty()) {
    auto [sx, sy] = stack.back();
    stack.pop_back();
    // A seed may have been covered by another run since it was pushed.
    if (seen[idx(sx, sy)] || px(sx, sy) == border) continue;
    int l = sx, r = sx;
    while (l > 0 && !seen[idx(l - 1, sy)] && px(l - 1, sy) != border) --l;
    while (r < kWidth - 1 && !seen[idx(r + 1, sy)] && px(r + 1, sy) != border) ++r;
    for (int i = l; i <= r; ++i) {
      // The visited mark is what ends the fill: a fill colour other than the border colour would
      // not stop it from entering the same pixels again.
      seen[idx(i, sy)] = 1;
      px(i, sy) = static_cast<std::uint8_t>(fill);
    }
    for (int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= height_) continue;
      bool in_run = false;
      for (int i = l; i <= r; ++i) {
        bool open = !seen[idx(i, ny)] && px(i, ny) != border;
        // One seed per open stretch is enough, since the run is widened when the seed is taken.
        // Open, open, border, open pushes two seeds.
        if (open && !in_run) stack.emplace_back(i, ny);
        in_run = open;
      }
    }
  }
  touch();
}

// Reads one command letter at a time together with its number. Moves start from the exact turtle
// position and end in a rounded pen position; colour and angle stay set for later calls.
void Screen::draw(std::string_view s) {
  std::size_t i = 0;
  auto skip_blanks = [&] {
    while (i < s.size() && (s[i] == ' ' || s[i] == ';')) ++i;
  };
  // A decimal number with an optional sign; `present` tells whether any digit was there.
  auto number = [&](bool& present, bool& signed_) {
    skip_blanks();
    present = signed_ = false;
    int sign = 1;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
      signed_ = true;
      sign = s[i] == '-' ? -1 : 1;
      ++i;
    }
    long v = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
      present = true;
      // The cap keeps a long row of digits from overflowing.
      v = std::min(v * 10 + (s[i] - '0'), 100000L);
      ++i;
    }
    return static_cast<int>(sign * v);
  };
  bool blind = false, back = false;
  while (i < s.size()) {
    char cmd = static_cast<char>(std::toupper(static_cast<unsigned char>(s[i++])));
    bool present, signed_;
    int dx = 0, dy = 0;
    bool move = true, absolute = false;
    switch (cmd) {
      // B (move without drawing) and N (draw, then stay) skip the reset at the end of the loop, so
      // they act on the command letter right after them.
      case 'B': blind = true; continue;
      case 'N': back = true; continue;
      case 'C': {
        int n = number(present, signed_);
        draw_colour_ = clamp_colour(present ? n : 1);
        move = false;
        break;
      }
      case 'T': {
        if (i < s.size() && std::toupper(static_cast<unsigned char>(s[i])) == 'A') ++i;
        int n = number(present, signed_);
        // The angle is in degrees and replaces the previous one; it does not add to it.
        draw_angle_ = present ? n : 1;
        move = false;
        break;
      }
      case 'U': case 'D': case 'L': case 'R': case 'E': case 'F': case 'G': case 'H': {
        int n = number(present, signed_);
        if (!present) n = 1;
        // Offsets in the order of "UDLREFGH". E3 moves 3 right and 3 up, a diagonal of 3 pixel
        // steps.
        const int ux[8] = {0, 0, -1, 1, 1, 1, -1, -1}, uy[8] = {-1, 1, 0, 0, -1, 1, 1, -1};
        int k = static_cast<int>(std::string_view("UDLREFGH").find(cmd));
        dx = ux[k] * n, dy = uy[k] * n;
        break;
      }
      case 'M': {
        skip_blanks();
        // The sign of the first number decides for both: "M+5,-3" is relative, "M5,-3" goes to the
        // point (5, -3).
        bool rel = i < s.size() && (s[i] == '+' || s[i] == '-');
        int mx = number(present, signed_);
        skip_blanks();
        if (i < s.size() && s[i] == ',') ++i;
        int my = number(present, signed_);
        if (rel) {
          dx = mx, dy = my;
        } else {
          absolute = true;
          dx = mx, dy = my;
        }
        break;
      }
      default:
        move = false;  // separators and commands outside the glyph language are ignored
        break;
    }
    if (move) {
      // Turned moves run on the exact turtle position, so that a turned outline keeps its
      // shape and closes where it started; the pen is that position rounded.
      double tx, ty;
      if (absolute) {
        tx = dx, ty = dy;
      } else if (draw_angle_ % 360 != 0) {
        double a = draw_angle_ * kPi / 180;
        // Turns counterclockwise as seen on the screen, where y grows downwards: U10 at 90 degrees
        // has dy = -10 and moves 10 to the left.
        tx = turtle_x_ + dx * std::cos(a) + dy * std::sin(a);
        ty = turtle_y_ - dx * std::sin(a) + dy * std::cos(a);
      } else {
        tx = turtle_x_ + dx, ty = turtle_y_ + dy;
      }
      int nx = static_cast<int>(std::lround(tx)), ny = static_cast<int>(std::lround(ty));
      if (!blind) {
        int bit = 0;
        segment(pen_x_, pen_y_, nx, ny, draw_colour_, 0xFFFF, bit);
      }
      // Pen and turtle move together, so after N the next stroke starts from the old exact
      // position.
      if (!back) pen_x_ = nx, pen_y_ = ny, turtle_x_ = tx, turtle_y_ = ty;
    }
    blind = back = false;
  }
  touch();
}

PixelBlock Screen::get(int x1, int y1, int x2, int y2) const {
  PixelBlock b;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  b.width = x2 - x1 + 1;
  b.height = y2 - y1 + 1;
  b.pixels.reserve(static_cast<std::size_t>(b.width) * b.height);
  for (int y = y1; y <= y2; ++y) {
    // Points outside the page are stored as 0, so the block keeps its full size and row length.
    for (int x = x1; x <= x2; ++x) b.pixels.push_back(inside(x, y) ? px(x, y) : 0);
  }
  return b;
}

void Screen::put(int x, int y, const PixelBlock& b, PutMode mode) {
  for (int j = 0; j < b.height; ++j) {
    for (int i = 0; i < b.width; ++i) {
      if (!inside(x + i, y + j)) continue;
      std::uint8_t s = b.pixels[static_cast<std::size_t>(j) * b.width + i];
      std::uint8_t& d = px(x + i, y + j);
      switch (mode) {
        case PutMode::Pset: d = s; break;
        case PutMode::Preset: d = static_cast<std::uint8_t>(~s & 15); break;
        case PutMode::And: d &= s; break;
        case PutMode::Or: d |= s; break;
        // In the 16-colour modes, putting a captured block twice at the same place with Xor
        // restores what was there.
        case PutMode::Xor: d ^= s; break;
      }
      d = static_cast<std::uint8_t>(clamp_colour(d));
    }
  }
  touch();
}

void Screen::cls() {
  std::fill(pages_[active_].begin(), pages_[active_].end(), 0);
  shadow_[active_].fill(std::string(kCols, ' '));
  // The whole page is cleared, but the cursor goes to the top of the text window, which need not
  // be row 1.
  row_ = win_top_, col_ = 1;
  wrap_pending_ = false;
  touch();
}

const Font& Screen::font() const { return cell_h_ == 14 ? Font::cells14() : Font::cells8(); }

bool Screen::set_text_rows(int rows) {
  if (rows != 25 && rows != 43) return false;
  if (rows == 43 && height_ != 350) return false;
  rows_ = rows;
  // 25 rows of 14 lines fill the 350 exactly; 43 rows of 8 lines use 344 and leave 6 below the
  // text.
  cell_h_ = height_ == 350 && rows == 25 ? 14 : 8;
  win_top_ = 1, win_bottom_ = rows_;
  row_ = std::min(row_, rows_);
  return true;
}

void Screen::locate(int row, int col) {
  row_ = std::clamp(row, 1, rows_);
  col_ = std::clamp(col, 1, kCols);
  wrap_pending_ = false;
}

void Screen::color(int fg, int bg) {
  fg_ = draw_colour_ = clamp_colour(fg);
  // Since this changes the palette and not the pixels, whatever already stands in attribute 0
  // changes colour at once.
  if (bg >= 0) palette(0, default_palette(bg));
}

void Screen::glyph(int row, int col, unsigned char ch) {
  const Font& f = font();
  int x0 = (col - 1) * 8, y0 = (row - 1) * cell_h_;
  for (int r = 0; r < cell_h_ && y0 + r < height_; ++r) {
    std::uint8_t bits = f.row(ch, r);
    // Written without a bounds check across: the cursor code has to keep col within 1..80 and row
    // within the text rows.
    std::uint8_t* line = &pages_[active_][static_cast<std::size_t>(y0 + r) * kWidth + x0];
    // The highest bit of a font row is the leftmost pixel.
    for (int b = 0; b < 8; ++b) line[b] = (bits >> (7 - b) & 1) ? static_cast<std::uint8_t>(fg_) : 0;
  }
  shadow_[active_][row - 1][col - 1] = static_cast<char>(ch);
}

void Screen::scroll_window() {
  int top_y = (win_top_ - 1) * cell_h_, bottom_y = std::min(win_bottom_ * cell_h_, height_);
  auto& p = pages_[active_];
  auto at = [&](int y) { return p.begin() + static_cast<std::ptrdiff_t>(y) * kWidth; };
  // The target lies above the source, so a forward copy is right although the two overlap. A
  // window one row high has nothing to move.
  if (bottom_y - top_y > cell_h_) std::copy(at(top_y + cell_h_), at(bottom_y), at(top_y));
  std::fill(at(bottom_y - cell_h_), at(bottom_y), 0);
  auto& sh = shadow_[active_];
  // The shadow counts from 0, so sh[r] is text row r + 1 moving up to row r.
  for (int r = win_top_; r < win_bottom_; ++r) sh[r - 1] = sh[r];
  sh[win_bottom_ - 1] = std::string(kCols, ' ');
}

void Screen::newline() {
  col_ = 1;
  // A cursor placed below the window comes back to its last row, and the window scrolls.
  if (row_ >= win_bottom_ && row_ >= win_top_) {
    row_ = win_bottom_;
    scroll_window();
  } else {
    ++row_;
  }
}

void Screen::print(std::string_view s) {
  for (char ch : s) {
    if (wrap_pending_) {
      wrap_pending_ = false;
      newline();
    }
    glyph(row_, col_, static_cast<unsigned char>(ch));
    if (col_ == kCols) {
      // The wrap waits for the next character. Text that just fills column 80 of the bottom row
      // therefore does not scroll the window yet.
      wrap_pending_ = true;
    } else {
      ++col_;
    }
  }
  touch();
}

void Screen::print_line(std::string_view s) {
  print(s);
  // Drops a waiting wrap, so that a line of exactly 80 characters moves down one row and not two.
  wrap_pending_ = false;
  newline();
  touch();
}

void Screen::view_print(int top, int bottom) {
  top = std::clamp(top, 1, rows_);
  // Clamped against the new top, so the window has at least one row: view_print(10, 5) gives row
  // 10 alone.
  bottom = std::clamp(bottom, top, rows_);
  win_top_ = top, win_bottom_ = bottom;
  row_ = top, col_ = 1;
  wrap_pending_ = false;
}

void Screen::view_print() { view_print(1, rows_); }

// Unlike cls(), leaves graphics above and below the window alone; graphics inside its rows go with
// the text.
void Screen::cls_text_window() {
  int top_y = (win_top_ - 1) * cell_h_, bottom_y = std::min(win_bottom_ * cell_h_, height_);
  auto& p = pages_[active_];
  std::fill(p.begin() + static_cast<std::ptrdiff_t>(top_y) * kWidth,
            p.begin() + static_cast<std::ptrdiff_t>(bottom_y) * kWidth, 0);
  for (int r = win_top_; r <= win_bottom_; ++r) shadow_[active_][r - 1] = std::string(kCols, ' ');
  row_ = win_top_, col_ = 1;
  wrap_pending_ = false;
  touch();
}

char Screen::text_at(int row, int col) const {
  // The limit is the size of the shadow, not the rows in use, so rows 26 to 43 can be asked for in
  // the 25-row layout too.
  if (row < 1 || row > kMaxRows || col < 1 || col > kCols) return '\0';
  return shadow_[active_][row - 1][col - 1];
}

std::string Screen::text_row(int row) const {
  return row >= 1 && row <= kMaxRows ? shadow_[active_][row - 1] : std::string();
}

// Trailing blanks are cut, but empty rows stay as empty lines, so line n of the result is text row
// n.
std::string Screen::text_dump() const {
  std::string out;
  for (int r = 1; r <= rows_; ++r) {
    std::string line = text_row(r);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + "\n";
  }
  return out;
}

}  // namespace zorv::platform
