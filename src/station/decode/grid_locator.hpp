// Grid-square (Maidenhead) locators: four- and six-character locators to positions, spread
// apart by callsign so that stations in one square do not cover each other.
#pragma once

#include <string>
#include <string_view>

namespace zorv {

struct GridSquare {
  bool valid = false;
  float lat = 0, lon = 0;  // degrees, north and west positive
  std::string position;    // DDMM.mmN/DDDMM.mmW with the unknown digits blanked; empty if invalid
  std::string comment;     // "G..."/"q..." followed by 36 dots, or "c" when invalid
};

// `locator`: the text from the locator's opening character ("[" or ">"), laid over the
// template "[JJ55LL]"; `after`: the text after the locator; `line`: the whole line (for a
// meteor-scatter beam report at its end); `call`: the 9-character callsign that spreads
// stations apart (empty: the square itself).
GridSquare decode_grid_square(std::string_view locator, std::string_view after,
                              std::string_view line, std::string_view call);

}  // namespace zorv
