// The monitor header: source, destination, path and information field of a received line, and
// the verdict on whether it is a ZORV packet.
#pragma once

#include <string_view>

#include "station/decode/packet.hpp"

namespace zorv {

struct Zorv;

// Parses the header of the line, sets the receive tag for the verdict, records own packets
// heard (and congratulates on a digipeated one in SPACE format), hands packets addressed to
// the own callsign to the message handler, and applies the mode filters.
Header parse_header(Zorv& z, std::string_view line);

}  // namespace zorv
