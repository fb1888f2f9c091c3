// Morse code on the PC speaker, for the CW test and the CW alerts.
#pragma once

#include <string_view>

namespace zorv {

struct Zorv;

// Sounds the text (upper-cased) at `CwSpeed` words per minute, at least 5 (a lower setting is
// raised to 5): a dot lasts 15 / CwSpeed clock ticks, a dash three dots, each mark is followed
// by one dot of silence and each character by three; a blank is a word space. Characters
// without a code are skipped. Returns once the text has been sounded.
void cw_send(Zorv& z, std::string_view text);

}  // namespace zorv
