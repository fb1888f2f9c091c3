/*
 * Compares the fixed-width callsign and position texts with tables of expected strings, and
 * toggles flags there and back; padding blanks and leading zeros are part of the expected results.
 */
#include "station/core/station_text.hpp"

#include <gtest/gtest.h>

#include "station/core/settings.hpp"

namespace zorv {
namespace {

TEST(CallsignText, UpperCaseNineCharactersAndNocallForShortEntries) {
  const std::pair<const char*, const char*> cases[] = {
      {"wb4apr-9", "WB4APR-9 "}, {"k3", "NOCALL   "},           {"", "NOCALL   "},
      {"abc", "ABC      "},      {"verylongcall", "VERYLONGC"},
  };
  for (auto [entry, want] : cases) EXPECT_EQ(own_callsign(entry), want) << entry;
  // The same "k3" is merely padded here, while own_callsign turns an entry of two characters into
  // NOCALL and keeps one of three.
  EXPECT_EQ(callsign_text("k3"), "K3       ");
}

TEST(PositionText, DegreesMinutesAndHemispheres) {
  struct Case {
    float lat, lon;
    const char* lat_text;
    const char* lon_text;
  };
  // North and west are positive. For -151.2093 the sign gives E and 0.2093 x 60 = 12.56 gives the
  // minutes.
  const Case cases[] = {
      {39.5f, 76.25f, "3930.00N", "07615.00W"},
      {-33.8688f, -151.2093f, "3352.13S", "15112.56E"},
      {0, 0, "0000.00N", "00000.00W"},
      // 59.9999 minutes round up into the next degree rather than to "60.00".
      {38.999999f, 76.999999f, "3900.00N", "07700.00W"},
      // Longitudes past 180 west are written as east.
      {10, 190, "1000.00N", "17000.00E"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(latitude_text(c.lat), c.lat_text) << c.lat;
    EXPECT_EQ(longitude_text(c.lon), c.lon_text) << c.lon;
  }
  EXPECT_EQ(latitude_text(0) + "/" + longitude_text(0), kNoPosition);
}

TEST(Flags, ToggleIsTheThirtyTwoBitComplement) {
  // The complement of n is -n - 1, so 5 gives -6, and the lowest value turns into the highest
  // without overflow.
  const std::pair<Flag, Flag> cases[] = {
      {kOn, kOff}, {kOff, kOn}, {5, -6}, {-2147483647 - 1, 2147483647}};
  for (auto [from, to] : cases) {
    Flag f = from;
    toggle(f);
    EXPECT_EQ(f, to) << from;
    toggle(f);
    EXPECT_EQ(f, from);
  }
}

}  // namespace
}  // namespace zorv
