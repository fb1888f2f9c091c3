// The small texts every record is made of: the callsign text (9 characters, upper case,
// blank padded) and the position text (DDMM.mmN and DDDMM.mmW, longitude positive west).
#pragma once

#include <string>
#include <string_view>

namespace zorv {

// A position not yet known, with the primary symbol table between its halves.
inline constexpr std::string_view kNoPosition = "0000.00N/00000.00W";

// Upper case, cut or padded with blanks to 9 characters.
std::string callsign_text(std::string_view call);
// The own callsign from an operator's entry: "NOCALL" for fewer than 3 characters.
std::string own_callsign(std::string_view entry);

// DDMM.mm + "N" or "S" (8 characters); degrees north positive.
std::string latitude_text(float degrees);
// DDDMM.mm + "W" or "E" (9 characters); degrees west positive, above 180 taken as east.
std::string longitude_text(float degrees);

}  // namespace zorv
