// Requests from other stations: the broadcast and directed queries with their replies and
// schedule moves, the weather request "?WX?", "Ping! " and the remote commands.
#pragma once

#include <string_view>

#include "station/decode/packet.hpp"

namespace zorv {

struct Zorv;

// Answers a query. `base` is the header colon of a broadcast query ("?ZORV?" + area) or the
// ":" before the addressee of a directed query (the message handler's "?ZO" text then starts
// at base column 11); `querying` is the querying station's callsign.
void handle_query(Zorv& z, std::string_view line, int base, std::string_view querying,
                  bool directed);

// "?WX?" while the own symbol is weather: the own position report within 30 seconds.
bool weather_request(Zorv& z, const Packet& p);
// "Ping! ": the ping alert, at most once in 10 seconds. True when taken.
bool ping_request(Zorv& z, const Packet& p);
// "!ZORV1<" (the SSID symbols) and "!ZORVM>" (silence). True when the command took effect.
bool remote_command(Zorv& z, const Packet& p);

}  // namespace zorv
