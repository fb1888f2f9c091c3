#include "station/core/pause.hpp"

#include "station/core/zorv.hpp"

namespace zorv {

void pause(Zorv& z, double seconds) {
  platform::Clock& clock = z.platform.clock();
  float start = clock.timer();
  for (;;) {
    float now = clock.timer();
    if (now < start) start = now;  // past midnight: the count starts again
    double left = seconds - (now - start);
    if (left <= 0) return;
    z.platform.wait_io(left);
  }
}

}  // namespace zorv
