/*
 * Runs the symbol picker against a scripted operator and checks both the symbol it returns and the
 * exact questions it asks on the way. The picker reaches the operator and the symbol file through
 * the callbacks of a PickerDialog, and a Script stands behind all three. A pick goes from a first
 * letter to a numbered list, then to a number and, for some shapes, an overlay character; an empty
 * answer at the letter or the list cancels it. The table outlives a pick, so a second one finds it
 * already loaded.
 */
#include "station/display/symbol_picker.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <sstream>
#include <vector>

namespace zorv::display {
namespace {

constexpr const char* kHs = "Select:1.House 2.Hospital 3.Hut ";
constexpr const char* kFirst = "Enter first letter of Symbol name until found.  Then select choice";

// A dialogue that answers from a script and records the questions.
struct Script {
  // Used up from the front, one per question; what a pick leaves over goes to the next pick with
  // the same Script.
  std::deque<std::string> answers;
  std::vector<std::string> asked;
  std::vector<std::pair<std::string, int>> status;
  int loads = 0;
  std::string file;

  // The callbacks capture this, so the Script must outlive the dialogue and must not move. They
  // are given by position: question, status, load.
  PickerDialog dialog() {
    return {[this](std::string_view q) {
              asked.emplace_back(q);
              // An empty answer cancels, so a picker that goes on asking after the script has run
              // out still comes to an end.
              if (answers.empty()) return std::string();  // the operator gives up
              std::string a = answers.front();
              answers.pop_front();
              return a;
            },
            [this](std::string_view m, int c) { status.emplace_back(m, c); },
            [this](SymbolTable& t) {
              ++loads;
              std::istringstream in(file);
              read_symbol_table(in, t);
            }};
  }
};

// Order matters: matches are numbered as they stand here, so "h" gives House 1, Hospital 2 and Hut
// 3. Eleven names begin with "S", from Ship (1) to Sunny (11). Adding or moving an item changes
// the numbers the tests answer with.
const char* kFile =
    "/>Car,/-House,/kTruck,/_Weather station,\\>Car #,\\XPharmacy\r\n"
    "/hHospital,\\hHut,/sShip,\\sShip #,/SShuttle,\\SSatellite,/*Snow,\\GSnow shower,"
    "\\ESmoke,\\eSleet,/zShelter,/KSchool,\\USunny\r\n";

std::string pick(Script& s) {
  SymbolTable t;
  s.file = kFile;
  // The table starts empty on each call, so the picker has to load kFile through the dialogue
  // first.
  return pick_symbol(t, s.dialog());
}

TEST(PickSymbol, ALetterListsTheMatchesAndANumberChooses) {
  struct Case {
    std::vector<std::string> answers;
    std::string symbol;
    std::vector<std::string> asked;  // after the first question
  } cases[] = {
      {{"h", "2"}, "/h", {kHs}},
      {{"H", "3"}, "\\h", {kHs}},
      {{"w", "1"}, "/_", {"Select:1.Weather station "}},
      {{"q", "p", "1"}, "\\X", {"Select:", "Select:1.Pharmacy "}},  // no match: asks again
      {{"t", "0", "9", "#", "2.5", "1"},
       "/k",  // not the number of a match: asks again
       {"Select:1.Truck ", "Select:1.Truck ", "Select:1.Truck ", "Select:1.Truck ",
        "Select:1.Truck "}},
      {{"h", "t", "1"}, "/k", {kHs, "Select:1.Truck "}},  // a new letter lists again
      {{""}, "", {}},                                     // cancelled at once
      {{"h", ""}, "", {kHs}},                             // cancelled at the list
  };
  for (const Case& c : cases) {
    Script s;
    s.answers.assign(c.answers.begin(), c.answers.end());
    EXPECT_EQ(pick(s), c.symbol) << c.answers[0];
    ASSERT_FALSE(s.asked.empty());
    EXPECT_EQ(s.asked[0], kFirst);
    // The first question is the same in each case and is checked above, so the cases list what
    // follows it. A rejected answer shows up as the same list asked once more.
    EXPECT_EQ(std::vector<std::string>(s.asked.begin() + 1, s.asked.end()), c.asked)
        << c.answers[0];
  }
}

TEST(PickSymbol, MoreThanSixMatchesAreListedWithoutSelect) {
  Script s;
  s.answers = {"s", "s", "11"};
  EXPECT_EQ(pick(s), "\\U");
  ASSERT_EQ(s.asked.size(), 3u);
  // Eleven names begin with "S"; a prompt row holds as many as fit, the same letter shows the
  // next of them, numbered on.
  EXPECT_EQ(s.asked[1].rfind("1.Ship ", 0), 0u);
  // The first seven names take 67 characters, 70 with the dots. "8.Sleet " would bring the row to
  // 78, past the 75 allowed, so Sleet opens the next row.
  EXPECT_EQ(s.asked[1].substr(s.asked[1].size() - 3), "...");
  EXPECT_LE(s.asked[1].size(), 75u);
  std::string next = s.asked[2];
  EXPECT_EQ(next.find("1.Ship"), std::string::npos);
  EXPECT_EQ(next.rfind("8.Sleet ", 0), 0u);
  EXPECT_NE(next.find("11.Sunny"), std::string::npos);
}

TEST(PickSymbol, SelectStandsBeforeListsOfUpToSixMatches) {
  for (int n : {1, 6, 7}) {
    Script s;
    // Builds "/aA1,/aA2,...": code "a" with the names A1, A2 and so on. Even seven of them take 35
    // characters, so the list stays on one row and the number of matches alone decides about
    // "Select:".
    for (int i = 1; i <= n; ++i) s.file += "/aA" + std::to_string(i) + ",";
    s.answers = {"a", ""};
    SymbolTable t;
    pick_symbol(t, s.dialog());
    ASSERT_EQ(s.asked.size(), 2u);
    EXPECT_EQ(s.asked[1].rfind("Select:1.A1 ", 0) == 0, n <= 6) << n;
    EXPECT_EQ(s.asked[1].rfind("1.A1 ", 0) == 0, n > 6) << n;
    EXPECT_NE(s.asked[1].find(std::to_string(n) + ".A" + std::to_string(n) + " "),
              std::string::npos);
  }
}

TEST(PickSymbol, TheSameLetterCyclesBackToTheFirstRow) {
  Script s;
  // The fourth "s" brings the second row round again, yet "1" still picks Ship: a number counts
  // among all the matches, not just those on the row being shown.
  s.answers = {"s", "s", "s", "s", "1"};
  EXPECT_EQ(pick(s), "/s");
  std::vector<std::string> rows(s.asked.begin() + 1, s.asked.end());
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[2], rows[0]);  // two rows hold the eleven
  EXPECT_NE(rows[1], rows[0]);
}

TEST(PickSymbol, OverlayShapesAskForTheOverlayCharacter) {
  struct Case {
    std::string letter, number, overlay, symbol;
    // Whether the overlay question is expected. The "\" table alone does not bring it up: "\X" is
    // returned without it. A letter is raised to upper case, and an empty or unsuitable answer
    // keeps the plain "\" shape.
    bool asked;
  } cases[] = {
      {"c", "2", "7", "7>", true},  {"c", "2", "k", "K>", true},  {"c", "2", "", "\\>", true},
      {"c", "2", "!", "\\>", true},  // not alphanumeric
      {"c", "1", "", "/>", false},  {"p", "1", "", "\\X", false}, {"s", "2", "A", "As", true},
  };
  for (const Case& c : cases) {
    Script s;
    s.answers = {c.letter, c.number, c.overlay};
    EXPECT_EQ(pick(s), c.symbol) << c.letter << c.number << c.overlay;
    EXPECT_EQ(!s.asked.empty() && s.asked.back() == "Enter AlphaNumeric overlay character", c.asked)
        << c.letter << c.number;
  }
}

TEST(PickSymbol, LoadsTheTableOnceOnFirstUse) {
  SymbolTable t;
  Script s;
  s.file = kFile;
  // Two answers for each pick: the second pick goes on where the first stopped, with the same
  // table.
  s.answers = {"h", "1", "t", "1"};
  EXPECT_EQ(pick_symbol(t, s.dialog()), "/-");
  EXPECT_EQ(pick_symbol(t, s.dialog()), "/k");
  EXPECT_EQ(s.loads, 1);
  ASSERT_EQ(s.status.size(), 1u);
  EXPECT_EQ(s.status[0], (std::pair<std::string, int>{"Loading SYM table...", 13}));
}

TEST(PickSymbol, WithoutATableEveryLetterFindsNothing) {
  SymbolTable t;
  Script s;  // the file cannot be had: the loader leaves the table empty
  s.answers = {"h", "1", ""};
  PickerDialog d = s.dialog();
  // Replaces the script's loader with one that does nothing. "h" and "1" then both get an empty
  // list, and the empty answer ends the pick.
  d.load = [](SymbolTable&) {};
  EXPECT_EQ(pick_symbol(t, d), "");
  EXPECT_EQ(s.asked, (std::vector<std::string>{kFirst, "Select:", "Select:"}));
}

}  // namespace
}  // namespace zorv::display
