/*
 * Plays the first-run questions with scripted keys and checks both what was asked and the settings
 * left behind. answer dumps the screen just before it types each reply, then reads the questions
 * back from those dumps. Replies are matched to questions by position alone, and earlier replies
 * decide which questions follow, so a question added or dropped shifts the replies after it.
 */
#include "station/core/first_run.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "test_station.hpp"

namespace zorv {
namespace {

namespace fs = std::filesystem;
using testing::TestStation;

// Runs the questions on answers given one per element ("" is Enter alone) and returns the
// question each answer was given to, as row B-2 showed it.
std::vector<std::string> answer(TestStation& st, const std::vector<std::string>& answers) {
  fs::path dir = st.dir / "questions";
  fs::create_directories(dir);
  std::string script;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    // The dump comes before the reply, while the question still stands on the screen. A reply of 3
    // at index 1 becomes a text command for file 1, then 3 and Enter.
    script += "{text " + (dir / std::to_string(i)).string() + "}" + answers[i] + "{Enter}";
  }
  st.type(script);
  first_run_questions(st.z);
  std::vector<std::string> asked;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    std::ifstream f(dir / std::to_string(i));
    std::string row;
    // Reads on until row holds screen row B-2, the 23rd line of a 25-row screen. If a question was
    // never reached its dump does not exist and row stays empty, so the result has one entry for
    // each reply in any case.
    for (int r = 1; r <= st.bottom() - 2 && std::getline(f, row);) ++r;
    // The last question mark followed by a blank ends the question. Searching from the right keeps
    // the earlier one in "be used?  Which one?".
    asked.push_back(row.substr(0, row.rfind("? ")));
  }
  return asked;
}

TEST(FirstRun, EnterToEveryQuestion) {
  TestStation st("2026-01-12 12:34:00");
  auto asked = answer(st, {"", "", "", "", "", "", "", "", ""});
  const std::vector<std::string> questions = {
      " Enter your radio CALLSIGN",
      " Enter TNC COM port (1,2,3,4 or None) [1]",
      " TNC baud rate (4800)",
      " Band HF or VHF (VHF)",
      " Type of TNC (AEA, PICO or TAPR)",
      " Dual band KAM (K),  AEA PK-900/2232 (A) or Neither [N]",
      " PC clock in (Z)ulu or (L)ocal? (L)",
      " Enter Time Zone (-5 if EST, -8 if PST etc)",
      " Will your other COMM port be used?  Which one? (1,2,3,4 or None) [N]",
  };
  EXPECT_EQ(asked, questions);
  EXPECT_TRUE(st.platform->script_done()) << "one more question than expected";
  const Settings& s = st.z.settings;
  // The call is held padded to nine characters.
  EXPECT_EQ(s.MyCall, "NOCALL   ");
  EXPECT_EQ(s.TncPresent, kOn);
  EXPECT_EQ(s.TncPortName, "COM1:");
  EXPECT_EQ(s.TncBaud, "4800");
  EXPECT_EQ(s.HfMode, kOff);
  EXPECT_EQ(s.UnprotoPath, " VIA RELAY,WIDE");
  EXPECT_EQ(s.TncType, 0);
  EXPECT_EQ(s.DualBandTnc, 0);
  EXPECT_EQ(s.ClockIsUtc, kOff);
  EXPECT_EQ(s.TimeZone, 0);  // the zone question's empty answer
  EXPECT_EQ(s.AuxPortName, "NONE");
  // The 12th at 12:34 gives the stamp 121234, which appears twice in the record.
  EXPECT_EQ(st.z.own.station.trimmed(), "NOCALL    121234 @121234/0000.00N/00000.00W/NewUser-786-");
  EXPECT_EQ(st.z.own.status.trimmed(), "NOCALL    121234 >121234/Startup.");
  EXPECT_EQ(s.ViewLat, 0);
  EXPECT_EQ(s.ViewLon, 0);
  EXPECT_EQ(s.ViewRange, 8192);
  EXPECT_TRUE(st.z.start.first_run_hint);
  EXPECT_EQ(st.z.frame.CurrentPage, "MAP");
}

TEST(FirstRun, PortsSharingAnInterruptSkipTheDeviceQuestions) {
  TestStation st;
  // The TNC on COM3 and the other port on COM1 conflict, so the dialogue ends after the port
  // question. The G and the last Enter would answer device questions and must be left unread.
  auto asked = answer(st, {"n0cal", "3", "", "", "", "", "", "", "1", "G", ""});
  ASSERT_GE(asked.size(), 9u);
  EXPECT_EQ(asked[8], " Will your other COMM port be used?  Which one? (1,2,3,4 or None) [N]");
  EXPECT_FALSE(st.platform->script_done()) << "a device question was asked";
  EXPECT_EQ(st.z.settings.TncPortName, "COM3:");
  EXPECT_EQ(st.z.settings.AuxPortName, "COM1:");
  EXPECT_EQ(st.z.settings.GpsPresent, kOff);
}

TEST(FirstRun, PortConflictRule) {
  struct Case {
    int aux, tnc;
    bool conflict;
  };
  // Two ports conflict when they are the same or two apart: on a PC, COM1 and COM3 by custom share
  // one interrupt line, and COM2 and COM4 another. The order of the two does not matter.
  const Case cases[] = {{1, 1, true},  {3, 1, true},  {4, 2, true},  {1, 3, true},  {2, 4, true},
                        {2, 1, false}, {1, 2, false}, {3, 2, false}, {4, 1, false}, {1, 0, false}};
  for (const Case& c : cases) EXPECT_EQ(ports_conflict(c.aux, c.tnc), c.conflict) << c.aux << c.tnc;
}

