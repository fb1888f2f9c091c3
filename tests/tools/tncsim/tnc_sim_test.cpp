/*
 * Drives a simulated TNC by hand: input() takes typed bytes, run() releases what the clock has
 * made due, take_output() hands over and clears what was printed, and next_due() tells when run()
 * is wanted next. Time comes from a ManualClock, so a test has to advance it and then call run()
 * to hear a later line. A new Tnc starts in converse mode, where a typed line goes out as a frame;
 * Ctrl-C leads to command mode, K or CONVERSE back. Feed lines are held while command mode lasts.
 */
#include "tools/tncsim/tnc_sim.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace zorv::tncsim {
namespace {

using platform::ManualClock;

// Binary mode keeps line ends as written; a file that cannot be opened gives an empty string.
std::string slurp(const std::string& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// The rate is in lines per minute: paced(30) puts lines without a delay of their own 2 s apart.
TncOptions paced(double rate, bool loop = false) {
  TncOptions o;
  o.rate = rate;
  o.loop = loop;
  return o;
}

// The echo call is the digipeater shown in a frame heard back: "WIDE1" turns the path RELAY,WIDE
// into WIDE1*.
TncOptions logged(const std::string& log, const std::string& echo = "") {
  TncOptions o;
  o.log = log;
  o.echo = echo;
  return o;
}

// The TNC's answer to some input: everything it prints at once.
std::string answer(Tnc& tnc, std::string_view input) {
  // Without run() in between, feed lines and heard-back frames that are due stay out of the
  // answer.
  tnc.input(input);
  return tnc.take_output();
}

// A TNC in command mode with echo and line feeds off, so that answers are easy to read.
void quiet_command_mode(Tnc& tnc) {
  // Ctrl-C has to come first: in converse mode the two commands would be sent as text.
  tnc.input(
      "\x03"
      "ECHO OFF\r"
      "AUTOLF OFF\r");
  tnc.take_output();
}

TEST(TncFeed, LinesMayCarryTheirOwnDelay) {
  auto feed = parse_feed(
      "# a comment\r\n"
      "+2.5 N0ABC>APRS,WIDE*:!3900.00N/07600.00W>\r\n"
      "\r\n"
      "W3XYZ>ZORV:>status text\n"
      "+x not a delay\n"
      "+3\n"
      "+0 K3ZZZ>ZORV: +4 in the text");
  // The comment and the blank line vanish. A delay needs a number and a text after it, so "+x ..."
  // and "+3" stay whole as text. A negative delay means the line has none of its own, which
  // differs from "+0", due at once.
  ASSERT_EQ(feed.size(), 5u);
  EXPECT_DOUBLE_EQ(feed[0].delay, 2.5);
  EXPECT_EQ(feed[0].text, "N0ABC>APRS,WIDE*:!3900.00N/07600.00W>");
  EXPECT_LT(feed[1].delay, 0);
  EXPECT_EQ(feed[1].text, "W3XYZ>ZORV:>status text");
  EXPECT_EQ(feed[2].text, "+x not a delay");
  EXPECT_EQ(feed[3].text, "+3");
  EXPECT_DOUBLE_EQ(feed[4].delay, 0);
  EXPECT_EQ(feed[4].text, "K3ZZZ>ZORV: +4 in the text");
}

TEST(TncFeed, LinesComeAtTheirTimesAndTheRateSpacesTheRest) {
  ManualClock clock;
  double t0 = clock.now();
  Tnc tnc(clock, parse_feed("+0 ONE>ZORV:1\nTWO>ZORV:2\n+5 THREE>ZORV:3\n"), paced(30));
  struct Step {
    double at;
    std::string printed;
  } steps[] = {
      {0, "ONE>ZORV:1\r\n"},   {1.9, ""}, {2, "TWO>ZORV:2\r\n"}, {6.9, ""},
      {7, "THREE>ZORV:3\r\n"}, {100, ""},
  };
  for (const Step& s : steps) {
    // The steps give times from the start, but advance() takes a difference. TWO follows ONE by 60
    // / 30 = 2 s, and THREE its own 5 s later, at 7.
    clock.advance(t0 + s.at - clock.now());
    tnc.run();
    EXPECT_EQ(tnc.take_output(), s.printed) << "at " << s.at;
  }
  // With the feed played out and no loop, nothing is due ever again.
  EXPECT_TRUE(std::isinf(tnc.next_due()));
}

TEST(TncFeed, ALoopStartsAgainAndAFeedWithoutPausesStillKeepsToTheRate) {
  ManualClock clock;
  double t0 = clock.now();
  Tnc tnc(clock, parse_feed("+1 A>ZORV:a\n+1 B>ZORV:b\n"), paced(20, true));
  clock.advance(4.5);
  // A single run() catches up on all that is overdue: a pass lasts 2 s, so lines fell due at 1, 2,
  // 3 and 4 s.
  tnc.run();
  EXPECT_EQ(tnc.take_output(), "A>ZORV:a\r\nB>ZORV:b\r\nA>ZORV:a\r\nB>ZORV:b\r\n");
  EXPECT_DOUBLE_EQ(tnc.next_due(), t0 + 5);

  Tnc burst(clock, parse_feed("+0 A>ZORV:a\n+0 B>ZORV:b\n"), paced(20, true));
  burst.run();
  EXPECT_EQ(burst.take_output(), "A>ZORV:a\r\nB>ZORV:b\r\n");
  // A pass of "+0" lines takes no time, so the next pass waits one rate interval, 60 / 20 = 3 s,
  // instead of being due at once without end.
  EXPECT_DOUBLE_EQ(burst.next_due(), clock.now() + 3);
}

TEST(TncCommands, EachCommandIsAnsweredAndAFreshPromptFollows) {
  ManualClock clock;
  Tnc tnc(clock, {}, {});
  EXPECT_EQ(answer(tnc, "\x03"), "\r\ncmd:");
  EXPECT_FALSE(tnc.converse());
  // With ECHO on the line comes back first, with AUTOLF on every line ends in CR LF.
  EXPECT_EQ(answer(tnc, "ECHO OFF\r"), "ECHO OFF\r\nECHO was ON\r\ncmd:");
  // The setting takes effect before its own answer is printed, which therefore already ends in a
  // bare CR.
  EXPECT_EQ(answer(tnc, "AUTOLF OFF\r"), "AUTOLF was ON\rcmd:");
  struct Case {
    const char* input;
    const char* output;
  } cases[] = {
      {"MYCALL N0CALL-7\r", "MYCALL was NOCALL\rcmd:"},
      {"my\r", "MYCALL N0CALL-7\rcmd:"},
      {"UN ZORV VIA RELAY,WIDE\r", "UNPROTO was CQ\rcmd:"},
      {"UN\r", "UNPROTO ZORV VIA RELAY,WIDE\rcmd:"},
      {"u spcl v wide2-2\r", "UNPROTO was ZORV VIA RELAY,WIDE\rcmd:"},
      {"UNPROTO\r", "UNPROTO SPCL VIA WIDE2-2\rcmd:"},
      {"UN ZORV\r", "UNPROTO was SPCL VIA WIDE2-2\rcmd:"},
      {"UN\r", "UNPROTO ZORV\rcmd:"},
      {"MYA ECHO\r", "MYALIAS was \rcmd:"},
      {"myalias\r", "MYALIAS ECHO\rcmd:"},
      {"B E 120\r", "BEACON was EVERY 0\rcmd:"},
      {"BEACON\r", "BEACON EVERY 120\rcmd:"},
      {"B sometimes\r", "EH?\rcmd:"},
      {"BT !3900.00N/07600.00W>Mixed Case\r", "BTEXT was \rcmd:"},
      {"BT\r", "BTEXT !3900.00N/07600.00W>Mixed Case\rcmd:"},
      {"ECHO maybe\r", "EH?\rcmd:"},
      {"FLOW off\r", "FLOW was ON\rcmd:"},
      {"MCON OFF\r", "MCON was OFF\rcmd:"},
      {"MCOM on\r", "MCOM was OFF\rcmd:"},
      {"HB 300\r", "HBAUD was 1200\rcmd:"},
      {"VHF off\r", "VHF was ON\rcmd:"},
      {"MAX 1\r", "MAXFRAME was 4\rcmd:"},
      {"AX25 off\r", "AX25L2V2 was ON\rcmd:"},
      {"FULL ON\r", "FULLDUP was OFF\rcmd:"},
      {"HEADERLN OFF\r", "cmd:"},
      {"~a\r", "cmd:"},
      {"|A\r", "cmd:"},
      {"D\r", "cmd:"},
      {"\r", "cmd:"},
      {"\x03", "\rcmd:"},
      {"conv\r", ""},
  };
  // All cases run on one Tnc and depend on their order: each "was" shows what an earlier case left
  // behind. A bad argument gets EH?, while an unknown command gets just the prompt.
  for (const Case& c : cases) EXPECT_EQ(answer(tnc, c.input), c.output) << c.input;
  EXPECT_TRUE(tnc.converse());
  EXPECT_EQ(tnc.parameter("FLOW"), "OFF");
}

TEST(TncCommands, KAndAbbreviationsReturnToConverseMode) {
  ManualClock clock;
  for (const char* conv : {"K\r", "CONV\r", "conVERS\r", "CONVERSE\r"}) {
    Tnc tnc(clock, {}, {});
    quiet_command_mode(tnc);
    EXPECT_EQ(answer(tnc, conv), "") << conv;
    EXPECT_TRUE(tnc.converse()) << conv;
  }
  Tnc tnc(clock, {}, {});
  quiet_command_mode(tnc);
  EXPECT_EQ(answer(tnc, "CON\r"), "cmd:");  // too short to be CONVERSE
  EXPECT_FALSE(tnc.converse());
}

class TncTransmit : public ::testing::Test {
 protected:
  void TearDown() override { std::remove(log.c_str()); }
  // The process id in the name keeps test processes that run at the same time off each other's
  // log.
  std::string log = ::testing::TempDir() + "tnc_sim_test_" + std::to_string(getpid()) + ".log";
  ManualClock clock{"2026-01-12 12:00:00"};
};

TEST_F(TncTransmit, ConverseLinesAreFramesLoggedWithTimeAndPathAndHeardBackDigipeated) {
  Tnc tnc(clock, {}, logged(log, "WIDE1"));
  quiet_command_mode(tnc);
  tnc.input("MYCALL N0CALL\rUN ZORV VIA RELAY,WIDE\rK\r");
  clock.advance(5);
  // The answers to MYCALL and UN were not collected above, so they come out here. The second CR
  // ends an empty line, which sends nothing: the log below has one tx line.
  EXPECT_EQ(answer(tnc, "!3900.00N/07600.00W>hello, world\r\r"),
            "MYCALL was NOCALL\rcmd:"
            "UNPROTO was CQ\rcmd:");
  EXPECT_DOUBLE_EQ(tnc.next_due(), clock.now() + Tnc::kEchoDelay);
  clock.advance(Tnc::kEchoDelay);
  tnc.run();
  EXPECT_EQ(tnc.take_output(), "N0CALL>ZORV,WIDE1*:!3900.00N/07600.00W>hello, world\r");
  // The Tnc is still alive here, so the log lines must have reached the file as they were written.
  // The log shows the path as sent, not the digipeated one.
  EXPECT_EQ(slurp(log),
            "01-12-2026 12:00:00 cmd: ECHO OFF\n"
            "01-12-2026 12:00:00 cmd: AUTOLF OFF\n"
            "01-12-2026 12:00:00 cmd: MYCALL N0CALL\n"
            "01-12-2026 12:00:00 cmd: UN ZORV VIA RELAY,WIDE\n"
            "01-12-2026 12:00:00 cmd: K\n"
            "01-12-2026 12:00:05 tx: N0CALL>ZORV,RELAY,WIDE:!3900.00N/07600.00W>hello, world\n");
}

TEST_F(TncTransmit, EchoedTypingBackspacesAndOverlongLines) {
  Tnc tnc(clock, {}, logged(log));
  // A backspace wipes the character on the screen: back, blank, back.
  EXPECT_EQ(answer(tnc, "abx\bc\r"), "abx\b \bc\r\n");
  tnc.input(std::string(300, 'y') + "\r");
  std::string logged = slurp(log);
  EXPECT_NE(logged.find("tx: NOCALL>CQ:abc\n"), std::string::npos);
  EXPECT_NE(logged.find("tx: NOCALL>CQ:" + std::string(Tnc::kMaxLine, 'y') + "\n"),
            std::string::npos);
  // An overlong line is cut, not lost: the first kMaxLine characters go out as one frame, the rest
  // as a second when the CR comes.
  EXPECT_NE(logged.find("tx: NOCALL>CQ:" + std::string(300 - Tnc::kMaxLine, 'y') + "\n"),
            std::string::npos);
}

TEST(TncMonitor, LinesWaitInCommandModeAndKeepTheirSpacingAfterIt) {
  ManualClock clock;
  double t0 = clock.now();
  Tnc tnc(clock, parse_feed("A>ZORV:a\nB>ZORV:b\n"), paced(60));
  quiet_command_mode(tnc);
  clock.advance(5);
  tnc.run();
  EXPECT_EQ(tnc.take_output(), "");
  // Overdue lines do not count in command mode; a caller that sleeps until next_due() would
  // otherwise wake for nothing.
  EXPECT_TRUE(std::isinf(tnc.next_due()));
  EXPECT_EQ(answer(tnc, "K\r"), "");
  tnc.run();
  EXPECT_EQ(tnc.take_output(), "A>ZORV:a\r");
  // B was overdue too, but it follows A by the usual 60 / 60 = 1 s, so the backlog does not come
  // out in a burst.
  EXPECT_DOUBLE_EQ(tnc.next_due(), t0 + 6);

  Tnc silent(clock, parse_feed("+0 A>ZORV:a\n"), {});
  quiet_command_mode(silent);
  // With MONITOR OFF even converse mode prints no heard lines, though this one is due at once.
  silent.input("MONITOR OFF\rK\r");
  silent.take_output();
  silent.run();
  EXPECT_EQ(silent.take_output(), "");
}

}  // namespace
}  // namespace zorv::tncsim
