/*
 * Checks the conversion between degrees, with north and west positive, and the 18-character
 * position text. Writing is tried at the signs, the date line and the limits; reading takes the
 * position, kind and symbol out of a whole record, and a round trip joins the two.
 */
#include "station/tables/position_text.hpp"

#include <gtest/gtest.h>

#include "recording_handoffs.hpp"

namespace zorv {
namespace {

using testing::record;

// Minutes are the fraction of a degree times 60, so 5.05 gives 0503.00. Negative zero must still
// read N and W, and -190, ten degrees past 180 east, comes out as 170 west.
TEST(FormatPosition, SignsAndTheDateLine) {
  struct Case {
    float lat, lon;
    const char* text;
  } cases[] = {
      {0, 0, "0000.00N/00000.00W"},
      {38.5f, 76.25f, "3830.00N/07615.00W"},
      {-12.5f, -45.75f, "1230.00S/04545.00E"},  // south and east by their absolute values
      {-0.0f, -0.0f, "0000.00N/00000.00W"},
      {5.05f, 1.5f, "0503.00N/00130.00W"},
      {90, 180, "9000.00N/18000.00W"},
      {-90, -180, "9000.00S/18000.00E"},
      {10, 180.5f, "1000.00N/17930.00E"},  // past 180 west is 360 minus it east
      {10, 359.75f, "1000.00N/00015.00E"},
      {10, 360, "1000.00N/00000.00W"},
      {10, -190, "1000.00N/17000.00W"},
      {38.99999f, 76.999999f, "3900.00N/07700.00W"},  // 59.9999 minutes carry
      {95, 0, "9000.00N/00000.00W"},                  // kept inside the field
  };
  for (const Case& c : cases) {
    std::string text = format_position(c.lat, c.lon);
    EXPECT_EQ(text, c.text) << c.lat << " " << c.lon;
    EXPECT_EQ(text.size(), 18u);
  }
}

TEST(DecodePosition, HemispheresInEitherCase) {
  struct Case {
    const char *lat, *lon;
    float want_lat, want_lon;
  } cases[] = {
      {"3830.00N", "07615.00W", 38.5f, 76.25f},
      {"3830.00S", "07615.00E", -38.5f, -76.25f},
      {"3830.00s", "07615.00e", -38.5f, -76.25f},
      {"3830.00n", "07615.00w", 38.5f, 76.25f},
      {"0000.00N", "00000.00W", 0, 0},
      {"3830.  N", "07615.  W", 38.5f, 76.25f},  // blanked decimals read as whole minutes
  };
  for (const Case& c : cases) {
    // The kind and seven filler characters take the place of "@121200z", which keeps the latitude
    // in its columns. The symbol is the character between the coordinates plus the one after them.
    text::Rec80 r = record("W1ABC", "121200", std::string("!******/") + c.lat + "\\" + c.lon + "_");
    RecordPosition p = decode_position(r);
    EXPECT_FLOAT_EQ(p.lat, c.want_lat) << c.lat;
    EXPECT_FLOAT_EQ(p.lon, c.want_lon) << c.lon;
    EXPECT_EQ(p.kind, '!');
    EXPECT_EQ(p.symbol, "\\_");
  }
}

TEST(DecodePosition, ReadsBackWhatFormatWrote) {
  for (float lat : {-89.9f, -33.87f, 0.01f, 38.95f, 64.1f}) {
    for (float lon : {-179.5f, -2.3f, 0.02f, 76.5f, 151.21f}) {
      text::Rec80 r = record("W1ABC", "121200", "@121200z" + format_position(lat, lon));
      RecordPosition p = decode_position(r);
      // The text holds hundredths of a minute, and one of those is 1/6000 of a degree.
      EXPECT_NEAR(p.lat, lat, 1.0 / 6000) << lat;
      EXPECT_NEAR(p.lon, lon, 1.0 / 6000) << lon;
    }
  }
}

}  // namespace
}  // namespace zorv
