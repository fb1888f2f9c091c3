// The JUST display filter: which stations the map shows when the operator restricts it to one
// class of symbols, and the banner that says so.
#pragma once

#include <string>
#include <string_view>

namespace zorv {
struct Zorv;
}

namespace zorv::display {

struct JustFilterState {
  // "DoD" digipeaters, "DoL" latest, "DoM" mobiles, "DoN" not at home, "DoW" weather, "DoT"
  // and "spcl" everything, or a two-character symbol; empty for no filter.
  std::string JustFilter;
  bool JustAll = true;  // every station is shown whatever the filter says
};

// Symbol classes (table character and code).
bool digipeater_symbol(char table, char code);
bool mobile_symbol(char table, char code);
bool weather_symbol(char code);

// The filter test of a symbol drawn in a colour (8 is faded).
bool passes_filter(std::string_view symbol, std::string_view filter, int colour);

// The banner on the top mode message; for a single symbol it is drawn in the banner's gap.
void show_just_banner(Zorv& z);

}  // namespace zorv::display
