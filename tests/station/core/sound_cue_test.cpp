// The fourteen sound cues, silent while dozing, and only a short cue 1 with BeepsOff.
#include "station/core/sound_cue.hpp"

#include <gtest/gtest.h>

#include "recording_loop_handoffs.hpp"
#include "station/tables/station_table.hpp"

namespace zorv::testing {
namespace {

using Tones = std::vector<std::pair<float, float>>;  // frequency, ticks

// The start times are dropped, so only the pitch, length and order of the tones are compared.
Tones played(const LoopStation& s) {
  Tones t;
  for (const Tone& tone : s.tones()) t.push_back({tone.frequency, tone.ticks});
  return t;
}

// Repeats the whole pattern in order: three times the 3 tones of cue 8 gives 9 tones.
Tones times(const Tones& pattern, int n) {
  Tones t;
  for (int i = 0; i < n; ++i) t.insert(t.end(), pattern.begin(), pattern.end());
  return t;
}

TEST(SoundCue, EachCuePlaysItsTones) {
  const Tones cue8 = {{200, 3}, {700, 3}, {1500, 3}};
  // The position in the list is the cue number. Entries 0 and 15 lie outside the fourteen cues and
  // must play nothing. A pause is written as a tone of 20000 for 1.82 ticks, which is 0.1 seconds
  // at 18.2 ticks a second.
  const std::vector<Tones> cues = {
      {},
      {{700, 1}},
      {{700, 1}},
      {{800, 3}, {400, 3}},
      {{800, 1}, {600, 1}},
      {{1000, 0.8f}, {2500, 0.8f}, {1500, 0.8f}, {3000, 1}},
      {{1000, 0.8f}, {1500, 0.8f}},
      {{1000, 1}, {1500, 1}, {2250, 1}},
      cue8,
      times(cue8, 3),
      times({{800, 3}, {1600, 3}}, 5),
      {{1200, 4}, {2200, 5}, {700, 4}},
      {{800, 2}, {1900, 2}, {500, 2}},
      {{3000, 1}},
      times({{2000, 1}, {20000, 1.82f}}, 8),  // a 0.1-second pause is inaudible
      {},
  };
  for (int cue = 0; cue < static_cast<int>(cues.size()); ++cue) {
    LoopStation s;
    sound_cue(s.z, cue);
    EXPECT_EQ(played(s), cues[cue]) << "cue " << cue;
  }
}

// Dozing wins over both settings of BeepsOff.
TEST(SoundCue, BeepsOffKeepsAShortCueOneAndDozingSilencesAll) {
  struct Case {
    Flag beeps_off;
    bool doze;
    Tones cue1, cue14;
  } cases[] = {{kOn, false, {{700, 0.3f}}, {}}, {kOff, true, {}, {}}, {kOn, true, {}, {}}};
  for (const Case& c : cases) {
    LoopStation s;
    s.z.settings.BeepsOff = c.beeps_off;
    s.z.frame.doze = c.doze;
    sound_cue(s.z, 1);
    EXPECT_EQ(played(s), c.cue1) << c.doze;
    sound_cue(s.z, 14);
    // The log keeps growing within a station, so cue 1 is still in it and an unchanged list means
    // cue 14 was silent.
    EXPECT_EQ(played(s), c.cue1) << "cue 14 adds nothing " << c.doze;
  }
}

TEST(SoundCue, TheProximityAlarmSoundsOnEveryTickUnlessBeepsAreOff) {
  for (Flag beeps_off : {kOff, kOn}) {
    LoopStation s;
    add_station(s.z, "K1ABC");
    s.t().AlarmStation = 1;
    s.z.settings.BeepsOff = beeps_off;
    s.run_for(12);
    int ticks = loop_handoffs().count("space checks");
    // One alarm is cue 14, 8 pairs or 16 tones with the pauses counted, so 3 ticks would give 48.
    // The number of ticks is taken from the record because their spacing varies.
    std::size_t expected = beeps_off == kOn ? 0 : 16u * static_cast<std::size_t>(ticks);
    EXPECT_EQ(s.tones().size(), expected) << beeps_off;
  }
}

}  // namespace
}  // namespace zorv::testing
