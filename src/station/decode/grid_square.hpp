// Grid-square reports: a locator in brackets in the information field, or in the destination.
#pragma once

#include <optional>
#include <string>

#include "station/decode/grid_locator.hpp"
#include "station/decode/packet.hpp"
#include "station/decode/position_formats.hpp"

namespace zorv {

struct Zorv;

// The grid-square report of a packet: the bracketed locators in the information field, or the
// locator in the destination for "]" + symbol + "[" + text and in SPACE or Mscatter format.
// Gives the report when the field has a locator layout, and the decoder's comment.
std::optional<PositionReport> decode_grid_report(Zorv& z, const Packet& p, std::string& comment);

}  // namespace zorv
