// Objects: a report sent by one station for a named object, with or without the ";" prefix.
#pragma once

#include "station/decode/packet.hpp"

namespace zorv {

// When the information field is an object report (column 25 N or S), rewrites the line as the
// object's own timestamped report: the object name (9) + " " + the header from the ">" on +
// the report from column 10, whose live or killed flag becomes the type ("*" or "-"), and the
// sender's last three callsign characters in "<" ">" at information columns 59-63. The
// source becomes the object name. True when the line was rewritten.
bool rewrite_object(Packet& p);

}  // namespace zorv
