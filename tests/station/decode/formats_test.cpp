// Mic-E telemetry and message parts, grid locators, the extension field and default symbols.
#include <gtest/gtest.h>

#include "common/text/basic.hpp"
#include "recording_intake_handoffs.hpp"
#include "station/decode/default_symbol.hpp"
#include "station/decode/grid_square.hpp"

namespace zorv {
namespace {

using testing::intake_handoffs;
using testing::IntakeStation;

TEST(MicE, TelemetryBytesGoToTheTrafficListOnce) {
  IntakeStation st;
  // The literals break after \x1d because a hex escape takes in every hex digit behind it: \x1d2
  // would be read as one character.
  st.feed(
      {"W1ABC>TTSPQU:\x1d"
       "2+0 Nv>\x1d!#A~~",
       "W1ABC>TTSPQU:\x1d"
       "2+0 Nv>\x1d!#A~~"});
  ASSERT_EQ(st.t().TrafficCount, 1);
  // The five bytes after the second \x1d are written as three-digit decimal codes, ! as 033 and A
  // as 065. The repeated line adds no second entry.
  EXPECT_EQ(st.t().Traffic[1].trimmed(), "W1ABC     121200 T#MIC,033,035,065,126,126");
  EXPECT_GE(intake_handoffs().telemetry_refreshes, 1);
  EXPECT_EQ(st.station("W1ABC").substr(17, 26), "/121200/4430.15N/12215.20W");
}

TEST(MicE, FourTelemetryBytesGetAZeroAndOldFormatIsNamed) {
  IntakeStation st;
  st.z.settings.ClockIsUtc = kOn;
  st.feed(
      {"W1ABC>TTSPQU:\x1c"
       "2+0 Nv>\x1d!#A~"});
  // The missing fifth byte is filled with 000, so the entry still has five values.
  EXPECT_EQ(st.t().Traffic[1].trimmed(), "W1ABC     121200 T#MIC,033,035,065,126,000");
  std::string r = st.station("W1ABC");
  EXPECT_EQ(r.substr(17, 8), "/121200z");
  EXPECT_NE(r.find("/OLD/M0/Off duty...."), std::string::npos);
}

TEST(MicE, MessageCodeAndHemispheresFromTheDestinationDigits) {
  IntakeStation st;
  // Digits 4, 4 (flags 1, 1), letter S (flag 0): code 6; digit 0 in place 4: south; digits in
  // places 5 and 6: longitude below 100 and east.
  st.feed(
      {"W1ABC>44S015:\x1d"
       "2+0 Nv>"});
  // S counts as the digit 3, so the latitude reads 4430.15. The longitude bytes carry an offset of
  // 28: 2, + and 0 have the codes 50, 43 and 48, giving 22 degrees and 15.20 minutes.
  std::string r = st.station("W1ABC");
  EXPECT_EQ(r.substr(25, 18), "4430.15S/02215.20E");
  EXPECT_NE(r.find("/MIC/M6/PRIORITY...."), std::string::npos);
  EXPECT_EQ(st.t().Stations[1].at(10), ' ') << "no free text: no alarm";
}

struct GridCase {
  const char* name;
  std::string locator, after, line, call;
  bool valid;
  std::string position, comment;
};

class GridLocators : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridLocators, PositionAndComment) {
  const GridCase& c = GetParam();
  GridSquare g = decode_grid_square(c.locator, c.after, c.line, c.call);
  EXPECT_EQ(g.valid, c.valid);
  EXPECT_EQ(g.position, c.position);
  EXPECT_EQ(g.comment, c.comment);
}

// The dots are appended, not used to fill up to a width: 36 of them follow the text whether it is
// empty or "Home".
const std::string kDots(36, '.');

// The latitude of FN20 is 13 x 10 - 90 + 0 = 40 degrees. With a call given, the same locator moves
// to 4016/07424, so that stations sharing a square do not cover each other. A locator cut off
// after FN still counts as valid and lands near the middle of that field. In the meteor scatter
// lines the first character after ^ is the heading in tens of degrees, 9 for 090 and A for 100;
// the second is the power, 4 for 1600 watts.
INSTANTIATE_TEST_SUITE_P(
    Grid, GridLocators,
    ::testing::Values(GridCase{"FourCharacterSquareCorner", "[FN20]", "Home", "", "", true,
                               "4000.  N/07530.  W", "qHome" + kDots},
                      GridCase{"FourCharacterSpreadByCall", "[FN20]", "Home", "", "W1ABC    ", true,
                               "4016.  N/07424.  W", "qHome" + kDots},
                      GridCase{"SixCharacterLowerCase", "[io91wm]", "QTH", "", "", true,
                               "5130.6 N/00008.8 W", "GQTH" + kDots},
                      GridCase{"ShortLocatorKeepsTheTemplate", "[FN", "", "", "", true,
                               "4528.1 N/06903.8 W", "G" + kDots},
                      GridCase{"LettersForDigits", "[FNXX]", "Home", "", "", false, "", "c"},
                      GridCase{"MeteorScatterBeamAndPower", ">FN20XX:", "", "N1MS>FN20XX:]>[CQ ^94",
                               "", true, "4058.1 N/07403.8 W",
                               "G090/1600 watts Meteor Scatter!" + kDots},
                      GridCase{"MeteorScatterLetterHeading", ">FN20XX:", "",
                               "N1MS>FN20XX:]>[CQ ^A0", "", true, "4058.1 N/07403.8 W",
                               "G100/000 watts Meteor Scatter!" + kDots}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GridReport, ValidLocatorIsSentInCwWhileTheCwFlagIsOn) {
  IntakeStation st;
  st.feed({"W1ABC>ZORV:[FN20]Home"});
  EXPECT_TRUE(intake_handoffs().cw.empty());
  st.z.settings.CwEnabled = kOn;
  st.feed({"W1ABC>ZORV:[FN21]Home", "W1ABC>ZORV:[FNXX]Home"});
  // Of the three reports one is sent: FN20 came before the flag was on, and FNXX is no valid
  // locator.
  EXPECT_EQ(intake_handoffs().cw, std::vector<std::string>{"FN21"});
}

TEST(DefaultSymbol, FromStatusTextElseFromTheSsid) {
  // The SSID counts into this string from 1, so 9 picks > and 15 the final v. No SSID, 0 and 16
  // fall outside it and give "//".
  const std::string ssid = "aUfbYX's>SOjRkv";
  EXPECT_EQ(default_symbol("W1ABC-9  ", "", ssid), "/>");
  EXPECT_EQ(default_symbol("W1ABC-15 ", "", ssid), "/v");
  EXPECT_EQ(default_symbol("W1ABC-1", "", ssid), "/a");
  EXPECT_EQ(default_symbol("W1ABC    ", "", ssid), "//");
  EXPECT_EQ(default_symbol("W1ABC-0  ", "", ssid), "//");
  EXPECT_EQ(default_symbol("W1ABC-16 ", "", ssid), "//");
  // Two characters in leading braces are table and symbol, and a single one gets the table "/".
  // Three are not accepted, and the SSID decides again.
  EXPECT_EQ(default_symbol("W1ABC-9  ", "{\\X} Hello", ssid), "\\X");
  EXPECT_EQ(default_symbol("W1ABC-9  ", "{X} Hello", ssid), "/X");
  EXPECT_EQ(default_symbol("W1ABC-9  ", "{XYZ} Hello", ssid), "/>");
}

}  // namespace
}  // namespace zorv
