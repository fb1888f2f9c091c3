/*
 * Checks the line prompt, the display-only text and the one-key menu prompt on the test platform.
 * Keys are queued before each call, because the prompts read them before returning, and the answer
 * and the screen rows are examined afterwards.
 */
#include "station/tables/prompt.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "test_station.hpp"

namespace zorv {
namespace {

using testing::TestStation;

// Escape discards what was typed, Backspace on an empty line does nothing, and F3 and Up are
// ignored. Text that is not a number sets the value to 0, while an empty answer leaves the
// caller's 7.
TEST(Prompt, AnswersComeUpperCasedWithTheirValueAndEmptyKeepsTheDefault) {
  struct Case {
    const char* keys;
    const char* text;
    const char* typed;
    float value;  // the caller's default is 7
  };
  const Case cases[] = {
      {"com2{Enter}", "COM2", "com2", 0},      {"12.5{Enter}", "12.5", "12.5", 12.5f},
      {"-8{Enter}", "-8", "-8", -8},           {"{Enter}", "", "", 7},
      {"ab{Bksp}c{Enter}", "AC", "ac", 0},     {"{Bksp}{Bksp}x{Enter}", "X", "x", 0},
      {"wrong{Esc}99{Enter}", "99", "99", 99}, {"a{F3}{Up}b{Enter}", "AB", "ab", 0},
  };
  for (const Case& c : cases) {
    TestStation st;
    st.type(c.keys);
    float value = 7;
    Answer a = prompt(st.z, "Enter something", value);
    EXPECT_EQ(a.text, c.text) << c.keys;
    EXPECT_EQ(a.typed, c.typed) << c.keys;
    EXPECT_EQ(value, c.value) << c.keys;
    EXPECT_EQ(st.z.errors.current_line, c.typed) << "the last answer typed is the current line";
  }
}

TEST(Prompt, AsksOnTheRowAboveTheStatusLinesAndGivesItBack) {
  TestStation st;
  int b = st.bottom(), h = st.screen().cell_height();
  std::string dump = ::testing::TempDir() + "prompt_rows_" + std::to_string(getpid()) + ".txt";
  // Writes the screen to a file while the prompt is still open, as its row is cleared by the time
  // the call returns.
  st.type("k3{text " + dump + "}{Enter}");
  prompt(st.z, "Enter your radio CALLSIGN");
  std::ifstream f(dump);
  std::string row;
  for (int r = 1; r <= b - 2; ++r) std::getline(f, row);
  EXPECT_EQ(row, " Enter your radio CALLSIGN? k3_");
  EXPECT_EQ(st.row(b - 2), std::string(80, ' ')) << "the row is cleared after the answer";
  // Pixel rows count from 0, so text row b - 2 runs from (b - 3) * h to (b - 2) * h - 1; these two
  // points are opposite corners of its frame.
  EXPECT_EQ(st.screen().point(0, (b - 3) * h), kFrameColour);
  EXPECT_EQ(st.screen().point(639, (b - 2) * h - 1), kFrameColour);
}

TEST(Prompt, ADisplayOnlyTextReadsNothing) {
  TestStation st;
  st.platform->keyboard.push("y");
  prompt_show(st.z, " Saving Config to \\CFIG785.ZOR...");
  int b = st.bottom(), h = st.screen().cell_height();
  EXPECT_EQ(text::rtrim(st.row(b - 2)), "  Saving Config to \\CFIG785.ZOR...");
  EXPECT_EQ(st.screen().point(0, (b - 3) * h), 14);
  // The key queued beforehand must still be there.
  EXPECT_EQ(st.platform->keyboard.inkey(), "y");
}

TEST(Prompt, LongAnswersScrollInsideTheRow) {
  TestStation st;
  std::string path(100, 'a');
  st.type(path + "{Enter}");
  EXPECT_EQ(prompt(st.z, "Enter path for BACKUP file").typed, path);
  // A hundred characters exceed the 80-column row, and none may spill into the rows above.
  for (int r = 1; r < st.bottom() - 2; ++r) EXPECT_EQ(text::trim(st.row(r)), "") << r;
}

TEST(MenuPrompt, TakesOneKeyUpperCasedOnTheBottomRow) {
  TestStation st;
  st.type("s");
  EXPECT_EQ(menu_prompt(st.z, "SETUP:  POSrate, SAVE"), "S");
  EXPECT_EQ(st.row(st.bottom()), std::string(80, ' '));
  st.type("{F3}");
  // A function key comes back as its extended code.
  EXPECT_EQ(menu_prompt(st.z, "X"), platform::extended_key(61));
}

}  // namespace
}  // namespace zorv
