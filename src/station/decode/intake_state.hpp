// What the packet intake keeps between lines (the received-line counter is the frame's
// channel_lines, which the channel-load measurement reads): the view buffer of recent lines, the
// receive tag, the follow-on line, the flags that the decoders leave for the intake
// loop, the DX mail list count, and the own-packet, ping, silence and game state.
#pragma once

#include <array>
#include <string>

#include "common/text/record.hpp"

namespace zorv {

class LineSource;

constexpr int kViewSlots = 13;       // view buffer slots 0..12
constexpr int kMaxLineLength = 128;  // longer lines are tagged "Long" and not decoded
constexpr int kDxMailLines = 94;     // the DX mail list keeps at most this many lines

struct IntakeState {
  // The last received lines, a ring written at view_index (0..12).
  std::array<std::string, kViewSlots> view{};
  int view_index = 0;
  float last_line_time = 0;  // `LastTncLine`

  // The outcome of the line being processed, shown on the status line.
  std::string tag = "Hrd:";
  // A line a decoder leaves behind; the intake loop processes it next.
  std::string follow_on;

  // Flags for the intake loop, cleared before each line read from the port.
  bool position_changed = false;
  bool nmea_ready = false;  // a relayed NMEA report is complete (nmea_record holds it)
  bool new_beacon = false;
  // A two-line NMEA report handed back by the NMEA decoder for storing (its station and record).
  int previous_pending_nmea = -1;
  text::Rec80 previous_nmea_record;
  // The record of the pending NMEA station (tables.PendingNmeaStation) and when it started.
  text::Rec80 nmea_record;
  float pending_nmea_start = 0;

  // The DX mail list lives in tables.PathLine[1..PathCount] while DxMode is on.
  int PathCount = 0;
  float mail_arrival = 0;  // when the newest mail listing line was added; 0 when none

  // Own packets: when the own packet was last heard, and when it was last heard digipeated
  // (transmit.DigiSuccess says whether).
  float own_heard = -1;
  float digi_success_time = 0;

  float last_ping = -1;  // -1: no ping alert yet
  float silence_start = 0;
  int his_move = 0;  // the other player's move number (GameMode)

  // The port being drained by the intake loop (the ARNAV decoder reads further lines from it).
  LineSource* source = nullptr;
};

}  // namespace zorv
