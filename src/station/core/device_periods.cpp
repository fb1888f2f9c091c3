/*
 * Asks how often a device is read and how often its packet is sent, then raises low answers to
 * floors that depend on the devices in use.
 */
#include "station/core/device_periods.hpp"

#include <algorithm>

#include "common/text/basic.hpp"
#include "station/core/zorv.hpp"
#include "station/tables/prompt.hpp"

namespace zorv {

void ask_device_periods(Zorv& z) {
  Settings& s = z.settings;
  if (s.SpmMode == kOff || s.HspMode != kOff) {
    prompt(z,
           "Enter desired GPS/LORAN/WX/DF screen refresh period in secs (" +
               text::str_form(s.DevicePeriod) + ") ",
           s.DevicePeriod);
    if (s.DfUnit != 0) s.DevicePeriod = std::max(s.DevicePeriod, 1.0f);
    // A DF unit alone may keep 2 seconds; with a GPS as well, 2 becomes 5.
    if (s.WxStation != 0 || s.GpsPresent != kOff || s.StreetsOutput != kOff) {
      s.DevicePeriod = std::max(s.DevicePeriod, 5.0f);
    }
  }
  Answer a = prompt(z,
                    "Enter transmit period for your GPS/WX/DF packet in secs (" +
                        text::str_form(s.PositRate) + ") ",
                    s.PositRate);
  // An empty answer leaves the transmit timer alone.
  if (!a.text.empty()) {
    z.transmit.PositInterval = s.PositRate / 2;
    z.transmit.NextPosit = z.platform.clock().timer();
  }
  s.PositRate = std::max(s.PositRate, 10.0f);
}

}  // namespace zorv
