/*
 * Drives the path-setting, TNC check and digipeat check code against either a simulated TNC on a
 * pseudo-terminal or a bare line in memory. The simulator serves where commands must change the
 * TNC's state or be read back; the memory line serves where the bytes written, a prepared reply or
 * the time taken are enough. Tests that need a station build a fresh one per case, which also
 * resets the recorded hand-offs. Settings and send times are put in place first, then the function
 * under test runs, and the bytes sent, the stored paths and the screen rows are compared.
 */
#include "station/serial/tnc_path.hpp"

#include <gtest/gtest.h>

#include "station/serial/tnc_link.hpp"
#include "tnc_station.hpp"

namespace zorv {
namespace {

using testing::PtyTnc;
using testing::tnc_handoffs;
using testing::TncStation;

// The exchange for the standing path: Ctrl-C to reach command mode, the path command, then conv,
// without which later packet text would be taken as commands.
constexpr const char* kChange =
    "\x03"
    "UN ZORV VIA RELAY,WIDE\r"
    "conv\r";

// A forced change takes an alternate if one is drawn and otherwise the standing path from the
// settings; an unforced change takes WantedPath. The choice is compared with TncPath, what the TNC
// is believed to hold, and when the two are equal nothing is sent.
TEST(ChangePath, ProgramsTheWantedPathOnlyWhenItDiffers) {
  struct Case {
    const char* name;
    bool force;
    // Paths carry their own leading " VIA ", so they are appended straight to "UN ZORV". An empty
    // path leaves the bare command, which clears the digipeaters.
    std::string tnc_path, wanted, alternate;
    std::string sent, path_after;
    // True for every forced case, even when no alternate comes back or the path is already set.
    bool alternates_drawn;
  };
  const Case cases[] = {
      {"forced: the standing path", true, "", "", "", kChange, " VIA RELAY,WIDE", true},
      {"forced, already set", true, " VIA RELAY,WIDE", "", "", "", " VIA RELAY,WIDE", true},
      {"forced, an alternate drawn", true, "", "", " VIA WIDE,WIDE",
       "\x03"
       "UN ZORV VIA WIDE,WIDE\r"
       "conv\r",
       " VIA WIDE,WIDE", true},
      {"not forced: the wanted path", false, " VIA RELAY,WIDE", " VIA WIDE3-3", "",
       "\x03"
       "UN ZORV VIA WIDE3-3\r"
       "conv\r",
       " VIA WIDE3-3", false},
      {"not forced, no path at all", false, " VIA RELAY,WIDE", "", "",
       "\x03"
       "UN ZORV\r"
       "conv\r",
       "", false},
      {"not forced, already set", false, " VIA WIDE3-3", " VIA WIDE3-3", "", "", " VIA WIDE3-3",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TncStation st;
    PtyTnc tnc(*st.platform);
    st.connect(tnc);
    st.z.tnc.TncPath = c.tnc_path;
    st.z.tnc.WantedPath = c.wanted;
    // Set after the station is built, because the TncStation constructor resets the hand-offs.
    tnc_handoffs().alternate = c.alternate;
    change_path(st.z, c.force);
    EXPECT_EQ(tnc.received(), c.sent);
    EXPECT_EQ(st.z.tnc.TncPath, c.path_after);
    EXPECT_EQ(st.z.settings.UnprotoPath, " VIA RELAY,WIDE") << "the standing path stays";
    EXPECT_EQ(tnc_handoffs().calls.size() == 1, c.alternates_drawn);
    // With nothing sent, the simulator was never told the path in TncPath, so its own UNPROTO has
    // nothing to be compared with.
    if (!c.sent.empty()) {
      EXPECT_TRUE(tnc.tnc.converse());
      EXPECT_EQ("ZORV" + c.path_after, tnc.tnc.parameter("UNPROTO"));
    }
  }
}

// The wait is what remains of five seconds since LastTncSend: 2 seconds ago leaves 3. A checked
// packet has its send time moved ahead, so 14 seconds ago reads as 886 seconds in the future; that
// must give no wait instead of 891 seconds.
TEST(ChangePath, WaitsUntilFiveSecondsAfterTheLastSendButNeverLonger) {
  struct Case {
    const char* name;
    const char* clock;
    float ago;     // the last send, seconds before now
    bool checked;  // the digipeat check has moved it 900 seconds ahead
    double wait;
  };
  const Case cases[] = {
      {"sent 2 seconds ago", "2026-01-12 12:00:00", 2, false, 3},
      {"sent just now", "2026-01-12 12:00:00", 0, false, 5},
      {"sent 6 seconds ago", "2026-01-12 12:00:00", 6, false, 0},
      {"checked for a digipeat", "2026-01-12 12:00:00", 14, true, 0},
      {"sent 3 seconds ago, before midnight", "2026-01-13 00:00:01", 3, false, 2},
      {"checked before midnight", "2026-01-13 00:00:05", 20, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TncStation st(c.clock);
    auto line = st.memory_port();
    float last = st.timer() - c.ago;
    // The timer counts seconds of the day, so a send 3 seconds before 00:00:01 was stamped 1 - 3 +
    // 86400 = 86398.
    if (last < 0) last += 86400;
    // Added without a second wrap: the check seen at 00:00:05 gives 5 - 20 + 86400 + 900 = 87285,
    // a time later than any the day's timer reaches.
    if (c.checked) last += 900;
    st.z.tnc.LastTncSend = last;
    double start = st.now();
    change_path(st.z, true);
    // The exchange itself pauses 0.4 seconds and 0.005 per path character.
    double exchange = 0.4 + 0.005 * 15;
    // " VIA RELAY,WIDE" has 15 characters, so 0.475 seconds of exchange are taken off and only the
    // wait before it remains.
    EXPECT_NEAR(st.now() - start - exchange, c.wait, 0.02);
    EXPECT_EQ(line->from_port, kChange);
  }
}

// Notes what the top right of the screen shows while the station waits.
struct TopRightWatch : platform::WaitSource {
  // Registered for as long as it lives, so it must be declared after the station whose platform it
  // refers to and be destroyed before it.
  explicit TopRightWatch(platform::Platform& p) : p(p) { p.add_wait_source(*this); }
  ~TopRightWatch() override { p.remove_wait_source(*this); }
  // Leaves the wait set untouched, so watching adds no wake-up of its own.
  void prepare_wait(platform::WaitSet&) override {
    std::string now = p.screen.text_row(1).substr(59, 21);
    // Stores a text only when it differs from the last, which makes the list one of changes, not
    // of waits.
    if (seen.empty() || seen.back() != now) seen.push_back(now);
  }
  platform::Platform& p;
  std::vector<std::string> seen;
};

TEST(ChangePath, ShowsItsWaitThenRedrawsTheStatusLinesUnlessTheDisplayIsLocked) {
  for (Flag lock : {kOff, kOn}) {
    TncStation st;
    st.memory_port();
    st.z.settings.DisplayLock = lock;
    st.z.settings.UnprotoPath = " VIA RELAY";
    // One second since the last send leaves about four to wait, time in which the watch sees the
    // message.
    st.z.tnc.LastTncSend = st.timer() - 1;
    TopRightWatch watch(*st.platform);
    change_path(st.z, true);
    EXPECT_EQ(watch.seen.front(), "Pause, changing DIGI ");
    EXPECT_EQ(st.row(1).substr(59), std::string(21, ' '));
    // The lock holds back only the redraw of the status lines; the pause message above is blanked
    // in both cases.
    EXPECT_EQ(st.row(st.bottom() - 1).find("|VIA RELAY") != std::string::npos, lock == kOff);
  }
}

// The column is that of the V, counted from 1, and the result runs from the blank before it to the
// end in the reply's own case. After "UNPROTO " the range admits a name of 3 to 11 characters:
// ABCDEFGHIJK fills columns 9 to 19, so VIA starts at 21, and one letter more gives an empty path.
TEST(PathFromReply, TakesThePathWhenViaStartsAtColumns13To21) {
  struct Case {
    const char* reply;
    const char* path;
  };
  const Case cases[] = {
      {"UNPROTO ZORV VIA RELAY,WIDE", " VIA RELAY,WIDE"},  // VIA at 14
      {"UNPROTO CQ VIA WIDE", ""},                         // 12: too early
      {"UNPROTO APZ VIA WIDE", " VIA WIDE"},               // 13
      {"Unproto  ZORV via RELAY", " via RELAY"},           // any case
      {"UNPROTO ABCDEFGHIJK VIA X", " VIA X"},             // 21
      {"UNPROTO ABCDEFGHIJKL VIA X", ""},                  // 22
      {"UNPROTO ZORV", ""},
      {"VIA", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(path_from_reply(c.reply), c.path) << c.reply;
  }
}

// The answer is programmed into the TNC and then read back, and the text read back becomes both
// the setting and TncPath. The answer "none" clears the path, while Enter alone leaves the TNC's
// own.
TEST(SetPathInteractively, ReadsBackWhatTheTncHolds) {
  struct Case {
    const char* typed;
    const char* unproto_after;  // the TNC's UNPROTO setting afterwards
    const char* path_after;
  };
  const Case cases[] = {
      {"wide2-2,wide{Enter}", "ZORV VIA WIDE2-2,WIDE", " VIA WIDE2-2,WIDE"},
      {"none{Enter}", "ZORV", ""},
      {"{Enter}", "ZORV VIA RELAY,WIDE", " VIA RELAY,WIDE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TncStation st;
    PtyTnc tnc(*st.platform);
    st.connect(tnc);
    // The Ctrl-C stands in a literal of its own because a hex escape swallows every hex digit
    // after it, and the E of ECHO is one.
    tnc.tnc.input(
        "\x03"
        "ECHO OFF\rUN ZORV VIA RELAY,WIDE\rK\r");
    // Drops the replies to this preparation, which the station would otherwise read as answers to
    // its own commands.
    tnc.tnc.take_output();
    // Differs from what the TNC holds, so the case with Enter alone shows that the setting is
    // replaced by the path read back.
    st.z.settings.UnprotoPath = " VIA SOMETHING,ELSE";
    st.type(c.typed);
    set_path_interactively(st.z);
    EXPECT_TRUE(tnc.received().ends_with("conv\r"));
    EXPECT_EQ(tnc.tnc.parameter("UNPROTO"), c.unproto_after);
    EXPECT_EQ(st.z.settings.UnprotoPath, c.path_after);
    EXPECT_EQ(st.z.tnc.TncPath, c.path_after);
    EXPECT_TRUE(tnc.tnc.converse());
    EXPECT_NE(st.row(st.bottom() - 1).find(" Current digipeater path is VIA RELAY,WIDE"),
              std::string::npos)
        << "the path read back before the question";
    EXPECT_EQ(testing::tnc_handoffs().calls, (std::vector<std::string>{"menu line", "menu line"}));
  }
}

// The memory line never replies, so the typed text, upper-cased and given its " VIA ", becomes the
// setting.
TEST(SetPathInteractively, WithoutAnAnswerFromTheTncThePathTypedStands) {
  TncStation st;
  st.memory_port();
  st.type("wide3-3{Enter}");
  set_path_interactively(st.z);
  EXPECT_EQ(st.z.settings.UnprotoPath, " VIA WIDE3-3");
}

// The order matters: the pending command and the path must go out before conv, and the status text
// after it, since in command mode it would be read as a command.
TEST(TncCheck, RunsItsExchangeAndSendsTheStatus) {
  TncStation st;
  PtyTnc tnc(*st.platform);
  st.connect(tnc);
  tnc.tnc.input(
      "\x03"
      "ECHO OFF\rAUTOLF OFF\rK\r");
  tnc.tnc.take_output();
  st.z.settings.UnprotoPath = " VIA WIDE";
  // Sent once and then emptied, so the next check does not repeat it.
  st.z.tnc.PendingTncCommand = "BT /3900.00N/07600.00W-comment";
  tnc_check(st.z);
  EXPECT_EQ(tnc.received(),
            "\x03\r"
            "MYCALL N0CALL\r"
            "D\r"
            "BT /3900.00N/07600.00W-comment\r"
            "UN ZORV VIA WIDE\r"
            "conv\r"
            ">121200/Status text\r");
  EXPECT_EQ(st.row(1).substr(59, 20), std::string(20, ' ')) << "the TNC answered";
  EXPECT_EQ(st.z.tnc.PendingTncCommand, "");
  EXPECT_EQ(st.z.tnc.TncPath, " VIA WIDE");
  EXPECT_EQ(tnc.tnc.parameter("BTEXT"), "/3900.00N/07600.00W-comment");
  EXPECT_EQ(tnc.tnc.parameter("UNPROTO"), "ZORV VIA WIDE");
  EXPECT_TRUE(tnc.tnc.converse());
  EXPECT_EQ(testing::tnc_handoffs().status_frames,
            (std::vector<std::string>{">121200/Status text"}));
}

// No command is pending here, so nothing goes out between D and UN.
TEST(TncCheck, ATncThatNeverAnswersIsReportedAndTheExchangeGoesOn) {
  TncStation st;
  PtyTnc tnc(*st.platform);
  tnc.silent = true;
  st.connect(tnc);
  double start = st.now();
  tnc_check(st.z);
  EXPECT_EQ(st.row(1).substr(59, 20), " TNC not responding ");
  EXPECT_EQ(tnc.received(),
            "\x03\r"
            "MYCALL N0CALL\r"
            "D\r"
            "UN ZORV VIA RELAY,WIDE\r"
            "conv\r"
            ">121200/Status text\r");
  EXPECT_LT(st.now() - start, 5.0) << "every reply waits one second at most";
}

// The prompt must be the very end of the reply and in lower case; a trailing blank is enough to
// spoil it. Text before it is accepted in one case, but not the reply with a second carriage
// return before the prompt.
TEST(TncCheck, AnAnswerIsAReplyEndingInTheCommandPrompt) {
  struct Case {
    std::string reply;
    bool answered;
  };
  const Case cases[] = {
      {"\r\ncmd:", true},
      {"cmd:", true},
      {"^C echoed text cmd:", true},
      {"\rMONITOR ON\rcmd:", false},
      {"cmd: ", false},
      {"CMD:", false},
      {"", false},
      {"\r\r", false},
  };
  for (const Case& c : cases) {
    TncStation st;
    auto line = st.memory_port();
    // Placed on the line before the check starts, because nothing at the other end would produce
    // it.
    line->to_port = c.reply;
    tnc_check(st.z);
    EXPECT_EQ(st.row(1).substr(59, 20) == " TNC not responding ", !c.answered) << c.reply;
  }
}

TEST(TncCheck, LeavesTheCompactFormatsToTheirBeacon) {
  // Pointers to members, so that each format is switched on alone in a fresh station.
  for (auto set : {&Settings::SpaceFormat, &Settings::GridInToFormat}) {
    TncStation st;
    auto line = st.memory_port();
    st.z.settings.*set = kOn;
    tnc_check(st.z);
    EXPECT_EQ(line->from_port, "");
  }
}

// A warning needs a send at least some 13 seconds old with no own packet heard since: sent 14
// seconds ago and heard 100 ago warns, heard 10 ago does not. Gateway and short paths skip the
// check altogether, while meteor scatter marks the packet checked without a warning.
TEST(DigipeatCheck, WarnsOncePerPacketThatWasNotHeardBack) {
  struct Case {
    const char* name;
    std::function<void(TncStation&)> set;
    bool checked, warned;
  };
  auto sent = [](float ago, float heard_ago) {
    // Copies both ages, because the returned function runs later, in the loop, when the parameters
    // are gone.
    return [=](TncStation& st) {
      st.z.tnc.TncPath = " VIA RELAY,WIDE";
      st.z.tnc.LastTncSend = st.timer() - ago;
      st.z.tnc.OwnPacketHeard = st.timer() - heard_ago;
    };
  };
  const Case cases[] = {
      {"not heard", sent(14, 100), true, true},
      {"heard back", sent(14, 10), true, false},
      {"too soon", sent(12, 100), false, false},
      {"through a gateway",
       [&](TncStation& st) {
         sent(14, 100)(st);
         st.z.tnc.TncPath = " VIA GATE,WIDE";
       },
       false, false},
      {"short path",
       [&](TncStation& st) {
         sent(14, 100)(st);
         st.z.tnc.TncPath = " VIA W1";
       },
       false, false},
      {"meteor scatter",
       [&](TncStation& st) {
         sent(14, 100)(st);
         st.z.settings.MscatterFormat = kOn;
       },
       true, false},
      {"transmitting off",
       [&](TncStation& st) {
         sent(14, 100)(st);
         st.z.settings.XmtEnabled = kOff;
       },
       false, false},
  };
  const std::string warning = " ZORV did not see a DIGIpeat of your last packet...  ";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TncStation st;
    c.set(st);
    float before = st.z.tnc.LastTncSend;
    digipeat_check(st.z);
    // The 900 seconds are the mark of a checked packet: a send 14 seconds ago becomes one 886
    // seconds ahead, too recent to be checked again.
    EXPECT_FLOAT_EQ(st.z.tnc.LastTncSend, c.checked ? before + 900 : before);
    EXPECT_EQ(st.row(st.bottom()).starts_with(warning), c.warned);
    if (c.checked) {
      // Cleared so that the first warning cannot pass for a second one.
      st.platform->screen.cls();
      digipeat_check(st.z);
      EXPECT_EQ(st.row(st.bottom()), std::string(80, ' ')) << "once per packet";
    }
  }
}

}  // namespace
}  // namespace zorv
