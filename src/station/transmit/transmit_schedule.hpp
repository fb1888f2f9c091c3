// The own transmission schedules (times are seconds since midnight) and the transmit modes
// whose state the screen frame shows.
#pragma once

namespace zorv {

struct TransmitSchedule {
  float NextStatusBeacon = 0, StatusBeaconInterval = 300;
  float NextPosit = 0, PositInterval = 30;
  float NextObjects = 0;
  bool objects_pending = false;  // an object round is counting down
  float NextMessage = 0;
  bool messages_waiting = false;  // own messages wait and message sending is on
  int query_count = 0;            // how many times the query text is still to be sent
  bool DigiSuccess = false;       // the own packet was heard digipeated (SPACE format)
  int mscatter_sector = 1;        // 1 NE, 2 SE, 3 SW, 4 NW
  float mscatter_duty = 0;        // percent
  float retry_factor = 1;         // message and object retry periods: 2 on HF (the tick sets it)
};

}  // namespace zorv
