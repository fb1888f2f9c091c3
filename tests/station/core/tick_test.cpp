// The tick's steps, driven by the real loop on the manual clock or by single ticks.
#include "station/core/tick.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "recording_loop_handoffs.hpp"
#include "station/core/timer_elapsed.hpp"
#include "station/decode/intake_handoffs.hpp"
#include "station/tables/station_table.hpp"

namespace zorv::testing {
namespace {

// When the condition came to hold while the loop ran: the time of the pass that made it
// hold, in seconds after the start; -1 when it never did.
float first_time(LoopStation& s, double seconds, const std::function<bool()>& holds) {
  const float start = s.timer();
  float seen = -1, last_pass = 0;
  auto look = [&] {
    if (seen < 0 && holds()) seen = last_pass;
    last_pass = timer_elapsed(s.timer(), start);
  };
  s.run_for(seconds, 3600, look);
  look();
  return seen;
}

TEST(Tick, TheFirstTickAfterMidnightRestartsEverySchedule) {
  LoopStation s("2026-01-12 23:59:40");
  TransmitSchedule& tx = s.z.transmit;
  tx.StatusBeaconInterval = 602, tx.NextStatusBeacon = 86000;
  tx.PositInterval = 78, tx.NextPosit = 86390;
  auto& t = s.t();
  const char kinds[] = {'+', '_', '*', '@'};
  for (int i = 1; i <= 4; ++i) {
    add_station(s.z, "K" + std::to_string(i) + "OBJ");
    t.Stations[i].set(18, kinds[i - 1]);
    t.TxPeriod[i] = static_cast<std::int16_t>(10 * i);
    t.NextTx[i] = 86300;
  }
  s.run_for(15);
  EXPECT_EQ(loop_handoffs().count("restart messages"), 0) << "not before midnight";
  EXPECT_FLOAT_EQ(tx.NextPosit, 86390);
  s.run_for(15);
  ASSERT_EQ(loop_handoffs().count("restart messages"), 1);
  EXPECT_LT(loop_handoffs().times("restart messages")[0], 6) << "the first tick after midnight";
  EXPECT_FLOAT_EQ(tx.NextStatusBeacon, 602);
  EXPECT_FLOAT_EQ(tx.NextPosit, 78);
  EXPECT_FLOAT_EQ(t.NextTx[1], 10) << "an own object";
  EXPECT_FLOAT_EQ(t.NextTx[2], 20) << "a killed own object";
  EXPECT_FLOAT_EQ(t.NextTx[3], 86300) << "a station kept for NETCON";
  EXPECT_FLOAT_EQ(t.NextTx[4], 86300) << "a heard station";
}

TEST(Tick, TransmissionsComeBackOn400PlusCurStationSecondsAfterTheNetWasMinimized) {
  struct Case {
    const char* start;
    int cur_station;
  } cases[] = {{"2026-01-12 12:00:00", 0}, {"2026-01-12 12:00:00", 20}, {"2026-01-12 23:57:00", 7}};
  for (const Case& c : cases) {
    LoopStation s(c.start);
    s.z.settings.XmtEnabled = kOff;
    silence_transmitter(s.z, s.timer());
    s.t().CurStation = c.cur_station;
    float on = first_time(s, 420 + c.cur_station, [&] { return s.z.settings.XmtEnabled == kOn; });
    EXPECT_GT(on, 400 + c.cur_station) << c.start << " " << c.cur_station;
    EXPECT_LT(on, 400 + c.cur_station + 5.6f) << c.start << " " << c.cur_station;
    EXPECT_FALSE(s.z.loop.NetMinimizedTime.has_value());
  }
}

TEST(Tick, TheScreenSaverBlanksTheScreen300SecondsAfterTheLastKey) {
  struct Case {
    const char* what;
    Flag saver;
    const char* keys;
    float from, to;  // when "ScrnSaved..." first shows; -1 never
  } cases[] = {{"no key", kOn, "", 300, 305.6f},
               {"a key at 200 seconds", kOn, "{wait 200}x", 500, 505.6f},
               {"saver off", kOff, "", -1, -1}};
  for (const Case& c : cases) {
    LoopStation s;
    s.z.settings.ScreenSaver = c.saver;
    s.type(c.keys);
    float saved = first_time(s, 560, [&] { return s.row(1).starts_with("ScrnSaved..."); });
    if (c.from < 0) {
      EXPECT_EQ(saved, -1) << c.what;
    } else {
      EXPECT_GT(saved, c.from) << c.what;
      EXPECT_LT(saved, c.to) << c.what;
    }
  }
}

TEST(Tick, AfterTwentyFourHourChangesTheOldestHourMakesRoom) {
  LoopStation s("2026-01-12 01:30:00");
  auto& t = s.t();
  t.StatusCount = 1;
  for (int n = 0; n < 25; ++n) {
    char time[32];
    std::snprintf(time, sizeof time, "2026-01-%02d %02d:30:00", 12 + (1 + n) / 24, (1 + n) % 24);
    s.set_clock(time);
    tick(s.z);
    t.HourCounts[t.HourSlots][1] = static_cast<std::int16_t>(50 + n);  // the hour's packets
  }
  // 25 ticks, 25 hours (01 to 01 the next day): the last 23 stay, newest in slot 23.
  EXPECT_EQ(t.HourSlots, 23);
  for (int slot = 1; slot <= 23; ++slot) {
    EXPECT_EQ(t.HourCounts[slot][0], (slot + 2) % 24) << "hour label of slot " << slot;
    EXPECT_EQ(t.HourCounts[slot][1], 50 + slot + 1) << "count of slot " << slot;
  }
  // A new hour starts with nothing counted, also where older counts stand in the next slot
  // (a backup reloaded with fewer hours leaves them).
  s.set_clock("2026-01-13 02:30:00");
  tick(s.z);
  EXPECT_EQ(t.HourCounts[23][0], 2);
  EXPECT_EQ(t.HourCounts[23][1], 0);
  EXPECT_EQ(t.HourCounts[22][1], 74);
  t.HourSlots = 5;
  s.set_clock("2026-01-13 03:30:00");
  tick(s.z);
  EXPECT_EQ(t.HourSlots, 6);
  EXPECT_EQ(t.HourCounts[6][0], 3);
  EXPECT_EQ(t.HourCounts[6][1], 0);
  // Only time-tick lines: the third and every later one overwrite the second row.
  EXPECT_EQ(t.MessagePairRow, 2);
  EXPECT_EQ(t.MessagePairs[2].trimmed(), "TIME * TICK:01-13-2026 03:30:00");
  EXPECT_EQ(t.MessagePairs[1].trimmed(), "TIME * TICK:01-12-2026 01:30:00");
}

TEST(Tick, ABeamHeadingIsCanceledAtTheFirstHourChangeMoreThanThreeHoursOn) {
  struct Case {
    const char* entered;
    float entered_time;
    const char* standing;  // an hour change at which it stays
    const char* canceled;  // the next one
  } cases[] = {{"2026-01-12 10:10:00", 36600, "2026-01-12 13:05:00", "2026-01-12 14:05:00"},
               {"2026-01-12 22:40:00", 81600, "2026-01-13 01:30:00", "2026-01-13 02:00:00"}};
  for (const Case& c : cases) {
    LoopStation s(c.entered);
    tick(s.z);
    s.z.loop.beam_heading_time = c.entered_time;
    s.set_clock(c.standing);
    tick(s.z);
    EXPECT_EQ(s.t().Stations[0].view(45, 4), "000/") << c.entered;
    s.set_clock(c.canceled);
    tick(s.z);
    EXPECT_EQ(s.t().Stations[0].view(45, 35), "Beam heading canceled after 3 hours") << c.entered;
    EXPECT_FALSE(s.z.loop.beam_heading_time.has_value());
  }
}

TEST(Tick, TheTransmitStepRunsWhenTransmittingOrAfterTheXmtKey) {
  struct Case {
    Flag xmt;
    const char* last_key;
    int rounds;
  } cases[] = {{kOn, "", 1}, {kOff, "", 0}, {kOff, "X", 1}};
  const std::vector<std::string> order = {"status beacon", "position report", "object cycle",
                                          "message cycle"};
  for (const Case& c : cases) {
    LoopStation s;
    s.z.settings.XmtEnabled = c.xmt;
    s.z.loop.LastKey = c.last_key;
    tick(s.z);
    std::vector<std::string> sent;
    for (const LoopCall& call : loop_handoffs().calls) {
      if (std::find(order.begin(), order.end(), call.name) != order.end())
        sent.push_back(call.name);
    }
    EXPECT_EQ(sent, c.rounds ? order : std::vector<std::string>{}) << c.last_key;
    EXPECT_EQ(s.z.loop.LastKey, "") << "the tick forgets the key";
  }
}

TEST(Tick, PeriodicStepsKeepTheirPeriods) {
  {  // 9 seconds without a TNC line, counted across midnight: the GPS flag goes, DX spots sort.
    LoopStation s("2026-01-13 00:00:06");
    s.z.settings.DxMode = kOn;
    s.z.intake.last_line_time = 86395;
    tick(s.z);
    EXPECT_EQ(loop_handoffs().count("gps flag"), 1);
    EXPECT_EQ(loop_handoffs().count("dx sort"), 1);
    s.z.intake.last_line_time = s.timer() - 8;
    tick(s.z);
    EXPECT_EQ(loop_handoffs().count("gps flag"), 1);
  }
  {  // The shared data file: a master writes it every BackupPeriod, others only keep time.
    for (float role : {1.0f, 0.0f}) {
      LoopStation s;
      s.z.settings.BackupPath = "\\NET\\";
      s.z.settings.BackupPeriod = 60;
      s.z.settings.NetRole = role;
      s.run_for(200);
      EXPECT_EQ(loop_handoffs().count("shared file"), role == 1 ? 4 : 0) << role;
      std::vector<float> g;
      for (std::size_t i = 1; i < loop_handoffs().times("shared file").size(); ++i) {
        g.push_back(loop_handoffs().times("shared file")[i] -
                    loop_handoffs().times("shared file")[i - 1]);
      }
      for (float gap : g) EXPECT_NEAR(gap, 62.75, 2.8);
    }
  }
  {  // The beacon log once the traffic list asks for it.
    LoopStation s;
    s.t().LogDue = true;
    s.run_for(20);
    EXPECT_EQ(loop_handoffs().count("log"), 1);
    EXPECT_FALSE(s.t().LogDue);
  }
  {  // Fade-gray comes back 9999 seconds after it was switched off.
    LoopStation s;
    s.z.settings.FadeGray = kOff;
    s.z.loop.fade_time = s.timer() - 9990;
    float back = first_time(s, 20, [&] { return s.z.settings.FadeGray == kOn; });
    EXPECT_GT(back, 9);
    EXPECT_LT(back, 15);
  }
  {  // HF doubles the retry periods.
    LoopStation s;
    s.z.settings.HfMode = kOn;
    tick(s.z);
    EXPECT_EQ(s.z.transmit.retry_factor, 2);
    s.z.settings.HfMode = kOff;
    tick(s.z);
    EXPECT_EQ(s.z.transmit.retry_factor, 1);
  }
  {  // The map is drawn again after RedrawPeriod when AutoRedraw is on and the map shows.
    LoopStation s;
    s.z.settings.AutoRedraw = kOn;
    s.z.settings.RedrawPeriod = 30;
    s.z.frame.CurrentPage = "MAP";
    s.z.loop.map_load_time = s.timer();
    float drawn = first_time(s, 60, [&] { return handoffs().called("maps"); });
    EXPECT_GT(drawn, 30);
    EXPECT_LT(drawn, 36);
  }
}

TEST(Tick, TheChannelLoadIsMeasuredEveryFifteenSeconds) {
  LoopStation s;
  auto tnc = s.memory_tnc();
  int sent = 0;
  s.run_for(26, 1, [&] {
    if (sent < 12 && s.timer() > 43201) {
      tnc->to_port += "K" + std::to_string(sent++) + "AB>ZORV:>status text\r";
    }
  });
  // 12 lines in 15 to 20.5 seconds: 117 to 160 percent, above 90, shown at the bottom right.
  std::string row = s.row(s.bottom());
  EXPECT_EQ(row.substr(55, 20), " Channel Load is at ") << row;
  EXPECT_EQ(s.screen().point(441, (s.bottom() - 1) * 14), 12);
}

TEST(Tick, NetconSendsTheStationsItControlsOneAPeriodInTableOrder) {
  for (const char* start : {"2026-01-12 12:00:00", "2026-01-12 23:59:00"}) {
    LoopStation s(start);
    auto& t = s.t();
    const char* calls[] = {"K1A", "K2B", "K3C", "K4D"};
    const char kinds[] = {'*', '@', '*', '*'};
    for (int i = 0; i < 4; ++i) {
      add_station(s.z, calls[i]);
      t.Stations[i + 1] = report(calls[i], "3901.00N", "07701.00W", "", kinds[i]);
    }
    s.type("{Ctrl-N}30{Enter}");
    s.run_for(1);
    EXPECT_EQ(s.z.loop.NetconPeriod, 30);
    s.run_for(145);
    // K1A, K3C, K4D, then K1A again: one every 30 seconds and a bit, midnight or not.
    ASSERT_EQ(handoffs().sent.size(), 4u) << start;
    EXPECT_TRUE(handoffs().sent[0].starts_with("K1A      *"));
    EXPECT_TRUE(handoffs().sent[1].starts_with("K3C      *"));
    EXPECT_TRUE(handoffs().sent[2].starts_with("K4D      *"));
    EXPECT_TRUE(handoffs().sent[3].starts_with("K1A      *"));
    // Ctrl-N again switches it off.
    s.type("{Ctrl-N}");
    s.run_for(100);
    EXPECT_EQ(handoffs().sent.size(), 4u) << start;
    EXPECT_EQ(s.z.loop.NetconIndex, 0);
  }
}

TEST(Tick, TheProximityAlarmSoundsEveryTickAndShowsItsStationOnce) {
  for (const char* last_key : {"", "G"}) {
    LoopStation s;
    add_station(s.z, "K1ABC");
    add_station(s.z, "K2DEF");
    s.t().AlarmStation = 2;
    s.z.loop.LastKey = last_key;
    s.run_for(12);
    EXPECT_EQ(s.t().Hooked, 2);
    EXPECT_EQ(loop_handoffs().count("recentre"), std::string(last_key) == "G" ? 0 : 1);
    int circles = 0;
    for (const std::string& c : handoffs().calls) circles += c.starts_with("circle 2");
    EXPECT_EQ(circles, 1) << "the station is shown once";
  }
}

TEST(Tick, TheRangeCircleStandsRoundTheOwnPositionOnTheMap) {
  for (const char* page : {"MAP", "POSITS"}) {
    LoopStation s;
    s.z.settings.ViewLat = 39, s.z.settings.ViewLon = 77, s.z.settings.ViewRange = 64;
    s.z.loop.AlarmRange = 10.0f / 70;  // 10 miles
    s.z.frame.CurrentPage = page;
    tick(s.z);
    // P = 10000 / 64 pixels per degree; the radius is 10/70 x P x 1.37 = 30.6 pixels.
    int on = 0;
    for (int x = 348; x <= 353; ++x) on += s.screen().point(x, 175) == 12;
    EXPECT_EQ(on > 0, std::string(page) == "MAP") << page;
    EXPECT_NE(s.screen().point(345, 175), 12) << page;
  }
}

}  // namespace
}  // namespace zorv::testing
