/*
 * Checks Morse sending by comparing the tones that the platform logs with tones built from written
 * dots and dashes. Each case runs a station with its own sound log, sends a text, and adds up the
 * expected ticks to check that the call returns only when the sound is over. The manual clock
 * makes that time exact enough to compare.
 */
#include "station/serial/cw_sender.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tnc_station.hpp"

namespace zorv {
namespace {

using testing::TncStation;

struct Tone {
  float frequency, ticks;
  bool operator==(const Tone&) const = default;
};

// The tones of Morse code written as dots, dashes and blanks (a word space), at a dot length.
std::vector<Tone> tones(const std::vector<std::string>& characters, float dot) {
  // Each mark is followed by a pause of one dot and each character by a further three, kept as
  // separate entries because the log has them so. Pauses are entries with frequency 20000. For "."
  // at dot length 3 this gives 3 + 3 + 9 = 15 ticks, or about 0.82 seconds.
  std::vector<Tone> t;
  for (const std::string& code : characters) {
    for (char mark : code) {
      t.push_back(mark == ' ' ? Tone{20000, 3 * dot} : Tone{800, mark == '-' ? 3 * dot : dot});
      t.push_back({20000, dot});
    }
    t.push_back({20000, 3 * dot});
  }
  return t;
}

std::vector<Tone> sound_log(const std::filesystem::path& path) {
  std::vector<Tone> t;
  std::ifstream f(path);
  for (std::string line; std::getline(f, line);) {
    std::istringstream fields(line);
    float time, frequency, ticks;
    // The time has to be read to reach the two fields after it, but it is not compared.
    fields >> time >> frequency >> ticks;
    t.push_back({frequency, ticks});
  }
  return t;
}

TEST(CwSender, SoundsTheTextInMorseAtTheSetSpeed) {
  struct Case {
    float speed;
    const char* text;
    std::vector<std::string> codes;
    float dot;
    float speed_after;
  };
  const std::vector<std::string> test_de_call = {
      "-",  ".",     "...",  "-",  "   ",  "-..",  ".",     "   ",     // "test de "
      "-.", "-----", "-.-.", ".-", ".-..", ".-..", "-..-.", "--..."};  // "n0call/7"
  // The dot length is 15 / speed in ticks: 1 at 15, 0.5 at 30, 0.75 at 20. Speed 2 is raised to 5,
  // which gives 3 and stays in the setting. A character without a code, such as '#', adds neither
  // tone nor pause.
  const Case cases[] = {
      {15, "test de n0call/7", test_de_call, 1, 15},
      {30, "Test de N0CALL/7", test_de_call, 0.5f, 30},
      {2, "e", {"."}, 3, 5},
      {20, "a#b", {".-", "-..."}, 0.75f, 20},
      {20, "?,.=", {"..--..", "--..--", ".-.-.-", "-...-"}, 0.75f, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto log = std::filesystem::path(::testing::TempDir()) / "zorv_cw_tones.log";
    {
      TncStation st("2026-01-12 12:00:00", log.string());
      st.z.settings.CwSpeed = c.speed;
      double start = st.now();
      cw_send(st.z, c.text);
      std::vector<Tone> expected = tones(c.codes, c.dot);
      float ticks = 0;
      for (const Tone& t : expected) ticks += t.ticks;
      EXPECT_NEAR(st.now() - start, ticks / 18.2, 0.01) << "returns once it has sounded";
      EXPECT_EQ(sound_log(log), expected);
      EXPECT_EQ(st.z.settings.CwSpeed, c.speed_after);
      EXPECT_EQ(st.z.errors.progress, "Inside CW");
      EXPECT_EQ(st.row(1).substr(16, 21), "  Paused - Sending CW");
    }
    // The inner block has ended by now, so the station that wrote the log is gone before the file
    // is deleted.
    std::filesystem::remove(log);
  }
}

}  // namespace
}  // namespace zorv
