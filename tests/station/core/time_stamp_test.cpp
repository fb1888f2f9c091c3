#include "station/core/time_stamp.hpp"

#include <gtest/gtest.h>

#include "common/platform/clock.hpp"
#include "test_station.hpp"

namespace zorv {
namespace {

struct StampCase {
  const char* clock;
  Flag hf, utc;
  float zone;
  const char* record;
  const char* packet;
};

TEST(TimeStamps, RecordAndPacketStampsFollowTheClockAndTheHfConversion) {
  const StampCase cases[] = {
      // Local VHF clock: no conversion, local marker.
      {"2026-01-12 09:05:00", kOff, kOff, -5, "120905 ", "120905/"},
      // A UTC clock is marked as such, on VHF and on HF alike.
      {"2026-01-12 09:05:00", kOff, kOn, -5, "120905 ", "120905z"},
      {"2026-01-12 23:30:00", kOn, kOn, -5, "122330 ", "122330z"},
      // HF with a local clock: hour minus the zone, the day moving with it.
      {"2026-01-12 23:30:00", kOn, kOff, -5, "122330 ", "130430z"},
      {"2026-01-12 02:10:00", kOn, kOff, 3, "120210 ", "112310z"},
      // The day carry follows the calendar: month, leap-year and year ends.
      {"2026-01-31 22:00:00", kOn, kOff, -5, "312200 ", "010300z"},
      {"2024-03-01 01:00:00", kOn, kOff, 3, "010100 ", "292200z"},
      {"2026-03-01 01:00:00", kOn, kOff, 3, "010100 ", "282200z"},
      {"2026-12-31 20:45:00", kOn, kOff, -8, "312045 ", "010445z"},
  };
  for (const StampCase& c : cases) {
    Settings s;
    s.HfMode = c.hf, s.ClockIsUtc = c.utc, s.TimeZone = c.zone;
    TimeStamps t = make_time_stamps(platform::parse_civil_time(c.clock), s);
    EXPECT_EQ(t.record, c.record) << c.clock;
    EXPECT_EQ(t.packet, c.packet) << c.clock << " zone " << c.zone;
    EXPECT_EQ(t.stamp + " ", t.record);
  }
}

TEST(TimeStamps, AbsurdZonesStillGiveSixDigitStamps) {
  Settings s;
  s.HfMode = kOn;
  for (float zone : {1e30f, -1e30f, 100.0f}) {
    s.TimeZone = zone;
    TimeStamps t = make_time_stamps(platform::parse_civil_time("2026-01-12 23:30:00"), s);
    ASSERT_EQ(t.packet.size(), 7u) << zone;
    EXPECT_EQ(t.packet.find_first_not_of("0123456789"), 6u) << t.packet;
  }
}

TEST(TimeStamps, RefreshReadsTheStationClock) {
  testing::TestStation st("2026-05-07 08:09:59");
  st.z.settings.ClockIsUtc = kOn;
  time_stamp_refresh(st.z);
  EXPECT_EQ(st.z.stamps.packet, "070809z");
  st.platform->clock().advance(1);
  time_stamp_refresh(st.z);
  EXPECT_EQ(st.z.stamps.record, "070810 ");
}

}  // namespace
}  // namespace zorv
