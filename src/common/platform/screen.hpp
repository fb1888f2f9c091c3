// The station's picture: palette-indexed frame buffers in the three PC graphics modes, the
// drawing primitives the map and symbol code use, the stroke language of the symbol glyphs,
// and 80-column text printed over the graphics. The screen also keeps the text that stands in
// each cell (the text shadow) so that tests and text dumps can read it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zorv::platform {

class Font;

enum class ScreenMode {
  Ega350,   // 640x350, 16 colours, two pages
  Ega200,   // 640x200, 16 colours
  Mono200,  // 640x200, two colours
};

enum class LineShape { Line, Box, FilledBox };
enum class PutMode { Pset, Preset, And, Or, Xor };

// A captured rectangle of pixels (attributes), for PUT-style redrawing.
struct PixelBlock {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;
};

// The 64 colours of the EGA (2 bits each of red, green and blue, as rgbRGB bits).
std::uint32_t ega_rgb(int ega_colour);
// The EGA colour that each of the 16 attributes shows by default.
int default_palette(int attribute);

class Screen {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kMaxRows = 43;
  static constexpr int kCols = 80;
  // The default circle aspect ratio of a mode, as BASIC computes it for a 4:3 display.
  static double default_aspect(ScreenMode m);

  Screen();

  // Modes the adapter (the back end) refuses; the station falls back through them.
  void set_refused(ScreenMode m, bool refused);
  // Selects a mode: clears both pages, resets the palette, text window and 25 text rows.
  // Returns false (nothing changes) when the mode is refused.
  bool set_mode(ScreenMode m);
  ScreenMode mode() const { return mode_; }
  int height() const { return height_; }
  int page_count() const { return mode_ == ScreenMode::Ega350 ? 2 : 1; }
  // Chooses the page that drawing goes to and the page that is shown; false when refused.
  bool set_pages(int active, int visible);
  int active_page() const { return active_; }
  int visible_page() const { return visible_; }

  // Palette: attribute 0..15 shows EGA colour 0..63.
  void palette(int attribute, int ega_colour);
  void reset_palette();
  int palette_of(int attribute) const { return palette_[attribute & 15]; }
  // The displayed colour of an attribute, as 0xRRGGBB.
  std::uint32_t rgb(int attribute) const;

  // --- Graphics on the active page. Coordinates outside the page are clipped.
  void pset(int x, int y, int c);
  int point(int x, int y) const;
  void line(int x1, int y1, int x2, int y2, int c, LineShape shape = LineShape::Line,
            std::uint16_t style = 0xFFFF);
  // A circle or arc: radius r in horizontal pixels for aspects up to 1 (the vertical radius is
  // r x aspect), in vertical pixels above 1. Angles in radians; a negative angle also draws the
  // radius to that end. start == end == kFull draws the whole circle.
  static constexpr double kFull = 1e9;
  void circle(int x, int y, double r, int c, double start = kFull, double end = kFull,
              double aspect = -1);
  // Fills the region around (x, y) (4-connected) up to pixels of the border colour.
  void paint(int x, int y, int fill, int border);
  // Interprets a stroke string from the current pen position.
  void draw(std::string_view strokes);
  // The pen (the last point referenced by any primitive).
  void set_pen(int x, int y) { pen_x_ = x, pen_y_ = y, turtle_x_ = x, turtle_y_ = y; }
  int pen_x() const { return pen_x_; }
  int pen_y() const { return pen_y_; }
  PixelBlock get(int x1, int y1, int x2, int y2) const;
  void put(int x, int y, const PixelBlock& b, PutMode mode = PutMode::Xor);
  // Clears the active page: pixels, the text shadow and the cursor.
  void cls();

  // --- Text over the graphics (1-based rows and columns).
  // 25 or 43 rows; 43 are refused on the 200-line screens. Returns false when refused.
  bool set_text_rows(int rows);
  int text_rows() const { return rows_; }
  int cell_height() const { return cell_h_; }
  void locate(int row, int col);
  int cursor_row() const { return row_; }
  int cursor_col() const { return col_; }
  // Text colour (attribute); a background of -1 keeps the current one. The background colour
  // is what attribute 0 shows: setting it changes the palette entry of attribute 0 to the
  // default EGA colour of the given attribute.
  void color(int fg, int bg = -1);
  int foreground() const { return fg_; }
  // Writes the text at the cursor, wrapping at column 80 and scrolling the text window at its
  // bottom. Cells are opaque: each character is drawn in the foreground on attribute 0.
  void print(std::string_view s);
  // Text followed by a new line (which may scroll the text window).
  void print_line(std::string_view s = {});
  // The text window: rows top..bottom (scrolling stays inside it); no arguments: whole screen.
  void view_print(int top, int bottom);
  void view_print();
  int window_top() const { return win_top_; }
  int window_bottom() const { return win_bottom_; }
  // Clears the rows of the text window (pixels and shadow).
  void cls_text_window();
  // The text shadow of the active page.
  char text_at(int row, int col) const;
  std::string text_row(int row) const;
  std::string text_dump() const;

  // --- For the back ends.
  const std::uint8_t* pixels(int page) const { return pages_[page].data(); }
  // Changes whenever anything shown may have changed (pixels, palette, page, mode).
  std::uint64_t generation() const { return generation_; }

 private:
  std::uint8_t& px(int x, int y) { return pages_[active_][static_cast<std::size_t>(y) * kWidth + x]; }
  std::uint8_t px(int x, int y) const {
    return pages_[active_][static_cast<std::size_t>(y) * kWidth + x];
  }
  bool inside(int x, int y) const { return x >= 0 && x < kWidth && y >= 0 && y < height_; }
  int clamp_colour(int c) const;
  void plot(int x, int y, int c) {
    if (inside(x, y)) px(x, y) = static_cast<std::uint8_t>(c);
  }
  void segment(int x1, int y1, int x2, int y2, int c, std::uint16_t style, int& bit);
  void glyph(int row, int col, unsigned char ch);
  void scroll_window();
  void newline();
  const Font& font() const;
  void touch() { ++generation_; }

  ScreenMode mode_ = ScreenMode::Ega350;
  std::array<bool, 3> refused_{};
  int height_ = 350;
  std::array<std::vector<std::uint8_t>, 2> pages_;
  std::array<std::array<std::string, kMaxRows>, 2> shadow_;
  int active_ = 0, visible_ = 0;
  std::array<int, 16> palette_{};
  int pen_x_ = 0, pen_y_ = 0;
  double turtle_x_ = 0, turtle_y_ = 0;  // the pen's exact position after turned strokes
  int draw_colour_ = 15;
  int draw_angle_ = 0;
  int rows_ = 25, cell_h_ = 14;
  int row_ = 1, col_ = 1;
  bool wrap_pending_ = false;
  int fg_ = 15;
  int win_top_ = 1, win_bottom_ = 25;
  std::uint64_t generation_ = 1;
};

}  // namespace zorv::platform
