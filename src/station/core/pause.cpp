#include "station/core/pause.hpp"

#include "station/core/zorv.hpp"

namespace zorv {

namespace {
// The timer is a single-precision number: the time left can come out smaller than a clock
// can move (a manual clock counts civil seconds in a double), and the pause would never end.
constexpr double kShortestWait = 0.001;
}  // namespace

void pause(Zorv& z, double seconds) {
  platform::Clock& clock = z.platform.clock();
  float start = clock.timer();
  for (;;) {
    float now = clock.timer();
    if (now < start) start = now;  // past midnight: the count starts again
    double left = seconds - (now - start);
    if (left <= 0) return;
    z.platform.wait_io(left < kShortestWait ? kShortestWait : left);
  }
}

}  // namespace zorv
