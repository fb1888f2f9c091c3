/*
 * Measures TNC pauses on the platform clock, for short pauses stretched by baud rate, for
 * different times of day and across midnight.
 */
#include "station/serial/tnc_pause.hpp"

#include <gtest/gtest.h>

#include "tnc_station.hpp"

namespace zorv {
namespace {

using testing::TncStation;

// As text "0300" sorts before "1200" and shares its factor 8, while "300" sorts after it and gets
// 1.
TEST(TncPause, ShortPausesAreStretchedByTheBaudTextComparedAsText) {
  struct Case {
    const char* baud;
    int factor;
  };
  const Case cases[] = {{"9600", 1}, {"19200", 1}, {"4800", 2}, {"2400", 4},
                        {"1200", 8}, {"0300", 8},  {"300", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.baud);
    EXPECT_EQ(pause_factor(c.baud), c.factor);
    TncStation st;
    st.z.settings.TncBaud = c.baud;
    for (double seconds : {0.02, 0.05, 0.1, 1.2}) {
      double start = st.now();
      tnc_pause(st.z, seconds);
      // At 1200 baud 0.05 becomes 0.4 seconds, while 0.1 is no longer short and stays as it is.
      double expected = seconds < 0.1 ? seconds * c.factor : seconds;
      EXPECT_NEAR(st.now() - start, expected, 0.01) << seconds;
    }
  }
}

TEST(TncPause, EndsAtAnyTimeOfDay) {
  // Early in the day the single-precision timer leaves a remainder no clock can wait for.
  for (const char* clock : {"2026-01-13 00:00:03", "2026-01-13 06:00:00", "2026-01-13 23:59:50"}) {
    TncStation st(clock);
    for (double seconds : {0.1, 0.2, 1.2, 3.0}) {
      double start = st.now();
      tnc_pause(st.z, seconds);
      EXPECT_NEAR(st.now() - start, seconds, 0.01) << clock << " " << seconds;
    }
  }
}

TEST(TncPause, APauseAcrossMidnightRunsItsFullTimeAfterTheWrap) {
  TncStation st("2026-01-12 23:59:59");
  st.platform->clock().advance(0.5);
  double start = st.now();
  tnc_pause(st.z, 1.0);
  // Half a second of the day is left at the start, so the one-second pause takes at least 1.5
  // seconds in all.
  double midnight = start + 0.5;
  EXPECT_GE(st.now() - midnight, 1.0 - 1e-6) << "ends a full second after the wrap";
  EXPECT_LT(st.now() - start, 3.0);
  EXPECT_GE(st.timer(), 1.0f);
}

}  // namespace
}  // namespace zorv
