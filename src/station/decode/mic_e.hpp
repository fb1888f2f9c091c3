// Mic-E reports: latitude and message code in the destination, longitude, course, speed and
// symbol in the information field, with optional telemetry bytes and free text.
#pragma once

#include <string>

#include "station/decode/packet.hpp"

namespace zorv {

struct Zorv;

// Rewrites the line into a timestamped "/" report (or a status text when it carries free
// text) and gives the telemetry text "T#MIC" + five values, or an empty text. The message
// part names the receive tag ("MIC" or "OLD"); free text with code 6 or 7 marks the station
// CurStation names as the alarm station.
std::string decode_mic_e(Zorv& z, std::string& line, const Header& h);

}  // namespace zorv
