/*
 * Checks reading of the map list under the ZORV and KARTOS rules, and the arithmetic that chooses
 * view ranges. List text goes through read_list into fresh tables, whose entries count from 1, and
 * the tests look at the header, the entries and the notes on what was left out. The two rule sets
 * differ in what they keep: ZORV stores active entries with short names, KARTOS also stores those
 * marked with an asterisk. The range tests call their functions directly, with values on both
 * sides of each limit.
 */
#include "common/maps/map_list.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "common/maps/view_range.hpp"
#include "map_fixtures.hpp"

namespace zorv::maps {
namespace {

using testing::crlf;
using testing::fixture;

template <class Tables>
struct List {
  std::unique_ptr<Tables> t = std::make_unique<Tables>();
  MapListHeader header;
  MapListReadResult result;
};

// The result reports malformed lines and lost entries, while the header and the tables are filled
// in place through the reference and store().
template <class Tables>
List<Tables> read_list(const std::string& text, const MapListRules& rules) {
  List<Tables> l;
  std::istringstream in(text);
  l.result = read_map_list(in, rules, l.header, l.t->store());
  return l;
}

TEST(MapList, ZorvReadsActiveEntriesAndTheHeader) {
  auto z = read_list<ZorvMapList>(fixture("MAPLIST.TST"), MapListRules::zorv());
  EXPECT_EQ(z.header.default_lat, 39);
  EXPECT_EQ(z.header.default_lon, 77);
  EXPECT_EQ(z.header.default_range, 256);  // 300 rounded down to a power of two
  EXPECT_TRUE(z.header.default_flag);
  ASSERT_TRUE(z.header.ssid_symbols.has_value());
  EXPECT_EQ(*z.header.ssid_symbols, "abcdefghijklmno");
  ASSERT_EQ(z.t->count, 3);  // *BALT is not kept
  EXPECT_EQ(z.t->active_count, 3);
  EXPECT_EQ(z.t->entry[1].name, "USA");
  EXPECT_EQ(z.t->entry[1].range, 2048);
  EXPECT_EQ(z.t->entry[2].name, "CHESBAY");
  EXPECT_FLOAT_EQ(z.t->entry[2].lat, 38.9f);
  EXPECT_FLOAT_EQ(z.t->entry[2].lon, 76.4f);
  EXPECT_EQ(z.t->entry[2].range, 64);
  // The list has a comment for this entry, as the KARTOS test shows, but ZORV does not keep it.
  EXPECT_TRUE(z.t->entry[2].comment.empty());
  EXPECT_EQ(z.t->entry[3].name, "LONGNAMEFILE");  // 12 characters kept
  EXPECT_EQ(z.result.malformed_lines, 0);
}

TEST(MapList, KartosListsInactiveEntriesAndCountsTheActiveOnes) {
  auto k = read_list<KartosMapList>(fixture("MAPLIST.TST"), MapListRules::kartos());
  // KARTOS takes the 300 as written, where ZORV rounds it down to 256.
  EXPECT_EQ(k.header.default_range, 300);
  ASSERT_EQ(k.t->count, 4);
  EXPECT_EQ(k.t->active_count, 3);
  // The asterisk stays part of the stored name, and the entry keeps its place in the order, so
  // CHESBAY is entry 3 here but entry 2 for ZORV.
  EXPECT_EQ(k.t->entry[2].name, "*BALT");
  EXPECT_FALSE(k.t->entry[2].active());
  EXPECT_EQ(k.t->entry[2].comment, "Baltimore (not used)");
  // The comment is the rest of the line after the fourth comma: its leading blanks and its own
  // comma are kept.
  EXPECT_EQ(k.t->entry[3].comment, "  Chesapeake bay, both shores");
  EXPECT_EQ(k.t->entry[4].name, "LONGNAMEFILE123.MAP");
  EXPECT_TRUE(k.t->entry[4].comment.empty());
}

std::string list_of(int entries, bool every_other_inactive) {
  // Four header lines come first, and entries begin after "* BEGIN *".
  std::vector<std::string> l = {" 39 ,", " 96 ,", " 2048 ,", " 0 ,", "* BEGIN *"};
  for (int i = 1; i <= entries; ++i) {
    // With every_other_inactive set, even numbers get the asterisk, so odd numbers are the active
    // ones.
    std::string name = (every_other_inactive && i % 2 == 0 ? "*M" : "M") + std::to_string(i);
    l.push_back(name + ",38,77,16,map " + std::to_string(i));
  }
  return crlf(l);
}

TEST(MapList, ReadersStopAtTheirEntryLimits) {
  auto z = read_list<ZorvMapList>(list_of(180, false), MapListRules::zorv());
  EXPECT_EQ(z.t->count, 170);
  EXPECT_EQ(z.t->entry[170].name, "M170");
  // Reading goes on past the full table in order to count, so the note can give the total of 180.
  EXPECT_EQ(z.result.capacity_note, "Map list too long: kept 170 of 180 entries");

  // Inactive entries take no place in ZORV's table.
  auto zi = read_list<ZorvMapList>(list_of(340, true), MapListRules::zorv());
  EXPECT_EQ(zi.t->count, 170);
  // The active entries are the odd ones, so the 170th is number 2 * 170 - 1 = 339. They fill the
  // table exactly and no note is due.
  EXPECT_EQ(zi.t->entry[170].name, "M339");
  EXPECT_TRUE(zi.result.capacity_note.empty());

  auto k = read_list<KartosMapList>(list_of(400, true), MapListRules::kartos());
  EXPECT_EQ(k.t->count, 340);
  // Inactive entries do take places for KARTOS, so half of its 340 are active.
  EXPECT_EQ(k.t->active_count, 170);
  EXPECT_EQ(k.result.capacity_note, "Map list too long: kept 340 of 400 entries");
}

TEST(MapList, HeaderLinesAndMalformedEntries) {
  // The symbols are accepted only when the text after the comma is exactly 22 characters long and
  // starts with "!ZORV1<"; the 15 characters after those 7 are kept. One character fewer or more,
  // or another digit, leaves them unset.
  struct Case {
    const char* line4;
    bool symbols;
  } cases[] = {{" 0 ,!ZORV1<aUfbYX's>SOjRkv", true},
               {" 0 ,!ZORV1<aUfbYX's>SOjRk", false},    // 21 characters
               {" 0 ,!ZORV1<aUfbYX's>SOjRkvw", false},  // 23
               {" 0 ,!ZORV2<aUfbYX's>SOjRkv", false},
               {" 0", false}};
  for (const Case& c : cases) {
    auto z = read_list<ZorvMapList>(crlf({" 1 ,DEFAULT", " 2", " 0.3", c.line4, "* BEGIN *",
                                          "A,1,2,3", "no commas", "B,1,2", ",1,2,3", "C,4,5,6"}),
                                    MapListRules::zorv());
    EXPECT_EQ(z.header.ssid_symbols.has_value(), c.symbols) << c.line4;
    if (c.symbols) {
      EXPECT_EQ(*z.header.ssid_symbols, "aUfbYX's>SOjRkv");
    }
    EXPECT_FALSE(z.header.default_flag);  // DEFAULT must stand beyond position 14
    EXPECT_EQ(z.header.default_range, 0.25f);
    // Only A and C are kept. The three lines between them lack commas, a third number or a name,
    // and each is counted as malformed without using up a slot.
    ASSERT_EQ(z.t->count, 2);
    EXPECT_EQ(z.t->entry[2].name, "C");
    EXPECT_EQ(z.result.malformed_lines, 3);
  }
  // Without "* BEGIN *" every line is description.
  auto none =
      read_list<KartosMapList>(crlf({" 1", " 2", " 3", " 4", "A,1,2,3"}), MapListRules::kartos());
  EXPECT_EQ(none.t->count, 0);
}

TEST(ViewRange, PowersOfTwoAndTheRangeLimits) {
  struct Power {
    float in, out;
  } powers[] = {{300, 256}, {256, 256},   {255.9f, 128}, {0.3f, 0.25f},
                {1, 1},     {8192, 8192}, {0, 8192},     {-5, 8192}};
  // The result is the largest power of two not above the input, so 255.9 falls to 128 and 0.3 to
  // 0.25. Zero and negative ranges have no such power and give the maximum, 8192.
  for (const Power& p : powers) EXPECT_EQ(power_of_two_range(p.in), p.out) << p.in;

  struct Clamp {
    float range, ppd, out;
  } clamps[] = {{0.05f, 600, 0.125f}, {0.05f, 2400, 0.05f}, {0.01f, 2400, 0.03125f},
                {0.01f, 240, 0.125f}, {0.1f, 240, 0.125f},  {9000, 240, 8192},
                {64, 240, 64}};
  // The lower limit depends on the scale: 0.125 at 240 and 600 pixels per degree, 0.03125 at 2400.
  // Values inside the limits pass unchanged and are not rounded to a power of two, as 0.05 at 2400
  // shows.
  for (const Clamp& c : clamps) {
    EXPECT_EQ(clamp_view_range(c.range, c.ppd), c.out) << c.range << " at " << c.ppd;
  }
  EXPECT_FALSE(resolution_allows(0.1f, 240));
  // At 240 pixels per degree the smallest range allowed lies between 1.66 and 1.67. With a scale
  // of 0 even a range of 100 is refused.
  EXPECT_FALSE(resolution_allows(1.66f, 240));
  EXPECT_TRUE(resolution_allows(1.67f, 240));
  EXPECT_FALSE(resolution_allows(100, 0));

  EXPECT_EQ(kartos_initial_range(30), 16);
  EXPECT_EQ(kartos_initial_range(32), 32);
  // A range of 1 is still below the limit of about 1.67 at this scale, so 2 is the first power of
  // two that is allowed.
  EXPECT_EQ(kartos_display_range(0.5f, 240), 2);  // PgDn at 1 cannot go below the resolution
  EXPECT_EQ(kartos_display_range(4, 240), 4);
  EXPECT_EQ(kartos_display_range(9000, 240), 8192);
  // With a scale of 0 no range is allowed by the resolution, so the result must stop at the
  // maximum instead of growing without end.
  EXPECT_EQ(kartos_display_range(1, 0), 8192);
}

}  // namespace
}  // namespace zorv::maps
