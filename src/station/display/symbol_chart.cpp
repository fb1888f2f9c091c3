#include "station/display/symbol_chart.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "station/display/symbol_glyphs.hpp"

namespace zorv::display {

namespace {

// Codes whose alternate glyph is an overlay shape, shown with the overlay "3".
constexpr std::string_view kOverlayShapes = "#&>0Ansuv^";

}  // namespace

void show_symbol_chart(platform::Screen& screen, SymbolChart& chart) {
  const double vf = screen.height() == 350 ? 1.0 : 4.0 / 7.0;
  const int off = chart.offset;
  chart.offset = 1 - chart.offset;
  screen.cls();
  int x = 12, row = 0, text_row = 0;
  for (int code = 32; code <= 125; ++code) {
    const char k = static_cast<char>(code);
    const int y = static_cast<int>(std::lround(vf * (10 + 28 * row)));
    const char right = kOverlayShapes.find(k) == std::string_view::npos ? '\\' : '3';
    draw_symbol(screen, std::string{'/', k}, 0, x + off, y + off, 14);
    draw_symbol(screen, std::string{right, k}, 0, x + 20 + off, y + off, 14);
    // The code stands on the text row below its glyphs (rows 2, 4, ... with 25 rows).
    text_row = static_cast<int>((y + 11 * vf) / screen.cell_height()) + 1;
    screen.color(15);
    screen.locate(text_row, (x + 10) / 8 + 1);
    screen.print(std::string(1, k));
    x += 72;
    if (x > 590) x = 12, ++row;
  }
  screen.locate(text_row, 37);
  screen.print("Table [/] for left one, Table [\\] for right");
}

}  // namespace zorv::display
