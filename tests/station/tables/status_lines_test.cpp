/*
 * Checks the text a station draws around its map: two status lines near the bottom, the timer row
 * with its mode field near the top, and the channel load box on the bottom row. Text builders are
 * compared as strings after a case's lambda has changed the default settings. Drawing functions
 * run on a TestStation and are read back from the headless screen, as text rows and as single
 * pixels of the box outlines. Text rows count from 1, but pixels and substr offsets count from 0,
 * hence the subtractions in the coordinates.
 */
#include "station/tables/status_lines.hpp"

#include <gtest/gtest.h>

#include "test_station.hpp"

namespace zorv {
namespace {

using testing::TestStation;

TEST(FirstStatusLine, EachFieldShowsTheLastSettingThatApplies) {
  struct Case {
    const char* what;
    void (*set)(Settings&);
    const char* line;
  };
  const Case cases[] = {
      {"defaults", [](Settings&) {},
       "     | TNC | 4800  -5| 15|   |filtrs| 30/540|BEEP|MYA RELAY| 0| 0| 0      |USA"},
      {"gps with NMEA output",
       [](Settings& s) {
         s.GpsPresent = s.DelormeOutput = kOn;
         s.GpsSentences = -7;
         s.DevicePeriod = 5, s.PositRate = 180;
       },
       "     |DLRME| 4800  -5| 15|RMC|filtrs| 5/180|BEEP|MYA RELAY| 0| 0| 0      |USA"},
      {"davis weather station, port unit and ground level",
       [](Settings& s) {
         s.WxStation = -5;
         s.DfPortUnit = 55;
         s.GroundLevel = 350;
         // The zone does not show up in the expected line, because the AGL text takes over the
         // field that otherwise holds 4800 and the zone.
         s.TimeZone = 10;
       },
       " DFS | DVS | AGL= 350| 15|   |filtrs| 30/540|BEEP|MYA RELAY| 0| 0| 0      |USA"},
      {"pico on the hardware switch, printer over redraw, HF",
       [](Settings& s) {
         s.HspMode = kOn;
         // Both settings claim the device field. TncType 9 wins with pco, while HspMode alone
         // gives hsp, as DeviceFieldCase shows.
         s.TncType = 9;
         s.AutoRedraw = s.PrintTraffic = kOn;
         s.HfMode = kOn;
         s.BeepsOff = kOn;
         s.JunkFilter = kOn;
         s.DfPortUnit = 66;
       },
       " DFj | pco | PRINTER | 15|   | JUNK | 30/540|beep|MYA ECHO | 0| 0| 0      |USA"},
      {"gps switched off, gate filter, DGPS, alternate paths, another list",
       [](Settings& s) {
         s.GpsPresent = s.GpsOff = kOn;
         // DirectFilter wins over JunkFilter in the filter field, and DGPS takes the place of
         // BEEP.
         s.HfGateFilter = s.DgpsMode = s.DirectFilter = s.JunkFilter = s.ScreenSaver = kOn;
         s.AltPaths[1] = "RW", s.AltPathPercent[1] = 25;
         // Slot 2 is left unset, so its 0 stays between RW25 and WW 5. A one-digit percentage is
         // padded with a blank.
         s.AltPaths[3] = "WW", s.AltPathPercent[3] = 5;
         s.MapListName = "MAPLIST.EUR";
         s.CwSpeed = 20;
       },
       "     | OFF | SCRNSVR | 20|GFL|DIRECT| 30/540|DGPS|MYA RELAY|RW25| 0|WW 5  |EUR"},
      {"a DF unit with street-atlas output, long periods",
       [](Settings& s) {
         s.DfUnit = -1;
         s.StreetsOutput = kOn;
         // Written in full this would be " 1000/10000". The field keeps the last seven characters,
         // "0/10000", so the leading digits of the first number are lost.
         s.DevicePeriod = 1000, s.PositRate = 10000;
         s.TimeZone = -10;
       },
       "     |STRTS| 4800 -10| 15|   |filtrs|0/10000|BEEP|MYA RELAY| 0| 0| 0      |USA"},
  };
  for (const Case& c : cases) {
    Settings s;
    c.set(s);
    EXPECT_EQ(first_status_line(s), c.line) << c.what;
  }
}

TEST(FirstStatusLine, DeviceFieldCase) {
  struct Case {
    void (*set)(Settings&);
    const char* field;
  };
  const Case cases[] = {
      {[](Settings& s) { s.WxStation = -1; }, "| WX  "},
      {[](Settings& s) { s.SpmMode = kOn; }, "| SPM "},
      {[](Settings& s) { s.HspMode = kOn; }, "| hsp "},
      {[](Settings& s) { s.ArnavMode = kOn; }, "|ARNAV"},
      {[](Settings& s) {
         s.DfUnit = 99;
         s.GpsPresent = kOn;
       },
       "| GPS "},
  };
  for (const Case& c : cases) {
    Settings s;
    c.set(s);
    // Skips the five characters of the DF field and takes the bar plus the five-character device
    // field.
    EXPECT_EQ(first_status_line(s).substr(5, 6), c.field);
  }
}

TEST(SecondStatusLine, FlagsInUpperCaseWhenOn) {
  struct Case {
    void (*set)(Settings&);
    const char* line;
  };
  const Case cases[] = {
      {[](Settings&) {},
       " XMT | log | UP | DR | cw |PFL| BCNS |   VHF |FADE|VIA RELAY,WIDE              "},
      {[](Settings& s) {
         s.XmtEnabled = s.Uplinks = s.DeadReckoning = s.FadeGray = kOff;
         // QRT hides LOG when both are on. The position filter runs against the test's name:
         // PositionFilter on gives pfl, and the default gives PFL.
         s.QrtMode = s.LogMode = s.CwEnabled = s.PositionFilter = s.DxMode = kOn;
         s.TwoPortTnc = s.HfMode = kOn;
         s.UnprotoPath = "";
       },
       " xmt | QRT | up | dr | CW |pfl| *DX* | 2*HF  |fade|                            "},
      {[](Settings& s) {
         s.LogMode = s.CwFreqDx = s.CwEnabled = s.SpecialMode = kOn;
         // The path already starts with " VIA", so the prefix is not added twice. The field holds
         // 28 characters: "VIA " plus three eight-character hops, which cuts off WIDE5-5.
         s.UnprotoPath = " VIA WIDE2-2,WIDE3-3,WIDE4-4,WIDE5-5";
       },
       " XMT | LOG | UP | DR |FREQ|PFL|*SPCL*|   VHF |FADE|VIA WIDE2-2,WIDE3-3,WIDE4-4,"},
      {[](Settings& s) {
         // OTHR wins over the *SPCL* that SpecialMode gives in the case above.
         s.OtherBeaconsFilter = kOff;
         s.SpecialMode = kOn;
       },
       " XMT | log | UP | DR | cw |PFL| OTHR |   VHF |FADE|VIA RELAY,WIDE              "},
      {[](Settings& s) { s.MscatterFormat = kOn; },
       " XMT | log | UP | DR | cw |PFL| OTHR |   VHF |FADE|VIA RELAY,WIDE              "},
  };
  for (const Case& c : cases) {
    Settings s;
    c.set(s);
    EXPECT_EQ(second_status_line(s), c.line);
  }
}

TEST(StatusLines, DrawnBoxedAboveTheBottomRowAndNoTransmitterWithoutATnc) {
  TestStation st;
  st.z.settings.TncPresent = kOff;
  // Drawing also changes state: with no TNC present it switches XmtEnabled off in the settings,
  // which is checked below along with the lower-case xmt.
  draw_status_lines(st.z);
  int b = st.bottom(), h = st.screen().cell_height();
  EXPECT_EQ(st.row(b - 2), text::pad(first_status_line(st.z.settings), 80));
  EXPECT_EQ(st.row(b - 1).substr(0, 5), " xmt ");
  EXPECT_EQ(st.z.settings.XmtEnabled, kOff);
  // Row r covers pixels (r-1)*h to r*h-1. The two points are therefore the top left corner of row
  // b-2 and the bottom right corner of row b-1, so one box encloses both lines.
  EXPECT_EQ(st.screen().point(0, (b - 3) * h), 12);
  EXPECT_EQ(st.screen().point(639, (b - 1) * h - 1), 12);
}

TEST(TimerRow, Countdowns) {
  // Fractions are cut, not rounded: 59.5 gives 59, and 599 seconds gives 9m. From 600 on the text
  // is >9, and large negative values stop at -9, so the result stays two characters wide.
  const std::pair<float, const char*> cases[] = {{5, " 5"},    {0, " 0"},   {59.5f, "59"},
                                                 {60, "1m"},   {599, "9m"}, {600, ">9"},
                                                 {1e9f, ">9"}, {-3, "-3"},  {-1e9f, "-9"}};
  for (auto [s, text] : cases) EXPECT_EQ(countdown_text(s), text) << s;
}

TEST(TimerRow, TimeCountdownsAndTransmitState) {
  TestStation st("2026-01-12 12:34:10");
  Zorv& z = st.z;
  z.settings.TncPresent = kOn;
  float now = st.platform->clock().timer();
  z.transmit.NextStatusBeacon = now + 45;
  z.transmit.NextPosit = now + 125;
  z.transmit.messages_waiting = true;
  z.transmit.NextMessage = now + 700;
  time_stamp_refresh(z);
  draw_timer_row(z);
  EXPECT_EQ(st.row(1).substr(51), "At 1234  ToGo:S45 P2m     M>9");
  // At 8 pixels a column, x = 404 lies in the middle of column 51, just left of the text that
  // starts at offset 51. That is the left side of the box.
  EXPECT_EQ(st.screen().point(404, 0), 12);

  // The clock has not moved since the first drawing, so S45 and P2m stay the same. Switching the
  // transmitter off replaces ToGo: but leaves the countdowns visible.
  z.settings.XmtEnabled = kOff;
  z.settings.ClockIsUtc = kOn;
  z.transmit.objects_pending = true;
  z.transmit.NextObjects = now + 9;
  z.transmit.messages_waiting = false;
  draw_timer_row(z);
  EXPECT_EQ(st.row(1).substr(51), "At 1234z OFF! S45 P2m O 9    ");
  EXPECT_EQ(st.screen().point(404, 0), 13);

  TestStation dozing;
  // While dozing, drawing leaves the row untouched, here still blank.
  dozing.z.frame.doze = true;
  draw_timer_row(dozing.z);
  EXPECT_EQ(dozing.row(1), std::string(80, ' '));
}

TEST(TimerRow, ModeFieldShowsTheLastModeThatApplies) {
  struct Case {
    void (*set)(Zorv&);
    const char* field;
  };
  const Case cases[] = {
      {[](Zorv&) {}, ""},
      {[](Zorv& z) { z.settings.DxMode = kOn; }, " Mode is set to  DXclustr"},
      {[](Zorv& z) { z.settings.DxMode = z.settings.SpecialMode = kOn; },
       " Mode is set to  SPECIAL "},
      {[](Zorv& z) { z.settings.NetRole = -1; }, " Mode is set to  SLAVE   "},
      {[](Zorv& z) {
         z.settings.NetRole = 1;
         z.gps.nmea_log_open = true;
       },
       " Mode is set to  NMEA LOG"},
      {[](Zorv& z) { z.settings.SpaceFormat = kOn; }, " Mode is set to  SPACE   "},
      {[](Zorv& z) {
         z.settings.SpaceFormat = kOn;
         z.transmit.DigiSuccess = true;
       },
       " Mode is set to  SUCCESS "},
      {[](Zorv& z) { z.settings.SpaceFormat = z.settings.AutoSpace = kOn; },
       " Mode is set to  AUTO!   "},
      {[](Zorv& z) {
         z.settings.GridInToFormat = kOn;
         z.settings.AltNetAddress = "ALTNET";
       },
       " Mode is set to  ALTNET"},
      {[](Zorv& z) {
         z.settings.MscatterFormat = z.settings.DxMode = kOn;
         z.transmit.mscatter_sector = 2;
         // The meteor scatter text replaces the whole field, even with DxMode on. Its Secs 17
         // comes from the seconds of the start time given to TestStation below.
         z.transmit.mscatter_duty = 50;
       },
       "MScat Sectr 2 50% Secs 17"},
  };
  for (const Case& c : cases) {
    TestStation st("2026-01-12 12:34:17");
    c.set(st.z);
    EXPECT_EQ(mode_field(st.z), c.field);
    draw_timer_row(st.z);
    // Both sides are trimmed because the screen row is padded to 80 columns, while a text such as
    // ALTNET comes without padding.
    EXPECT_EQ(text::rtrim(st.row(2).substr(53)), text::rtrim(c.field));
  }
}

TEST(ChannelLoad, TwoSecondsOfChannelPerLineOverTheTimeSinceTheLastMeasurement) {
  struct Case {
    int lines;
    float seconds;
    int load;
    int colour;  // of the box on row B; 0: nothing shown
  };
  // Load is lines * 2 / seconds: 8 lines in 20 s are 16 s of traffic, or 80%. A load of 30 shows
  // no box, while 40 does. 100 lines in 600 s would be 33%, but a gap that long counts as no
  // measurement and gives 0.
  const Case cases[] = {
      {8, 20, 80, 14}, {3, 20, 30, 0},   {4, 20, 40, 10},  {10, 20, 100, 12},
      {7, 20, 70, 14}, {100, 600, 0, 0}, {100, 900, 0, 0},
  };
  for (const Case& c : cases) {
    TestStation st;
    st.z.frame.channel_time = st.platform->clock().timer();
    st.platform->clock().advance(c.seconds);
    st.z.frame.channel_lines = c.lines;
    EXPECT_EQ(measure_channel_load(st.z), c.load) << c.lines << " in " << c.seconds;
    int b = st.bottom(), h = st.screen().cell_height();
    std::string shown = text::rtrim(st.row(b).substr(55));
    if (c.colour) {
      EXPECT_EQ(shown, " Channel Load is at " + std::to_string(c.load) + "%");
      EXPECT_EQ(st.screen().point(440, (b - 1) * h), c.colour);
    } else {
      EXPECT_EQ(shown, "");
      EXPECT_EQ(st.screen().point(440, (b - 1) * h), 0);
    }
    // The count and start time are reset even when no box is shown, so the next measurement starts
    // afresh.
    EXPECT_EQ(st.z.frame.channel_lines, 0);
    EXPECT_EQ(st.z.frame.channel_time, st.platform->clock().timer());
  }
}

}  // namespace
}  // namespace zorv