TEST(FirstRun, DevicesOnTheSecondPort) {
  struct Case {
    std::vector<std::string> answers;  // from the TNC port question on
    std::vector<std::string> device_questions;
    void (*check)(const Zorv&);
  };
  // The replies choose the device by its first letters or by the whole word, in either case. The
  // last case gives an unknown device: it is not asked for again, and the second port goes back to
  // NONE although 2 was chosen.
  const Case cases[] = {
      {{"1", "", "", "", "", "", "", "2", "w", "100", "d", "y", "", "", ""},
       {" Type of device on COM2: (Wx, Df, Gps, Loran)",
        " RainGuage in 100ths, 10ths or none (100,10, or 0)", " Davis or Ultimeter [U]",
        " With Barometer(Y/N) [N]", "  Enter device baudrate (2400)",
        " Enter desired GPS/LORAN/WX/DF screen refresh period in secs ( 15) ",
        " Enter transmit period for your GPS/WX/DF packet in secs ( 540) "},
       [](const Zorv& z) {
         EXPECT_EQ(z.settings.WxStation, -4);
         EXPECT_EQ(z.settings.RainGaugeScale, 100);
         EXPECT_EQ(z.settings.AuxBaud, "2400");
         // Enter alone takes the value offered in brackets, here 15 and then 540.
         EXPECT_EQ(z.settings.DevicePeriod, 15);
         EXPECT_EQ(z.settings.PositRate, 540);
       }},
      {{"2", "", "", "", "", "", "", "1", "Df", "D", "", "0", "5"},
       {" Type of device on COM1: (Wx, Df, Gps, Loran)",
        " Doppler Systems (D), DFjr (J), or PELDF [N]", "  Enter device baudrate (300)",
        " Enter desired GPS/LORAN/WX/DF screen refresh period in secs ( 10) ",
        " Enter transmit period for your GPS/WX/DF packet in secs ( 20) "},
       [](const Zorv& z) {
         EXPECT_EQ(z.settings.DfUnit, 99);
         EXPECT_EQ(z.settings.AuxBaud, "300");
         EXPECT_EQ(z.settings.DevicePeriod, 1);  // at least 1 with a DF unit
         EXPECT_EQ(z.settings.PositRate, 10);    // at least 10
         // A quarter of the PositRate of 10 that is held, not of the 5 that was typed.
         EXPECT_EQ(z.transmit.PositInterval, 2.5f);
       }},
      {{"1", "", "", "", "", "", "", "2", "loran", "9600", "", ""},
       {" Type of device on COM2: (Wx, Df, Gps, Loran)", "  Enter device baudrate (4800)",
        " Enter desired GPS/LORAN/WX/DF screen refresh period in secs ( 30) ",
        " Enter transmit period for your GPS/WX/DF packet in secs ( 180) "},
       [](const Zorv& z) {
         EXPECT_EQ(z.settings.GpsPresent, kOn);
         // The typed rate wins over the 4800 that was offered.
         EXPECT_EQ(z.settings.AuxBaud, "9600");
         EXPECT_EQ(z.settings.PositRate, 180);
       }},
      {{"1", "", "", "", "", "", "", "2", "x"},
       {" Type of device on COM2: (Wx, Df, Gps, Loran)"},
       [](const Zorv& z) { EXPECT_EQ(z.settings.AuxPortName, "NONE"); }},
  };
  for (const Case& c : cases) {
    TestStation st;
    std::vector<std::string> answers = {"K3ABC"};
    answers.insert(answers.end(), c.answers.begin(), c.answers.end());
    auto asked = answer(st, answers);
    // The call and the eight questions after it fill asked[0] to asked[8], so the device questions
    // start at index 9. The reply at that place is c.answers[8], the device type, because the call
    // is not part of c.answers.
    std::vector<std::string> device(asked.begin() + 9, asked.end());
    EXPECT_EQ(device, c.device_questions) << c.answers[8];
    EXPECT_TRUE(st.platform->script_done()) << c.answers[8];
    c.check(st.z);
  }
}

TEST(FirstRun, NoTncHfBandsAndTheClock) {
  TestStation none;
  auto asked = answer(none, {"k3abc", "none", "z", "-8", ""});
  // Without a TNC the questions on baud rate, band, TNC type and dual band are left out, so the
  // clock question comes third.
  EXPECT_EQ(asked[2], " PC clock in (Z)ulu or (L)ocal? (L)");
  EXPECT_EQ(none.z.settings.TncPresent, kOff);
  EXPECT_EQ(none.z.settings.TncPortName, "NONE");
  EXPECT_EQ(none.z.settings.XmtEnabled, kOff);
  EXPECT_EQ(none.z.settings.ClockIsUtc, kOn);
  EXPECT_EQ(none.z.settings.TimeZone, -8);

  TestStation hf;
  answer(hf, {"k3abc", "2", "1200", "hf", "aea", "k", "l", "15", ""});
  const Settings& s = hf.z.settings;
  EXPECT_EQ(s.TncBaud, "1200");
  EXPECT_EQ(s.HfMode, kOn);
  // HF leaves the path empty, where VHF puts in RELAY,WIDE.
  EXPECT_EQ(s.UnprotoPath, "");
  EXPECT_EQ(s.TncType, -1);
  EXPECT_EQ(s.DualBandTnc, 1);
  EXPECT_EQ(s.ClockIsUtc, kOff);
  // The refused 15 ends as -5, not as the 0 that Enter alone gives.
  EXPECT_EQ(s.TimeZone, -5) << "a zone outside -12..12 is not taken";
}

}  // namespace
}  // namespace zorv
