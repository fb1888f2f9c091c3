/*
 * Tests the repeated sending of an object's report at growing intervals. ObjectStation holds one
 * object and moves the clock to its next time; object_transmitter then sends through recorded
 * hand-offs, lengthens TxPeriod, sets NextTx and keeps the nearest object's time in NextObjects
 * for the countdown. The tests read those fields together with the text sent and the order of the
 * hand-offs.
 */
#include <gtest/gtest.h>

#include "common/text/basic.hpp"
#include "recording_handoffs.hpp"
#include "station/tables/station_table.hpp"

namespace zorv {
namespace {

using testing::handoffs;
using testing::report;
using testing::Station;

struct ObjectStation : Station {
  int i = 0;
  ObjectSchedule schedule;
  ObjectStation() {
    i = add_station(z, "RALLY");
    t().Stations[i] = report("RALLY", "3900.00N", "07700.00W", "Aid station", '+');
    schedule_object(z, i, 8);
    // Later than any time of day, so the object's own next time is the earlier one and takes over
    // the countdown.
    schedule.NextObjects = 1e6f;
  }
  float now() { return platform->clock().timer(); }
  // Moves the clock just past the entry's next time and offers it once.
  void offer_when_due() {
    platform->clock().advance(t().NextTx[i] - now() + 0.5);
    object_transmitter(z, i, schedule, false);
  }
};

// Each period is one and a half times the last plus 2, and a half left over is not rounded up: 8
// gives 14, 14 gives 23, and 23 gives 36.5, kept as 36. The limit of 1200 stays out of reach for
// these ten.
TEST(ObjectTransmitter, PeriodsGrowByHalfPlusTwo) {
  ObjectStation s;
  s.z.settings.MaxBeaconInterval = 1200;
  std::vector<int> gaps;
  for (int n = 0; n < 10; ++n) {
    s.offer_when_due();
    gaps.push_back(s.t().TxPeriod[s.i]);
    EXPECT_FLOAT_EQ(s.t().NextTx[s.i] - s.now(), s.t().TxPeriod[s.i]);
    EXPECT_EQ(s.schedule.NextObjects, s.t().NextTx[s.i]);
  }
  EXPECT_EQ(gaps, (std::vector<int>{14, 23, 36, 56, 86, 131, 198, 299, 450, 677}));
  EXPECT_EQ(handoffs().sent.size(), 10u);
}

// After 450 the next step would be 677, so the limit of 600 takes its place and holds from then
// on.
TEST(ObjectTransmitter, PeriodStopsAtTheLongestBeaconInterval) {
  ObjectStation s;
  s.z.settings.MaxBeaconInterval = 600;
  std::vector<int> gaps;
  for (int n = 0; n < 11; ++n) {
    s.offer_when_due();
    gaps.push_back(s.t().TxPeriod[s.i]);
  }
  EXPECT_EQ(gaps, (std::vector<int>{14, 23, 36, 56, 86, 131, 198, 299, 450, 600, 600}));
}

TEST(ObjectTransmitter, SendsTheObjectFormAfterThePathAndAPause) {
  struct Case {
    char kind;
    Flag hf;
    const char* sent;
    const char* pause;
  } cases[] = {
      {'+', kOff, "RALLY    *121200z3900.00N/07700.00W>000/000Aid station", "pause .4"},
      {'_', kOn, "RALLY    _121200z3900.00N/07700.00W>000/000Aid station", "pause .8"},
  };
  for (const Case& c : cases) {
    ObjectStation s;
    s.z.settings.HfMode = c.hf;
    // Column 18 is the kind: nine for the call, a blank, six for the time and a blank come before
    // it. A '+' is sent as '*', while '_' is sent unchanged.
    s.t().Stations[s.i].set(18, c.kind);
    handoffs().stamp = "130102";
    s.offer_when_due();
    ASSERT_EQ(handoffs().sent.size(), 1u);
    // The sender drops the trailing blanks.
    EXPECT_EQ(text::rtrim(handoffs().sent[0]), c.sent);
    EXPECT_EQ(handoffs().calls,
              (std::vector<std::string>{"path forced", "redraw 1", c.pause, "send 2"}));
    // Only the heard time takes the new stamp; the text sent keeps the 121200 written in the
    // report.
    EXPECT_EQ(s.t().Stations[s.i].col(11, 7), "130102 ");
    EXPECT_EQ(s.t().Stations[s.i].at(18), c.kind);
  }
}

// Uplinks off stops even a manual transmission and the countdown, whereas the transmitter switch
// stops only scheduled ones.
TEST(ObjectTransmitter, WhenNothingIsSent) {
  struct Case {
    const char* name;
    Flag uplinks, xmt;
    bool due;
    bool manual;
    bool sent;
  } cases[] = {
      {"not yet due", kOn, kOn, false, false, false},
      {"due", kOn, kOn, true, false, true},
      {"transmitter off", kOn, kOff, true, false, false},
      {"transmitter off, manual", kOn, kOff, false, true, true},
      {"uplinks off", kOff, kOn, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ObjectStation s;
    s.z.settings.Uplinks = c.uplinks;
    s.z.settings.XmtEnabled = c.xmt;
    s.t().NextTx[s.i] = s.now() + (c.due ? -1.0f : 30.0f);
    const float next = s.t().NextTx[s.i];
    object_transmitter(s.z, s.i, s.schedule, c.manual);
    EXPECT_EQ(handoffs().sent.size(), c.sent ? 1u : 0u);
    EXPECT_EQ(s.schedule.countdown_active, c.uplinks != kOff);
    // A manual transmission leaves the schedule as it was.
    if (c.manual || !c.sent) {
      EXPECT_EQ(s.t().TxPeriod[s.i], 8);
      EXPECT_EQ(s.t().NextTx[s.i], next);
    }
  }
}

// NextObjects moves only to an earlier time: 600 seconds away gives way to 40, but 10 seconds away
// stays.
TEST(ObjectTransmitter, NearestObjectSetsTheCountdown) {
  ObjectStation s;
  s.t().NextTx[s.i] = s.now() + 40;
  s.schedule.NextObjects = s.now() + 600;
  object_transmitter(s.z, s.i, s.schedule, false);
  EXPECT_EQ(s.schedule.NextObjects, s.t().NextTx[s.i]);
  s.schedule.NextObjects = s.now() + 10;  // an earlier object keeps the countdown
  object_transmitter(s.z, s.i, s.schedule, false);
  EXPECT_FLOAT_EQ(s.schedule.NextObjects, s.now() + 10);
}

}  // namespace
}  // namespace zorv
