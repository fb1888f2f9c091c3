// The symbol chart page: every glyph of both tables with its code character, in rows.
#pragma once

#include "common/platform/screen.hpp"

namespace zorv::display {

// The chart moves its glyphs by one pixel every other time it is shown.
struct SymbolChart {
  int offset = 0;
};

// Clears the screen and draws the chart.
void show_symbol_chart(platform::Screen& screen, SymbolChart& chart);

}  // namespace zorv::display
