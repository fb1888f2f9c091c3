// The station's tone patterns, played in the background on the speaker.
#pragma once

namespace zorv {

struct Zorv;

// Plays cue 1 to 14 (any other number plays nothing). Silent while dozing; with `BeepsOff`
// only a shortened cue 1 sounds.
void sound_cue(Zorv& z, int cue);

}  // namespace zorv
