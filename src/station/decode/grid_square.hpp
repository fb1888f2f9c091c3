// Grid-square (Maidenhead) locators: four- and six-character locators to positions, spread
// apart by callsign so that stations in one square do not cover each other.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "station/decode/packet.hpp"
#include "station/decode/position_formats.hpp"

namespace zorv {

struct Zorv;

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

// The grid-square report of a packet: the bracketed locators in the information field, or the
// locator in the destination for "]" + symbol + "[" + text and in SPACE or Mscatter format.
// Gives the report when the field has a locator layout, and the decoder's comment.
std::optional<PositionReport> decode_grid_report(Zorv& z, const Packet& p, std::string& comment);

}  // namespace zorv
