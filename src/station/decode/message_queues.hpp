// The station's own message lines: the incoming lines shown on the messages page and the
// outgoing lines waiting for transmission or acknowledgement. Only the lines and their counts
// are here so far; the message handling adds its repeat counters and retry times.
#pragma once

#include <array>

#include "common/text/record.hpp"

namespace zorv {

constexpr int kMaxIncoming = 22;  // incoming lines 1..22
constexpr int kMaxOutgoing = 10;  // outgoing lines 1..10

struct MessageQueues {
  // Sender (9 characters) + ":" + the first 67 characters of the text.
  std::array<text::Rec80, kMaxIncoming + 1> Incoming{};
  int IncomingCount = 0;
  // Path code (3), addressee (9), ":" (or "*ACK* " once acknowledged), text, "{" + number.
  std::array<text::Rec80, kMaxOutgoing + 1> Outgoing{};
  int OutgoingCount = 0;
};

}  // namespace zorv
