// The keyboard handler: which key is dispatched, the keys that exist, and the notices after a
// key.
#include "common/platform/keyboard.hpp"

#include <gtest/gtest.h>

#include "recording_loop_handoffs.hpp"
#include "station/core/main_loop.hpp"
#include "station/decode/intake_handoffs.hpp"

namespace zorv::testing {
namespace {

// The status lines stand on rows B-2 and B-1.
bool frame_drawn(LoopStation& s) {
  // A notice printed over row B-1 makes this false, so it tells a redrawn frame from one that is
  // covered or was never drawn.
  return s.row(s.bottom() - 1).starts_with(" xmt | log | UP |");
}

// Typed and pushed keys are both checked through the list the map display records, in the order
// they were dispatched. Upper-casing Ctrl-Home here would change its letter and give a different
// key, so the comparison would fail.
TEST(KeyboardHandler, UpperCasesSingleKeysKeepsScanCodesAndTakesTheQueuedKey) {
  LoopStation s;
  const std::string f3 = platform::key_named("F3");
  const std::string ctrl_home = platform::extended_key('w');  // a scan code that is a letter
  s.type("p{F3}");
  s.run_for(1);
  s.platform->keyboard.push(ctrl_home);
  s.run_for(1);
  EXPECT_EQ(loop_handoffs().map_keys, (std::vector<std::string>{"P", f3, ctrl_home}));
  EXPECT_EQ(s.z.loop.LastKey, ctrl_home);
  // A queued key is dispatched on the next pass, ahead of the keyboard.
  s.z.loop.queued_key = "L";
  s.run_for(1);
  EXPECT_EQ(loop_handoffs().map_keys.back(), "L");
  EXPECT_TRUE(s.z.loop.queued_key.empty());
  // The range is half open: 0 can occur, 240 cannot.
  EXPECT_GE(s.z.loop.key_random, 0);
  EXPECT_LT(s.z.loop.key_random, 240);
}

TEST(KeyboardHandler, TheKeysOfTheStation) {
  {  // Alt-S: the SETUP menu; S saves the configuration.
    // The empty map key list shows that the menu consumed S and Enter itself, and that Alt-S was
    // not offered to the map display either.
    LoopStation s;
    s.type("{Alt-S}S{Enter}");
    s.run_for(1);
    EXPECT_NE(s.file("CFIG785.ZOR"), "");
    EXPECT_TRUE(loop_handoffs().map_keys.empty());
  }
  {  // Q: the quit dialogue; the station ends when it says so.
    for (bool quit : {true, false}) {
      LoopStation s;
      // The answer has to be set after the station is built, because its constructor resets all
      // the recorded hand-offs and their answers.
      loop_handoffs().quit = quit;
      s.type("q");
      if (quit) {
        EXPECT_THROW(s.run_for(1), EndProgram);
      } else {
        EXPECT_NO_THROW(s.run_for(1));
      }
      EXPECT_EQ(loop_handoffs().count("quit"), 1);
    }
  }
  {  // Tab: the status lines drawn again, but not while dozing.
    for (bool doze : {false, true}) {
      LoopStation s;
      s.z.frame.doze = doze;
      s.type("{Tab}");
      s.run_for(1);
      EXPECT_EQ(frame_drawn(s), !doze) << doze;
    }
  }
}

// Each case prepares a state, lets the loop idle, types one key and then looks at what that key
// left behind. The two Hooked cases differ only in the page: a text page drops the selection to
// -1, the map keeps it at 4.
TEST(KeyboardHandler, NoticesAfterAKey) {
  struct Case {
    const char* what;
    std::function<void(LoopStation&)> set;
    std::function<void(LoopStation&)> check;
  } cases[] = {
      {"NETCON is on", [](LoopStation& s) { s.z.loop.NetconIndex = 3; },
       [](LoopStation& s) {
         EXPECT_EQ(s.row(s.bottom() - 1),
                   " ***  CAUTION!  NETCON is enabled!  You control ALL POSITS!  (^N to cancel)  "
                   "***");
       }},
      {"dozing", [](LoopStation& s) { s.z.frame.doze = true; },
       [](LoopStation& s) {
         EXPECT_EQ(s.row(1).substr(59, 20), " SCREEN is DOZing...");
         EXPECT_EQ(s.z.frame.CurrentPage, "DOZ");
       }},
      {"a text page", [](LoopStation& s) { s.t().Hooked = 4; },
       [](LoopStation& s) {
         EXPECT_EQ(s.t().Hooked, -1);
         EXPECT_EQ(loop_handoffs().count("clear selection"), 1);
       }},
      {"the map",
       [](LoopStation& s) {
         s.t().Hooked = 4;
         s.z.frame.CurrentPage = "MAP";
       },
       [](LoopStation& s) {
         EXPECT_EQ(s.t().Hooked, 4);
         EXPECT_EQ(loop_handoffs().count("clear selection"), 0);
       }},
      {"the VIEW page", [](LoopStation& s) { s.z.frame.CurrentPage = "VIEW"; },
       [](LoopStation&) { EXPECT_EQ(loop_handoffs().count("view page"), 1); }},
      {"the screen saver had blanked the screen",
       [](LoopStation& s) {
         s.z.settings.ScreenSaver = kOn;
         // The last key is put 400 seconds back, at 43200 - 400 = 42800 for the noon start, so the
         // idle passes before the key find the station long unused.
         s.z.loop.LastKeyTime = s.timer() - 400;
       },
       [](LoopStation& s) {
         EXPECT_FALSE(s.row(1).starts_with("ScrnSaved..."));
         EXPECT_TRUE(frame_drawn(s)) << "the frame is back";
         // The frame must be back by now, but the map is looked for only after another 0.1 seconds
         // of passes.
         s.run_for(0.1);
         EXPECT_TRUE(handoffs().called("maps")) << "and the map";
       }},
  };
  for (const Case& c : cases) {
    LoopStation s;
    c.set(s);
    main_loop_pass(s.z);  // the first tick
    s.run_for(10);
    // Taken before the key is queued, so a LastKeyTime at or after it can only come from this key
    // and not from the set-up.
    const float typed = s.timer();
    s.type("x");
    s.run_for(0.5);
    EXPECT_GE(s.z.loop.LastKeyTime, typed) << c.what;
    c.check(s);
  }
}

// The notice and the sound share one limit. The keys at 4 and 8 seconds come too soon after the
// alert at 0, the one at 11 is late enough, and the one at 15 is only 4 seconds after that. The
// last case sets both conditions and expects the minimized notice to win over the bulletin.
TEST(KeyboardHandler, ABulletinOrAMinimizedNetIsAnnouncedAtMostEveryTenSeconds) {
  struct Case {
    bool bulletin, minimized;
    const char* notice;
    int colour;
  } cases[] = {{true, false, " NEW BULLETIN! CK B-PAGE", 13},
               {false, true, " NET MINIMIZED!  Overide with C-X)", 14},
               {true, true, " NET MINIMIZED!  Overide with C-X)", 14}};
  for (const Case& c : cases) {
    LoopStation s;
    loop_handoffs().bulletin = c.bulletin;
    if (c.minimized) silence_transmitter(s.z, s.timer());
    // Keys at 0, 4, 8, 11 and 15 seconds: alerts at 0 and 11.
    s.type("x{wait 4}x{wait 4}x{wait 3}x{wait 4}x");
    s.run_for(16);
    std::vector<float> alerts;
    for (const Tone& t : s.tones()) {
      // One 200 tone stands for one alert. Tone times count from midnight, so the noon start of
      // 43200 seconds is taken off to compare with the key times.
      if (t.frequency == 200) alerts.push_back(t.time - 43200);
    }
    // This stops the test when the count is wrong, because the next lines index both alerts.
    ASSERT_EQ(alerts.size(), 2u) << c.notice;
    EXPECT_NEAR(alerts[0], 0, 0.1);
    EXPECT_NEAR(alerts[1], 11, 0.1);
    EXPECT_EQ(s.row(1).substr(16, std::string(c.notice).size()), c.notice);
    // With cells 8 pixels wide, column 16 begins at pixel 128, so 132 lies in the notice's first
    // cell. That cell holds a space, so the colour read is not the ink of a letter.
    EXPECT_EQ(s.screen().point(132, 0), c.colour);
  }
}

}  // namespace
}  // namespace zorv::testing
