#include "station/core/start_up.hpp"

#include <gtest/gtest.h>

#include "test_station.hpp"

namespace zorv {
namespace {

using platform::ScreenMode;
using testing::TestStation;

TEST(ScreenProbe, FallsBackSilentlyToWhatTheAdapterGives) {
  struct Case {
    std::vector<ScreenMode> refused;
    ScreenMode mode;
    float rows, centre, factor;
    int cell_height;
    bool two_pages;
  };
  const Case cases[] = {
      {{}, ScreenMode::Ega350, 43, 175, 1, 14, true},
      {{ScreenMode::Ega350}, ScreenMode::Ega200, 25, 100, 4.0f / 7, 8, false},
      {{ScreenMode::Ega350, ScreenMode::Ega200}, ScreenMode::Mono200, 25, 100, 4.0f / 7, 8, false},
  };
  for (const Case& c : cases) {
    TestStation st;
    for (ScreenMode m : c.refused) st.screen().set_refused(m, true);
    probe_screen(st.z);
    EXPECT_EQ(st.screen().mode(), c.mode);
    EXPECT_EQ(st.z.display.mode, c.mode);
    EXPECT_EQ(st.z.settings.TextRows, c.rows);
    EXPECT_EQ(st.screen().text_rows(), 25);
    EXPECT_EQ(st.screen().cell_height(), c.cell_height);
    EXPECT_EQ(st.z.display.vertical_centre, c.centre);
    EXPECT_FLOAT_EQ(st.z.display.vertical_factor, c.factor);
    EXPECT_EQ(st.z.display.two_pages, c.two_pages);
    EXPECT_EQ(st.screen().active_page(), 0);
    EXPECT_EQ(st.screen().palette_of(6), 6);
    EXPECT_EQ(st.z.errors.handler, ErrorHandler::General);
    EXPECT_EQ(st.screen().text_dump(), std::string(25, '\n')) << "no report on the screen";
  }
}

TEST(ScreenProbe, FindsTheMouse) {
  for (bool present : {false, true}) {
    TestStation st;
    st.platform->mouse.set_present(present);
    probe_screen(st.z);
    EXPECT_EQ(st.z.display.mouse_present, present);
  }
}

}  // namespace
}  // namespace zorv
