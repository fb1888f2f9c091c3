/*
 * Runs the screen probe and the whole start-up on test stations with a simulated screen, mouse,
 * keyboard and disk. The probe tests limit what the adapter offers and check the settings derived
 * from the mode that remains. The start-up tests script the keys first, then use whether the
 * script was used up to tell if questions were asked. They also compare the configuration file on
 * disk, since starting must neither create nor alter it.
 */
#include "station/core/start_up.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "station/tables/status_lines.hpp"
#include "test_station.hpp"

namespace zorv {
namespace {

using platform::ScreenMode;
using testing::TestStation;

// The derived values follow the pixel height: 350 lines give a centre of 175 and cells of 350 / 25
// = 14, while 200 lines give 100, 8 and a factor of 200 / 350 = 4/7. TextRows becomes 43 on the
// tall screen although the screen itself stays at 25 rows.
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
    // Modes are refused before the probe runs, so it meets the failure while trying them.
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
    // A blank screen dumps as 25 bare line ends, so any error text left by a refused mode would
    // show up here.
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

// Binary mode keeps the line ends as stored, which the byte-for-byte comparison after start-up
// relies on.
std::string fixture() {
  std::ifstream f(std::string(ZORV_TEST_DATA) + "/config/CFIG785.ZOR", std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(StartUp, WithoutAConfigurationFileTheFirstRunQuestionsAreAsked) {
  TestStation st("2026-01-12 12:34:00");
  st.seed_maps();
  st.type("{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}");
  StartOptions o;
  start_up(st.z, o);
  // A finished script means that all nine Enter keys were taken; a question fewer would leave one
  // over.
  EXPECT_TRUE(st.platform->script_done());
  EXPECT_EQ(st.z.errors.error_state, 0);
  EXPECT_EQ(st.z.settings.MyCall, "NOCALL   ");
  // The unset view came from the map list, and its map is on the screen.
  EXPECT_FALSE(st.z.start.view_unset);
  EXPECT_EQ(st.z.settings.ViewLat, 38.5f);
  EXPECT_EQ(st.z.settings.ViewLon, 96.0f);
  EXPECT_EQ(st.z.settings.ViewRange, 1024.0f);
  EXPECT_EQ(st.z.frame.CurrentPage, "MAP");
  EXPECT_NE(st.row(1).find("Drawing  USA.MAP"), std::string::npos);
  EXPECT_EQ(st.row(3).substr(51, 28), "Move cursor to your QTH with") << "the first-run hint";
  int b = st.bottom();
  EXPECT_EQ(text::rtrim(st.row(b - 2)),
            "** MAP is defaulted to Lat/Long/Rng given on 1st 3 lines of MAPLIST.USA file **");
  EXPECT_EQ(text::rtrim(st.row(b - 1)),
            "** Non-US stations should use text editor to center this map on your country **");
  EXPECT_FALSE(std::filesystem::exists(st.dir / "CFIG785.ZOR")) << "nothing is saved unasked";
}

TEST(StartUp, AConfigurationFileIsReadAndLeftAsItWas) {
  TestStation st;
  st.write_file("CFIG785.GPS", fixture());
  StartOptions o;
  o.extension = "GPS";
  // This key is bait: a question would consume it, so it must still be waiting after start-up.
  st.type("x");
  start_up(st.z, o);
  EXPECT_FALSE(st.platform->script_done()) << "no question was asked";
  EXPECT_EQ(st.z.config.name, "\\CFIG785.GPS");
  EXPECT_EQ(st.z.settings.GpsPresent, kOn);  // a GPS on the second port
  EXPECT_FALSE(st.z.start.first_run_hint);
  EXPECT_FALSE(st.z.start.view_unset);
  EXPECT_EQ(st.z.config.saved_view.range, 64);
  // With a GPS the position waits for the first fix.
  EXPECT_EQ(st.z.tables.Stations[0].col(26, 18), "0000.00N/00000.00W");
  // The position fills columns 26 to 43, so the symbol stands right after it at 44 and is set even
  // while the position is all zeros.
  EXPECT_EQ(st.z.tables.Stations[0].at(44), '>');
  EXPECT_EQ(st.file("CFIG785.GPS"), fixture());
  int b = st.bottom();
  EXPECT_EQ(st.row(b - 2), text::pad(first_status_line(st.z.settings), 80));
}

}  // namespace
}  // namespace zorv
