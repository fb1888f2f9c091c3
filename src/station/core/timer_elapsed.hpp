// Elapsed time on the PC timer, which counts seconds since midnight and starts again at 0.
#pragma once

namespace zorv {

inline constexpr float kSecondsPerDay = 86400;

// Seconds from `then` to `now`, counting across one midnight. A `then` that lies ahead of
// `now` on the same day (moved there on purpose) gives nearly a day, one more than a day
// ahead a negative value.
inline float timer_elapsed(float now, float then) {
  float d = now - then;
  return d < 0 ? d + kSecondsPerDay : d;
}

}  // namespace zorv
