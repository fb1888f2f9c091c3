/*
 * Stretches only waits under 0.1 second, testing the value before stretching it: at 1200 baud 0.02
 * becomes 0.16, while 0.1 stays as it is.
 */
#include "station/serial/tnc_pause.hpp"

#include "station/core/pause.hpp"
#include "station/core/zorv.hpp"

namespace zorv {

int pause_factor(std::string_view baud) {
  if (baud == "4800") return 2;
  if (baud == "2400") return 4;
  if (baud <= "1200") return 8;
  return 1;
}

void tnc_pause(Zorv& z, double seconds) {
  if (seconds < 0.1) seconds *= pause_factor(z.settings.TncBaud);
  pause(z, seconds);
}

}  // namespace zorv
