/*
 * Turns text into Morse tones by looking up each character in a fixed table and queueing its marks
 * and silences on the speaker. The queued lengths are summed on the way, and that sum decides how
 * long the caller is held while the sound plays. All lengths are multiples of one dot, which
 * follows from the speed setting.
 */
#include "station/serial/cw_sender.hpp"

#include <array>
#include <cctype>
#include <utility>

#include "station/core/pause.hpp"
#include "station/core/zorv.hpp"
#include "station/tables/screen_frame.hpp"

namespace zorv {

namespace {

constexpr double kTone = 800;
constexpr double kSilence = platform::Speaker::kSilence;
constexpr float kSlowest = 5;

// '.' a dot, '-' a dash, ' ' a word-space mark.
constexpr std::array<std::pair<char, const char*>, 42> kCodes{{
    {' ', "   "},   {'A', ".-"},     {'B', "-..."},   {'C', "-.-."},   {'D', "-.."},
    {'E', "."},     {'F', "..-."},   {'G', "--."},    {'H', "...."},   {'I', ".."},
    {'J', ".---"},  {'K', "-.-"},    {'L', ".-.."},   {'M', "--"},     {'N', "-."},
    {'O', "---"},   {'P', ".--."},   {'Q', "--.-"},   {'R', ".-."},    {'S', "..."},
    {'T', "-"},     {'U', "..-"},    {'V', "...-"},   {'W', ".--"},    {'X', "-..-"},
    {'Y', "-.--"},  {'Z', "--.."},   {'.', ".-.-.-"}, {',', "--..--"}, {'=', "-...-"},
    {'/', "-..-."}, {'1', ".----"},  {'2', "..---"},  {'3', "...--"},  {'4', "....-"},
    {'5', "....."}, {'6', "-...."},  {'7', "--..."},  {'8', "---.."},  {'9', "----."},
    {'0', "-----"}, {'?', "..--.."},
}};

const char* code_of(char c) {
  for (const auto& [letter, code] : kCodes) {
    if (letter == c) return code;
  }
  return nullptr;
}

}  // namespace

void cw_send(Zorv& z, std::string_view text) {
  top_mode_message(z, " Paused - Sending CW", 14);
  z.errors.progress = "Inside CW";
  float& speed = z.settings.CwSpeed;
  // The raised value is written back to the settings through the reference; it also keeps a zero
  // out of the division below.
  if (speed < kSlowest) speed = kSlowest;
  const double dot = 15 / speed;
  platform::Speaker& speaker = z.platform.speaker();
  double ticks = 0;
  auto sound = [&](double frequency, double length) {
    speaker.sound(frequency, length);
    ticks += length;
  };
  for (char c : text) {
    const char* code = code_of(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    if (!code) continue;
    for (const char* mark = code; *mark; ++mark) {
      if (*mark == ' ') {
        // A blank is three such marks of 3 + 1 dots and the closing 3, so 15 dots of silence.
        sound(kSilence, 3 * dot);
      } else {
        sound(kTone, *mark == '-' ? 3 * dot : dot);
      }
      sound(kSilence, dot);
    }
    // The last mark has already added one dot of silence, so characters are 4 dots apart. At speed
    // 15 a dot is 1 tick and 'A' takes 1 + 1 + 3 + 1 + 3 = 9 ticks.
    sound(kSilence, 3 * dot);
  }
  // The speaker plays in the background; packet handling waits until it is done.
  pause(z, ticks / platform::Speaker::kTicksPerSecond);
}

}  // namespace zorv
