// The change notice of a stored report or status text on each kind of page.
#include "station/core/notices.hpp"

#include <gtest/gtest.h>

#include "recording_loop_handoffs.hpp"

namespace zorv::testing {
namespace {

// The expected row is index - top + 6: 18 - 2 + 6 = 22 is shown, 20 - 3 + 6 = 23 meets the prompt
// row, 2 - 8 + 6 = 0 lies above the list and 30 - 10 + 6 = 26 below the screen. Row 20 is still
// free with three message lines and covered with four.
TEST(ChangeNotice, ReprintsTheRowOfItsListPageWhileThatRowIsOnScreen) {
  struct Case {
    const char* page;
    const char* tag;
    int index, top, message_lines;
    int row;  // 0: not reprinted
  } cases[] = {
      {"POSITS", " Pos", 5, 0, 0, 11},  {"POSITS", " Pos", 18, 2, 0, 22},
      {"POSITS", " Pos", 20, 3, 0, 0},  // row 23 is the prompt row
      {"POSITS", " Pos", 14, 0, 3, 20}, {"POSITS", " Pos", 14, 0, 4, 0},  // under the message lines
      {"POSITS", " Pos", 2, 8, 0, 0},                                     // above the page window
      {"LSL", " Bcn", 2, 0, 0, 8},      {"LSL", " Bcn", 30, 10, 0, 0},
  };
  for (const Case& c : cases) {
    LoopStation s;
    s.z.frame.CurrentPage = c.page;
    // The index and top of both lists are set alike, so one table serves either page.
    s.t().CurStation = s.t().CurStatus = c.index;
    s.t().PositsTop = s.t().LatestTop = c.top;
    loop_handoffs().message_lines = c.message_lines;
    const text::Rec80 rec(std::string("K3XYZ     121200 @121200z3858.10N/07630.19W-") +
                          std::string(35, 'x'));
    show_change_notice(s.z, rec, c.tag);
    int shown = 0;
    // Every row is searched, so a record printed on a wrong row is reported with that row, and 0
    // means it is nowhere.
    for (int r = 1; r <= s.bottom(); ++r) {
      if (s.row(r) == rec.view()) shown = r;
    }
    EXPECT_EQ(shown, c.row) << c.page << " " << c.index << " top " << c.top << " messages "
                            << c.message_lines;
  }
}

TEST(ChangeNotice, OnTheViewPageItIsTheSecondLineMessage) {
  for (const char* tag : {" Pos", " Bcn"}) {
    LoopStation s;
    s.z.frame.CurrentPage = "VIEW";
    const text::Rec80 rec(std::string("K3XYZ     121200 >121200z") + std::string(60, 's'));
    show_change_notice(s.z, rec, tag);
    // The tag's 4 characters, the colon and 74 of the record make 79, and padding clears the last
    // column.
    EXPECT_EQ(s.row(s.bottom() - 1), text::pad(std::string(tag) + ":" + rec.col(1, 74), 80));
    const int h = s.screen().cell_height();
    // Rows count from 1, so row B-1 starts at pixel row (B-2) * h, which is 23 * 14 = 322 here.
    EXPECT_EQ(s.screen().point(0, (s.bottom() - 2) * h), std::string(tag) == " Pos" ? 11 : 10);
  }
}

// A list page reprints only its own kind of record, so LSL with a position and POSITS with a
// beacon flash like the map does. The position box reaches 2 pixels above and 1 below the text
// row, while the beacon box lies 1 pixel inside it. Dozing leaves the pixels black.
TEST(ChangeNotice, ElsewhereTheFirstStatusLineFlashes) {
  struct Case {
    const char* page;
    const char* tag;
    int colour, left, right, top, bottom;  // the box, with B-2 on pixel rows 308-321
  } cases[] = {{"MAP", " Pos", 11, 0, 639, 306, 322},
               {"MAP", " Bcn", 10, 4, 638, 309, 320},
               {"LSL", " Pos", 11, 0, 639, 306, 322},
               {"POSITS", " Bcn", 10, 4, 638, 309, 320}};
  for (const Case& c : cases) {
    for (bool doze : {false, true}) {
      LoopStation s;
      s.z.frame.CurrentPage = c.page;
      s.z.frame.doze = doze;
      show_change_notice(s.z, text::Rec80("K3XYZ"), c.tag);
      auto& screen = s.screen();
      const int want = doze ? 0 : c.colour;
      EXPECT_EQ(screen.point(c.left, c.top), want) << c.page << c.tag << doze;
      EXPECT_EQ(screen.point(c.right, c.bottom), want) << c.page << c.tag << doze;
      EXPECT_EQ(screen.point((c.left + c.right) / 2, c.top), want) << c.page << c.tag << doze;
      EXPECT_EQ(screen.point(c.left, c.top - 1), 0) << c.page << c.tag;
      EXPECT_EQ(screen.point(c.left, c.bottom + 1), 0) << c.page << c.tag;
      EXPECT_EQ(screen.point(c.left + 9, c.top + 3), 0) << "only the outline " << c.page << c.tag;
    }
  }
}

}  // namespace
}  // namespace zorv::testing
