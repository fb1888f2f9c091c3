/*
 * Follows an error from the failing statement to what the station does next. guarded runs a
 * statement, passes a failure to handle_error and acts on the Resume it gets back: run the
 * statement again, go on after it, or throw ResumeMainLoop or EndProgram. The handler takes the
 * file name, the progress text and the open channels from the station's errors, so the tests fill
 * those in first. Errors that bring up the general report wait for an answer, so its keys must be
 * typed before the call.
 */
#include "station/core/error_recovery.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "test_station.hpp"

namespace zorv {
namespace {

using testing::TestStation;

// What the handler printed from row 1, column 52 on (a long message runs on into row 2).
std::string top_message(TestStation& st) {
  // Row 1 has 29 columns left from column 52 on. The 37 characters of the message for error 76
  // therefore break inside a word, and joining the two trimmed rows makes it whole again.
  return text::rtrim(st.row(1).substr(51)) + text::rtrim(st.row(2));
}

TEST(ErrorHandler, NumberedErrorsPrintTheirMessageAndResumeAsTheyShould) {
  struct Case {
    int number;
    const char* shown;
    Resume resume;
  };
  const Case cases[] = {
      {57, "I/O-glitch-", Resume::Retry},
      {69, "Comm-buffer-overflow", Resume::Next},
      {24, "*DEVICE FAULT*", Resume::Next},
      {27, "*DEVICE FAULT*", Resume::Next},
      {53, "\\MAPS\\BALT.MAP-NotFound", Resume::Next},
      {52, "\\MAPS\\BALT.MAP-Bad#", Resume::Next},
      {64, "\\MAPS\\BALT.MAP-BadName", Resume::Next},
      {62, "", Resume::Next},
      {76, "ERROR! Check your ZORV SUBDIRECTORIES", Resume::Next},
  };
  for (const Case& c : cases) {
    TestStation st;
    // Set for each case, though only 52, 53 and 64 show it.
    st.z.errors.file_name = "\\MAPS\\BALT.MAP";
    EXPECT_EQ(handle_error(st.z, c.number, 0), c.resume) << c.number;
    EXPECT_EQ(text::trim(top_message(st)), c.shown) << c.number;
    // The number is kept even when nothing is printed, as for 62, so the code after the failed
    // statement can still test for it.
    EXPECT_EQ(st.z.errors.error_state, c.number);
    EXPECT_EQ(st.row(13), std::string(80, ' ')) << "no report box for " << c.number;
  }
}

TEST(ErrorHandler, BufferOverflowIsQuietWithAGpsAndEndsTheCommTerminalText) {
  TestStation st;
  st.z.settings.GpsPresent = kOn;
  // This progress text is cleared by the overflow, while another one, as set further down, is left
  // alone.
  st.z.errors.progress = "TNCcomms";
  EXPECT_EQ(handle_error(st.z, 69, 0), Resume::Next);
  EXPECT_EQ(top_message(st), "");
  EXPECT_EQ(st.z.errors.progress, "");
  st.z.errors.progress = "in PltLines";
  handle_error(st.z, 69, 0);
  EXPECT_EQ(st.z.errors.progress, "in PltLines");
}

TEST(ErrorHandler, FileErrorsCloseTheInputAndReplayFiles) {
  TestStation st;
  int closed3 = 0, closed4 = 0, closed5 = 0;
  {
    // Each ChannelUse ties a channel number to the action that closes it, for as long as the
    // object lives. Leaving the block gives the number back without running that action, which is
    // why closed4 is still 0 afterwards.
    ChannelUse in(st.z.errors, 3, [&] { ++closed3; });
    ChannelUse out(st.z.errors, 4, [&] { ++closed4; });
    ChannelUse replay(st.z.errors, 5, [&] { ++closed5; });
    handle_error(st.z, 53, 0);
    handle_error(st.z, 53, 0);  // a file is closed once only
  }
  EXPECT_EQ(closed3, 1);
  EXPECT_EQ(closed4, 0);
  EXPECT_EQ(closed5, 1);
  handle_error(st.z, 64, 0);  // the channels were given back: nothing left to close
  EXPECT_EQ(closed3, 1);
}

TEST(GeneralReport, ShowsTheDiagnosticsAndEnterResumesTheMainLoop) {
  TestStation st;
  st.z.lookups.CurStatus = 3;
  st.z.lookups.CurStation = 12;
  st.z.errors.current_line = "N3XYZ>APRS:junk";
  st.z.errors.work_text = "KILL";
  st.z.errors.progress = "in PltLines";
  int closed = 0;
  // The general report closes channel 4 as well, which the file errors above leave open.
  ChannelUse out(st.z.errors, 4, [&] { ++closed; });
  st.type("{Enter}");
  EXPECT_EQ(handle_error(st.z, 9, 0), Resume::MainLoop);
  // Resuming at the main loop clears the error, unlike the numbered errors, which leave their
  // number set.
  EXPECT_EQ(st.z.errors.error_state, 0);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(text::rtrim(st.row(2)), "***");
  EXPECT_EQ(text::rtrim(st.row(13)), "LM,PM: 3       12");
  EXPECT_EQ(text::rtrim(st.row(14)), "A$:N3XYZ>APRS:junk");
  EXPECT_EQ(text::rtrim(st.row(15)), "C$:KILL");
  EXPECT_EQ(text::rtrim(st.row(16)), "ES$in PltLines");
  EXPECT_EQ(text::rtrim(st.row(17)), "OOOPS! ERR number 9  Hit ENTER to resume or Q to Quit");
  // The red box from 11 to 18 character heights.
  EXPECT_EQ(st.screen().point(0, 11 * 14), 12);
  // At 14 pixels to a text row, the top edge lies at 11 * 14 = 154 and the bottom edge at 18 * 14
  // = 252.
  EXPECT_EQ(st.screen().point(320, 18 * 14), 12);
}

TEST(GeneralReport, AnyAnswerEndsTheStationAndSyntaxErrorsSaySo) {
  TestStation st;
  st.type("q{Enter}");
  EXPECT_EQ(handle_error(st.z, 2, 0), Resume::End);
  EXPECT_EQ(st.row(1).substr(51, 12), "SYNTAX-error");
  EXPECT_EQ(text::rtrim(st.row(17)), "OOOPS! ERR number 2  Hit ENTER to resume or Q to Quit");

  TestStation oom;
  oom.type("{Enter}");
  // Error 7 uses row 13 for its advice on memory, where error 9 showed CurStatus and CurStation.
  EXPECT_EQ(handle_error(oom.z, 7, 0), Resume::MainLoop);
  EXPECT_EQ(text::rtrim(oom.row(13)), "OUT OF MEMORY!  TRY ELIMINATING SOME TSR's...");
}

TEST(StartUpHandlers, EachTakesARefusalOfItsProbeAndPassesTheRestOn) {
  struct Case {
    ErrorHandler handler;
    bool (*effect)(const Zorv&);
  };
  const Case cases[] = {
      {ErrorHandler::Mode350Refused,
       [](const Zorv& z) { return z.display.mode == platform::ScreenMode::Ega200; }},
      {ErrorHandler::Mode200Refused,
       [](const Zorv& z) { return z.display.mode == platform::ScreenMode::Mono200; }},
      {ErrorHandler::RowsRefused, [](const Zorv& z) { return z.settings.TextRows == 25; }},
      {ErrorHandler::PageRefused, [](const Zorv& z) { return !z.display.two_pages; }},
  };
  for (const Case& c : cases) {
    TestStation st;
    // With 25 rows from the start, the fallback of RowsRefused could not be seen.
    st.z.settings.TextRows = 43;
    st.z.errors.handler = c.handler;
    // The effect must be absent beforehand, or the check after the call would prove nothing.
    EXPECT_FALSE(c.effect(st.z));
    EXPECT_EQ(handle_error(st.z, 5, 0), Resume::Next);
    EXPECT_TRUE(c.effect(st.z));
    EXPECT_EQ(top_message(st), "") << "a refused probe is silent";
    st.z.errors.file_name = "X";
    // Error 53 is no refusal of a probe, so it gets its ordinary message even though a start-up
    // handler was chosen.
    EXPECT_EQ(handle_error(st.z, 53, 0), Resume::Next);
    EXPECT_EQ(text::trim(top_message(st)), "X-NotFound");
  }
}

TEST(Guarded, RetriesADeviceErrorABoundedNumberOfTimes) {
  struct Case {
    int failures;  // how often the statement fails before it works
    int runs;
    const char* shown;
  };
  // The first run is not a retry, so the statement runs at most kDeviceRetries + 1 times. If the
  // last of those works, only the glitch message has been shown; if it fails too, the device fault
  // replaces it.
  const Case cases[] = {
      {0, 1, ""},
      {2, 3, "I/O-glitch-"},
      {kDeviceRetries, kDeviceRetries + 1, "I/O-glitch-"},
      // An unplugged device: after the retries it is a device fault and the station goes on.
      {1000, kDeviceRetries + 1, "*DEVICE FAULT*"},
  };
  for (const Case& c : cases) {
    TestStation st;
    int runs = 0;
    guarded(st.z, [&] {
      // The count goes up before the throw, so failed runs are counted too: with 2 failures, runs
      // 1 and 2 throw and run 3 works.
      if (runs++ < c.failures) throw platform::BasicError{57};
    });
    EXPECT_EQ(runs, c.runs) << c.failures;
    EXPECT_EQ(text::trim(top_message(st)), c.shown) << c.failures;
  }
}

TEST(Guarded, ResumesAfterTheStatementOrLeavesForTheLoopTopOrTheEnd) {
  TestStation st;
  int after = 0;
  guarded(st.z, [&] { throw platform::BasicError{53}; });
  ++after;
  EXPECT_EQ(after, 1);
  EXPECT_EQ(st.z.errors.error_state, 53);

  st.type("{Enter}");
  EXPECT_THROW(guarded(st.z, [] { throw std::runtime_error("table index out of range"); }),
               ResumeMainLoop);
  // An exception that carries no error number is reported as 51 and goes through the general
  // report, so it too needs the Enter typed above.
  EXPECT_NE(text::rtrim(st.row(17)).find("ERR number 51"), std::string::npos);

  st.type("Q{Enter}");
  EXPECT_THROW(guarded(st.z, [] { throw platform::BasicError{11}; }), EndProgram);
  // Leaving for the loop top passes through every guard on the way.
  EXPECT_THROW(guarded(st.z, [&] { guarded(st.z, [] { throw ResumeMainLoop{}; }); }),
               ResumeMainLoop);
}

}  // namespace
}  // namespace zorv
