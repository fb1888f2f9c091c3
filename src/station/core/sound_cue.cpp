/*
 * Turns a cue number into a list of tones, each a frequency with a length in ticks, and queues
 * them on the speaker in order. Dozing is tested first and silences everything; `BeepsOff` comes
 * next and ends the call before the patterns are reached.
 */
#include "station/core/sound_cue.hpp"

#include <initializer_list>

#include "station/core/zorv.hpp"

namespace zorv {

namespace {

struct Tone {
  double frequency, ticks;
};

// `times` repeats the whole list, not the single tone: cue 9 plays its three tones three times
// over, nine calls to the speaker.
void play(Zorv& z, std::initializer_list<Tone> tones, int times = 1) {
  for (int i = 0; i < times; ++i) {
    for (const Tone& t : tones) z.platform.speaker().sound(t.frequency, t.ticks);
  }
}

}  // namespace

void sound_cue(Zorv& z, int cue) {
  if (z.frame.doze) return;
  if (z.settings.BeepsOff != kOff) {
    if (cue == 1) play(z, {{700, 0.3}});
    return;
  }
  // Lengths are in ticks, so a tenth of a second is converted. Cue 14 needs this gap, or its eight
  // equal tones would merge into one.
  constexpr double kPauseTicks = 0.1 * platform::Speaker::kTicksPerSecond;
  constexpr double kSilence = platform::Speaker::kSilence;
  switch (cue) {
    case 1:
    case 2:
      play(z, {{700, 1}});
      break;
    case 3:
      play(z, {{800, 3}, {400, 3}});
      break;
    case 4:
      play(z, {{800, 1}, {600, 1}});
      break;
    case 5:
      play(z, {{1000, 0.8}, {2500, 0.8}, {1500, 0.8}, {3000, 1}});
      break;
    case 6:
      play(z, {{1000, 0.8}, {1500, 0.8}});
      break;
    case 7:
      play(z, {{1000, 1}, {1500, 1}, {2250, 1}});
      break;
    case 8:
      play(z, {{200, 3}, {700, 3}, {1500, 3}});
      break;
    case 9:
      play(z, {{200, 3}, {700, 3}, {1500, 3}}, 3);
      break;
    case 10:
      play(z, {{800, 3}, {1600, 3}}, 5);
      break;
    case 11:
      play(z, {{1200, 4}, {2200, 5}, {700, 4}});
      break;
    case 12:
      play(z, {{800, 2}, {1900, 2}, {500, 2}});
      break;
    case 13:
      play(z, {{3000, 1}});
      break;
    case 14:
      play(z, {{2000, 1}, {kSilence, kPauseTicks}}, 8);
      break;
    default:
      break;
  }
}

}  // namespace zorv
