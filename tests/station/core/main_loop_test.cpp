// The main loop on the manual clock: how often it ticks and sleeps, the held position, the
// TNC receive step, the device steps, the mouse and the resume point.
#include "station/core/main_loop.hpp"

#include <gtest/gtest.h>

#include "recording_loop_handoffs.hpp"
#include "station/core/device_steps.hpp"
#include "station/core/timer_elapsed.hpp"
#include "station/decode/intake_handoffs.hpp"
#include "station/tables/station_table.hpp"

namespace zorv::testing {
namespace {

// The gaps between the times, counted across midnight.
std::vector<float> gaps(const std::vector<float>& times) {
  std::vector<float> g;
  for (std::size_t i = 1; i < times.size(); ++i) g.push_back(timer_elapsed(times[i], times[i - 1]));
  return g;
}

TEST(TimerElapsed, CountsAcrossOneMidnight) {
  struct Case {
    float now, then, elapsed;
  } cases[] = {{100, 40, 60}, {5, 86395, 10}, {0.5f, 86399.5f, 1}, {86399, 0, 86399}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(timer_elapsed(c.now, c.then), c.elapsed) << c.now;
}

// Every tick ends with the SPACE checks, so their calls are the ticks.
TEST(MainLoop, TicksComeEvery4Point5To5Point5SecondsAndTheLoopSleepsBetween) {
  for (const char* start : {"2026-01-12 12:00:00", "2026-01-12 23:58:30"}) {
    LoopStation s(start);
    int passes = s.run_for(300);
    std::vector<float> ticks = loop_handoffs().times("space checks");
    ASSERT_GE(ticks.size(), 54u) << start;
    EXPECT_LE(ticks.size(), 67u) << start;
    for (float g : gaps(ticks)) {
      EXPECT_GT(g, 4.5f) << start;
      EXPECT_LT(g, 5.5f + 0.05f) << start;
    }
    // Nothing but the ticks wakes an idle station.
    EXPECT_LE(passes, static_cast<int>(ticks.size()) + 1) << start;
  }
}

TEST(MainLoop, AHeldPositionIsStoredAfter2Point3SecondsEvenWhileLinesArrive) {
  for (const char* start : {"2026-01-12 12:00:00", "2026-01-12 23:59:59"}) {
    LoopStation s(start);
    auto tnc = s.memory_tnc();
    add_station(s.z, "K1ABC");
    s.t().Stations[1] = report("K1ABC", "3901.00N", "07701.00W", "before");
    const float held_at = s.timer();
    s.z.loop.held.hold(1, report("K1ABC", "3902.00N", "07702.00W", "held"), held_at);
    float stored_after = -1, next_line = 0;
    int heard_before = 0;  // stations heard meanwhile (each line is a new one)
    s.run_for(4, 0.1, [&] {
      float since = timer_elapsed(s.timer(), held_at);
      if (since >= next_line) {
        tnc->to_port += "W3XYZ-" + std::to_string(static_cast<int>(next_line * 2)) +
                        ">ZORV:!3900.00N/07700.00W-moving\r";
        next_line += 0.5f;
      }
      if (stored_after < 0 && s.t().Stations[1].view(52, 4) == "held") {
        stored_after = since;
        heard_before = s.t().PositCount - 1;
      }
    });
    EXPECT_GT(stored_after, 2.3f) << start;
    EXPECT_LT(stored_after, 2.3f + 0.15f) << start;
    EXPECT_GE(heard_before, 4) << "lines were received while the position was held";
    EXPECT_FALSE(s.z.loop.held.waiting);
    EXPECT_TRUE(handoffs().called("notice Pos K1ABC    ")) << start;
  }
}

TEST(MainLoop, TheReceiveStepDecodesLinesOnceMoreThanFiveCharactersWait) {
  LoopStation s;
  auto tnc = s.memory_tnc();
  tnc->to_port = "W3X>";  // a start of a line alone does not wake the step
  s.run_for(1);
  EXPECT_EQ(s.z.frame.channel_lines, 0);
  tnc->to_port += "ZORV:!3858.10N/07630.19W-Annapolis\rK3VAN-2>ZORV:!3900.10N/07631.81Wv\r";
  s.run_for(1);
  EXPECT_EQ(s.z.frame.channel_lines, 2);
  EXPECT_EQ(find_station(s.z, "W3X"), 1);
  EXPECT_EQ(find_station(s.z, "K3VAN-2"), 2);
  EXPECT_GT(s.z.intake.last_line_time, 0);
  // The tag and the raw line of the last line on the bottom row, nothing of the longer one.
  std::string row = s.row(s.bottom());
  EXPECT_EQ(row.substr(5), text::pad("K3VAN-2>ZORV:!3900.10N/07631.81Wv", 75)) << row;

  // With the TNC port given to another device nothing is read.
  s.z.settings.PortOneDevice = "GPS";
  tnc->to_port += "N3ZZZ>ZORV:!3900.10N/07631.81Wv\r";
  s.run_for(1);
  EXPECT_EQ(s.z.frame.channel_lines, 2);
}

TEST(MainLoop, SleepsUntilTheNextThingIsDue) {
  struct Case {
    const char* what;
    std::function<void(LoopStation&)> set;
    double due;  // seconds after a tick at 12:00:00 with NextTick 12:00:00.5
  } cases[] = {
      {"the next tick", [](LoopStation&) {}, 5.0},
      {"the held position",
       [](LoopStation& s) { s.z.loop.held.hold(1, text::Rec80{}, s.timer() - 1); }, 1.3},
      {"a queued key", [](LoopStation& s) { s.z.loop.queued_key = "P"; }, 0},
      {"the street-atlas period",
       [](LoopStation& s) {
         s.z.settings.StreetsOutput = kOn;
         s.z.settings.DevicePeriod = 3;
         s.z.tnc.DeviceReadTime = s.timer() - 1;
       },
       2},
      {"a street-atlas period that waits for nothing else",
       [](LoopStation& s) {
         s.z.settings.StreetsOutput = kOn;
         s.z.settings.DevicePeriod = 3;
         s.z.tnc.DeviceReadTime = s.timer() - 10;
       },
       5.0},
      {"the DFSP unit's DSR line", [](LoopStation& s) { s.z.settings.DfPortUnit = 55; }, 0.5},
      {"a TNC line waiting", [](LoopStation& s) { s.memory_tnc()->to_port = "K1ABC>ZORV:hello\r"; },
       0},
  };
  for (const Case& c : cases) {
    LoopStation s;
    s.z.loop.NextTick = s.timer() + 0.5f;
    c.set(s);
    double expected = c.due == 0 ? 0 : c.due + NextDue::kSlack;
    EXPECT_NEAR(seconds_to_next_pass(s.z), expected, 1e-3) << c.what;
  }
}

TEST(MainLoop, DeviceStepsReadTheirDevicesWhenTheirPeriodIsOver) {
  {  // A weather station on the second port, read once its data has come and the period passed.
    LoopStation s;
    s.z.settings.WxStation = -1;
    s.z.settings.DevicePeriod = 10;
    s.z.loop.wx_read_time = s.timer();
    auto line = std::make_shared<platform::MemoryLine>();
    s.z.tnc.aux =
        std::make_unique<platform::SerialPort>(*s.platform, platform::memory_device(line));
    line->to_port = "!!005A00F102DF27B00000\r";
    s.run_for(9);
    EXPECT_EQ(loop_handoffs().count("weather read"), 0);
    s.run_for(3);
    EXPECT_EQ(loop_handoffs().count("weather read"), 1);
    EXPECT_EQ(loop_handoffs().count("own weather"), 1);
    EXPECT_EQ(s.t().Stations[0].view(45, 8), "_weather") << "the reading becomes the own record";
    // A flood loses a line per pass.
    s.z.tnc.aux->read_waiting();
    line->to_port = std::string(100, 'x') + "\r" + std::string(100, 'y') + "\r";
    weather_df_step(s.z);
    EXPECT_EQ(s.z.tnc.aux->loc(), 101u);
  }
  {  // The DFSP unit on the TNC port drops DSR: 4 seconds later it is read on channel 1.
    LoopStation s;
    s.z.settings.DfPortUnit = 55;
    auto tnc = s.memory_tnc();
    s.run_for(2);
    tnc->dsr = false;
    const float dropped = s.timer();
    s.run_for(1);
    std::vector<float> reads;
    for (const LoopCall& c : loop_handoffs().calls) {
      if (c.name.starts_with("df read 1")) reads.push_back(c.time);
    }
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_NEAR(reads[0] - dropped, 4, 0.6);
  }
  {  // A GPS on the second port: a read runs the tick once more.
    LoopStation s;
    s.z.settings.GpsPresent = kOn;
    loop_handoffs().gps_reads = true;
    main_loop_pass(s.z);
    EXPECT_EQ(loop_handoffs().count("gps"), 1);
    EXPECT_EQ(loop_handoffs().count("space checks"), 2) << "the pass's tick and the GPS's";
  }
  {  // Street-atlas output every DevicePeriod seconds.
    LoopStation s;
    s.z.settings.StreetsOutput = kOn;
    s.z.settings.DevicePeriod = 20;
    s.z.tnc.DeviceReadTime = s.timer();
    s.run_for(65);
    int files = 0;
    for (const std::string& c : handoffs().calls) files += c == "streets";
    EXPECT_EQ(files, 3);
  }
}

TEST(MainLoop, TheMouseMakesKeysAndTheCentreKeyPutsThePointerBack) {
  LoopStation s;
  s.z.display.mouse_present = true;
  s.platform->mouse.moved(100, 100);
  loop_handoffs().mouse_key = "c";
  main_loop_pass(s.z);
  EXPECT_TRUE(loop_handoffs().map_keys.empty()) << "the centre key goes no further";
  EXPECT_EQ(s.platform->mouse.read().x, 320);
  EXPECT_EQ(s.platform->mouse.read().y, 175);
  loop_handoffs().mouse_key = "+";
  main_loop_pass(s.z);
  EXPECT_EQ(loop_handoffs().map_keys, std::vector<std::string>{"+"});
  EXPECT_EQ(s.z.loop.LastKey, "+");
}

TEST(MainLoop, ResumesAtItsTopAndEndsThroughTheQuitDialogue) {
  LoopStation s;
  const std::string alt_x = platform::key_named("Alt-X");
  // The map display's Alt-X fails in a way that the error report sends back to the top.
  loop_handoffs().on_map_key = [&](Zorv& z, const std::string& key) {
    if (key != alt_x) return;
    z.errors.file_name = "MAPS\\BALT.MAP";
    throw ResumeMainLoop{};
  };
  s.type("x{Alt-X}Q");
  EXPECT_THROW(run_main_loop(s.z), EndProgram);
  EXPECT_EQ(s.z.errors.file_name, "COMM");
  EXPECT_EQ(loop_handoffs().count("quit"), 1);
  EXPECT_EQ(loop_handoffs().map_keys, (std::vector<std::string>{"X", alt_x}));
}

}  // namespace
}  // namespace zorv::testing
