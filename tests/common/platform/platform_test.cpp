/*
 * Covers the parts through which a program meets its keyboard, clock and command line.
 * parse_key_script turns a text into steps, and Platform feeds them in while the program waits for
 * input: a key goes to the keyboard, a pause uses up clock time, and a dump writes the screen to a
 * file. for_tests supplies a clock that moves with the waits, so the timings can be checked
 * without real delays.
 */
#include "common/platform/platform.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace zorv::platform {
namespace {

// A line starting with # is skipped, braces and all, and line ends type nothing. "{{" stands for
// one opening brace and a lone "}" for itself, and key names ignore case, which makes 13 steps in
// all.
TEST(KeyScript, ParsesKeysPausesAndDumps) {
  auto steps = parse_key_script(
      "# a comment line {Enter}\n"
      "ab{Enter}{{{F3}{alt-s}{Ctrl-PgUp}{Ctrl-C}\r\n"
      "{wait 1.5}{snap out.png}{text rows.txt}{Up}}");
  ASSERT_EQ(steps.size(), 13u);
  EXPECT_EQ(steps[0].key, "a");
  EXPECT_EQ(steps[1].key, "b");
  EXPECT_EQ(steps[2].key, "\r");
  EXPECT_EQ(steps[3].key, "{");
  EXPECT_EQ(steps[4].key, extended_key(61));
  EXPECT_EQ(steps[5].key, extended_key(31));
  EXPECT_EQ(steps[6].key, extended_key(132));
  EXPECT_EQ(steps[7].key, "\x03");
  EXPECT_EQ(steps[8].kind, ScriptStep::Wait);
  EXPECT_DOUBLE_EQ(steps[8].seconds, 1.5);
  EXPECT_EQ(steps[9].kind, ScriptStep::Snap);
  EXPECT_EQ(steps[9].key, "out.png");
  EXPECT_EQ(steps[10].kind, ScriptStep::Text);
  EXPECT_EQ(steps[11].key, extended_key(72));
  EXPECT_EQ(steps[12].key, "}");
}

// Unknown names, a missing or unreadable argument and an unclosed brace throw while parsing,
// before any key is typed.
TEST(KeyScript, RejectsWhatItCannotType) {
  for (const char* bad : {"{Hyper}", "{wait}", "{wait x}", "{F11}", "abc{Enter", "{snap}"}) {
    EXPECT_THROW(parse_key_script(bad), std::invalid_argument) << bad;
  }
}

TEST(PlatformWait, ScriptKeysComeOneAtATimeAndPausesUseTheClock) {
  auto p = Platform::for_tests("2026-03-01 23:59:58");
  p->set_script(parse_key_script("x{wait 5}y"));
  EXPECT_EQ(p->keyboard.inkey(), "");  // nothing before the first wait
  p->wait(1);
  EXPECT_EQ(p->keyboard.inkey(), "x");
  double t0 = p->clock().now();
  std::string k;
  // The pause is spread over several short waits; the limit of 20 keeps a script that never
  // delivers "y" from hanging the test.
  for (int i = 0; i < 20 && k.empty(); ++i) {
    p->wait(1);
    k = p->keyboard.inkey();
  }
  EXPECT_EQ(k, "y");
  EXPECT_GE(p->clock().now() - t0, 5.0);
  // The upper bound leaves room for the one-second steps of the loop, which can overshoot the 5
  // seconds.
  EXPECT_LT(p->clock().now() - t0, 6.5);
  EXPECT_TRUE(p->script_done());
  // The clock went past midnight: the timer starts again from 0 on the next day.
  EXPECT_LT(p->clock().timer(), 10.0f);
  EXPECT_EQ(p->clock().day(), 2);
  EXPECT_EQ(p->clock().date(), "03-02-2026");
}

TEST(PlatformWait, AKeyStillUnreadHoldsBackTheNextOne) {
  auto p = Platform::for_tests();
  p->set_script(parse_key_script("ab"));
  p->wait(1);
  p->wait(1);
  EXPECT_EQ(p->keyboard.inkey(), "a");
  // The second wait found "a" still unread and delivered nothing, so "b" needs a wait of its own.
  EXPECT_EQ(p->keyboard.inkey(), "");
  p->wait(1);
  EXPECT_EQ(p->keyboard.inkey(), "b");
}

TEST(PlatformWait, SnapAndTextDumpsFollowTheKeyBeforeThem) {
  // The process id keeps test runs that share a temporary directory from overwriting each other's
  // dumps.
  std::string png = ::testing::TempDir() + "snap_test_" + std::to_string(getpid()) + ".png";
  std::string txt = ::testing::TempDir() + "snap_test_" + std::to_string(getpid()) + ".txt";
  auto p = Platform::for_tests();
  p->set_script(parse_key_script("k{snap " + png + "}{text " + txt + "}"));
  p->wait(1);
  EXPECT_EQ(p->keyboard.inkey(), "k");
  // The program's answer to "k" is drawn before the next wait, and that wait runs both dumps, so
  // they show the screen after the key was handled.
  p->screen.locate(3, 5);
  p->screen.print("HELLO");
  p->wait(1);
  std::ifstream t(txt);
  std::string dump((std::istreambuf_iterator<char>(t)), std::istreambuf_iterator<char>());
  // Row 3, column 5 gives two empty lines and four blanks before HELLO; blanks at the end of a row
  // are not written.
  EXPECT_EQ(dump.substr(0, 15), "\n\n    HELLO\n\n\n\n");
  std::ifstream f(png, std::ios::binary);
  // A PNG stores width and height as big-endian 32-bit numbers at bytes 16 and 20. The bytes are
  // unsigned because the 128 in 640 = 2 x 256 + 128 would otherwise turn negative.
  unsigned char head[24];
  f.read(reinterpret_cast<char*>(head), 24);
  ASSERT_TRUE(f);
  EXPECT_EQ(head[1], 'P');
  EXPECT_EQ(head[16] << 24 | head[17] << 16 | head[18] << 8 | head[19], 640);
  EXPECT_EQ(head[20] << 24 | head[21] << 16 | head[22] << 8 | head[23], 350);
  std::remove(png.c_str());
  std::remove(txt.c_str());
}

// wait returns at once when a key is pending, so no time passes; wait_io lasts its full 5 seconds
// and leaves the key unread.
TEST(PlatformWait, AKeyEndsAWaitButNotAPause) {
  auto p = Platform::for_tests();
  p->keyboard.push("x");
  double t0 = p->clock().now();
  p->wait(5);
  EXPECT_DOUBLE_EQ(p->clock().now() - t0, 0);
  p->wait_io(5);
  EXPECT_DOUBLE_EQ(p->clock().now() - t0, 5);
  EXPECT_EQ(p->keyboard.inkey(), "x");
}

TEST(PlatformWait, APauseWithScriptKeysStillToComeTakesItsTime) {
  auto p = Platform::for_tests();
  p->set_script(parse_key_script("abc{text " + ::testing::TempDir() + "pause_dump_" + std::to_string(getpid()) + ".txt}"));
  double t0 = p->clock().now();
  p->wait_io(4);  // the script waits for the program to ask for input: the pause lasts
  EXPECT_DOUBLE_EQ(p->clock().now() - t0, 4);
  EXPECT_EQ(p->keyboard.inkey(), "");
  p->wait(1);
  EXPECT_EQ(p->keyboard.inkey(), "a");
  // Only "a" has been delivered; "b", "c" and the dump remain, so the dump file is not written.
  EXPECT_FALSE(p->script_done());
}

TEST(PlatformOptions, StationDirectoryAndPorts) {
  std::vector<std::string> args = {"zorv",  "--home", "/tmp/station", "--port",
                                   "COM1=/dev/ttyUSB0", "--port", "com3=sim:DEMO.FED,loop"};
  std::vector<char*> argv;
  // The pointers refer to the strings in args, which must therefore stay unchanged while argv is
  // in use.
  for (auto& a : args) argv.push_back(a.data());
  PlatformOptions o;
  for (int i = 1; i < int(argv.size());) {
    int used = take_platform_option(int(argv.size()), argv.data(), i, o);
    // take_platform_option returns how many arguments it used. Zero would keep the loop on the
    // same argument, hence ASSERT.
    ASSERT_GT(used, 0) << argv[i];
    i += used;
  }
  EXPECT_EQ(o.home, "/tmp/station");
  EXPECT_EQ(o.ports, (std::vector<std::string>{"COM1=/dev/ttyUSB0", "com3=sim:DEMO.FED,loop"}));
  for (std::string bad : {"COM5=/dev/x", "COM1", "LPT1=|lpr", "COM1:/dev/x", "COM1="}) {
    std::vector<std::string> a = {"zorv", "--port", bad};
    char* v[] = {a[0].data(), a[1].data(), a[2].data()};
    EXPECT_THROW(take_platform_option(3, v, 1, o), std::invalid_argument) << bad;
  }
}

// An unknown name gives an empty string here; the function keys follow 58 plus their number, so
// F10 is 68.
TEST(Keys, NamesOfTheScript) {
  EXPECT_EQ(key_named("esc"), "\x1b");
  EXPECT_EQ(key_named("F10"), extended_key(68));
  EXPECT_EQ(key_named("Alt-Z"), extended_key(44));
  EXPECT_EQ(key_named("PgDn"), extended_key(81));
  EXPECT_EQ(key_named("Ctrl-PgDn"), extended_key(118));
  EXPECT_EQ(key_named("Del"), extended_key(83));
  EXPECT_EQ(key_named("F0"), "");
  EXPECT_EQ(key_named("Alt-1"), "");
}

TEST(Clock, ManualClockGivesDosTexts) {
  ManualClock c("2026-12-31 23:30:05");
  EXPECT_EQ(c.date(), "12-31-2026");
  EXPECT_EQ(c.time(), "23:30:05");
  EXPECT_EQ(c.day(), 31);
  // 23 x 3600 + 30 x 60 + 5 = 84605 seconds since midnight. Adding 1800 gives 86405, which passes
  // the day's 86400 by 5.
  EXPECT_FLOAT_EQ(c.timer(), 84605.0f);
  c.advance(1800);
  EXPECT_EQ(c.date(), "01-01-2027");
  EXPECT_NEAR(c.timer(), 5.0f, 1e-3);
  EXPECT_THROW(ManualClock("yesterday"), std::invalid_argument);
  RealClock r("2030-05-06 07:08:09");
  EXPECT_EQ(r.date(), "05-06-2030");
  // This clock starts at the given time and runs on by itself, so a few seconds of tolerance are
  // needed.
  EXPECT_NEAR(r.timer(), 7 * 3600 + 8 * 60 + 9, 5.0);
}

}  // namespace
}  // namespace zorv::platform
