/*
 * Each test draws message or detail rows on a fresh test station, then reads the screen back as
 * text and as single pixels. Rows count from 1 at the top, so the top pixel line of row r is (r -
 * 1) * cell height, and the lower rows are addressed from the bottom row b. The text shows that a
 * field is cut, padded or blanked; the pixel shows that its box has the wanted colour.
 */
#include "station/tables/screen_frame.hpp"

#include <gtest/gtest.h>

#include "test_station.hpp"

namespace zorv {
namespace {

using testing::TestStation;

TEST(StatusMessages, EachHasItsRowColumnsAndBox) {
  TestStation st;
  int b = st.bottom(), h = st.screen().cell_height();
  std::string long_text(90, 'x');
  bottom_message(st.z, long_text, 12);
  EXPECT_EQ(st.row(b), std::string(80, 'x'));
  EXPECT_EQ(st.screen().point(0, (b - 1) * h), 12);
  second_line_message(st.z, "second", 11);
  EXPECT_EQ(st.row(b - 1), text::pad("second", 80));
  // One pixel line above row b and at the right edge, so the box must reach the far lower corner
  // of row b-1.
  EXPECT_EQ(st.screen().point(639, (b - 1) * h - 1), 11);
  top_activity_message(st.z, " Sending to TNC ", 14);
  EXPECT_EQ(st.row(1).substr(59, 20), text::pad(" Sending to TNC ", 20));
  EXPECT_EQ(st.screen().point(404, h), 14);
  top_mode_message(st.z, "NEW BULLETIN! CK B-PAGE", 13);
  EXPECT_EQ(st.row(1).substr(16, 34), text::pad(" NEW BULLETIN! CK B-PAGE", 34));
  EXPECT_EQ(st.screen().point(132, 0), 13);
  top_mode_message(st.z, "", 0);
  EXPECT_EQ(st.row(1).substr(16, 34), std::string(34, ' '));
}

TEST(StatusMessages, TopMessagesWaitWhileDozing) {
  TestStation st;
  st.z.frame.doze = true;
  top_activity_message(st.z, " Sending to TNC ", 14);
  top_mode_message(st.z, "NET MINIMIZED!  Overide with C-X)", 14);
  EXPECT_EQ(st.row(1), std::string(80, ' '));
  EXPECT_EQ(st.screen().point(404, 0), 0);
}

TEST(OwnStatusNotice, ShowsTheOwnStatusText) {
  TestStation st;
  st.z.own.status = "K3ABC     121200 >121200/On the air from Baltimore";
  own_status_notice(st.z);
  int b = st.bottom(), h = st.screen().cell_height();
  EXPECT_EQ(text::rtrim(st.row(b - 1)), " Status Text is: >121200/On the air from Baltimore");
  EXPECT_EQ(st.screen().point(0, (b - 2) * h), 10);
}

TEST(StationDetails, BeaconPathAndHeardRowsByLookup) {
  struct Case {
    int status_index;
    Flag dx;
    const char* bcn_row;
    const char* path_row;  // row B-3
  };
  const char* header = "*N3XYZ-9  >APRS,WIDE2-1*,RELAY";
  // Index -1 leaves both rows empty, 0 gives the beacon text alone, and 5 adds the path and the
  // hourly counts. DX mode takes away the path and its star but keeps the counts.
  const Case cases[] = {
      {-1, kOff, "", ""},
      {0, kOff, " Bcn:>121200/Own status", ""},
      {5, kOff, " Bcn:>121200/Own status",
       "       *         >APRS,WIDE2-1*,RELAY                 Heard:  3  . 12"},
      {5, kOn, " Bcn:>121200/Own status",
       "                                                      Heard:  3  . 12"},
  };
  for (const Case& c : cases) {
    TestStation st;
    StationDetail d;
    d.status_index = c.status_index;
    d.status = "N3XYZ-9   121200 >121200/Own status";
    d.path_line = header;
    d.heard_row = hour_row([](int slot) { return slot == 3 ? 3 : slot == 1 ? 12 : 0; }, 3, 1);
    st.z.settings.DxMode = c.dx;
    station_detail_rows(st.z, d, 11);
    int b = st.bottom(), h = st.screen().cell_height();
    EXPECT_EQ(text::rtrim(st.row(b - 1)), c.bcn_row) << c.status_index;
    EXPECT_EQ(text::rtrim(st.row(b - 3)), c.path_row) << c.status_index << " dx " << c.dx;
    EXPECT_EQ(st.screen().point(0, (b - 4) * h), 11);
    EXPECT_EQ(st.screen().point(0, (b - 2) * h), 11);
  }
}

TEST(StationDetails, PathWithoutAnArrowIsBlank) {
  TestStation st;
  StationDetail d;
  d.status_index = 2;
  d.path_line = "garbage without arrow";
  station_detail_rows(st.z, d, 10);
  EXPECT_EQ(st.row(st.bottom() - 3).substr(17, 36), std::string(36, ' '));
}

TEST(HourRow, NewestSlotFirstAndDotsForNone) {
  // Counts show their last two digits: slots 6, 5 and 4 give 605, 0 and 405, printed as 05, a dot
  // and 05.
  auto count = [](int slot) { return slot * 7 % 5 == 0 ? 0 : slot * 100 + 5; };
  EXPECT_EQ(hour_row(count, 6, 4), "05  . 05 ");
  EXPECT_EQ(hour_row([](int) { return 7; }, 2, 1), " 7  7 ");
  // The newest slot 0 lies below the oldest slot 1, so the range is empty and gives no text.
  EXPECT_EQ(hour_row([](int) { return 7; }, 0, 1), "");
}

}  // namespace
}  // namespace zorv
