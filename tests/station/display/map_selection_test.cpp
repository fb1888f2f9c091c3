/*
 * Follows a map from the list to the screen: reading the map list and its header, choosing the
 * entry that best fits a view, loading the file into one of three memory slots, and drawing it.
 * ListStation has read the fixture list already, while tests of the list itself start from
 * MapStation and write their own files. The order matters there: list and view come first, then
 * read_map_list, then choose_and_load_maps. Pauses are measured on the station's clock, and
 * messages are read back from the screen rows.
 */
#include "station/display/map_selection.hpp"

#include <gtest/gtest.h>

#include "map_station.hpp"
#include "station/display/map_slots.hpp"
#include "station/display/station_map_list.hpp"

namespace zorv::display {
namespace {

using testing::ListStation;
using testing::MapEntry;
using testing::MapStation;

// Entries count from 1, largest first. The second choice is the next larger map that also holds
// the view: for the other city it is 1, because MIDATL and the bay map do not reach there. When
// nothing fits, both are entry 1.
TEST(BestFit, TheSmallestListedMapThatHoldsTheWholeViewIsChosen) {
  ListStation st;
  // Six entries are written; the one whose name starts with an asterisk is dropped, so the numbers
  // in the table skip it.
  ASSERT_EQ(st.z.map_list.list.active_count, 5) << "the inactive entry is not kept";
  struct Case {
    const char* what;
    float lat, lon, range;
    int chosen, second;
  };
  const Case cases[] = {
      {"the whole country", 38.5f, 96, 1024, 1, 1},
      {"a state view", 39, 77.5f, 256, 2, 1},
      {"the bay at 32 miles", 38.95f, 76.65f, 32, 3, 2},
      {"the city at 8 miles", 38.98f, 76.45f, 8, 4, 3},
      {"the city at 16 miles, just inside", 38.98f, 76.45f, 16, 4, 3},
      {"the city at 32 miles: the bay map", 38.98f, 76.45f, 32, 3, 2},
      {"another city after the country", 37.75f, 122.25f, 64, 5, 1},
      {"no map holds it: entry 1", 10, 10, 8, 1, 1},
      {"wider than every map: entry 1", 38.5f, 96, 4096, 1, 1},
  };
  for (const Case& c : cases) {
    MapChoice m = best_fit_map(st.z.map_list.list, c.lat, c.lon, c.range);
    EXPECT_EQ(m.chosen, c.chosen) << c.what;
    EXPECT_EQ(m.second, c.second) << c.what;
  }
}

TEST(MapList, TheHeaderGivesTheDefaultViewHomeAndSavedViewOne) {
  MapStation st;
  st.write_list(testing::fixture_entries(), "300");
  st.z.start.view_unset = true;
  read_map_list(st.z);
  const auto& ml = st.z.map_list;
  EXPECT_EQ(ml.default_range, 256) << "300 rounds down to a power of two";
  EXPECT_TRUE(ml.default_flag);
  EXPECT_EQ(ml.home_lat, 39.5f);
  EXPECT_EQ(ml.home_lon, 77.0f);
  EXPECT_EQ(st.z.map.cursor.lat, 39.5f) << "the cursor goes HOME";
  const SavedView& one = st.z.settings.SavedViews[1];
  EXPECT_EQ(one.lat, 39.5f);
  EXPECT_EQ(one.lon, 77.0f);
  EXPECT_EQ(one.range, 256);
  EXPECT_EQ(st.z.settings.ViewLat, 39.5f) << "an unset view takes the default";
  EXPECT_EQ(st.z.settings.ViewRange, 256);
  EXPECT_FALSE(st.z.start.view_unset);
  EXPECT_EQ(st.z.settings.SsidSymbols, "aUfbYX's>SOjRkv");
}

// The view given here wins over the list's 39.5, 77, but its range of 100 is still rounded down to
// 64.
TEST(MapList, ASetViewStaysAndTheOperatorIsToldOfTheNewDefault) {
  MapStation st;
  st.write_list(testing::fixture_entries());
  st.view(38, 76, 100);
  read_map_list(st.z);
  EXPECT_EQ(st.z.settings.ViewLat, 38.0f);
  EXPECT_EQ(st.z.settings.ViewRange, 64) << "the range is kept a power of two";
  EXPECT_EQ(text::rtrim(st.row(st.bottom())), text::rtrim(kNewDefaultNotice));
}

TEST(MapList, TheSsidSymbolsOfTheListReplaceTheStations) {
  MapStation st;
  // The fifteen characters after the "<" become the SSID symbols. Nothing follows the BEGIN line,
  // so the list is valid but holds no maps.
  st.write_file("MAPLISTS/MAPLIST.USA",
                "39,a\r\n77,b\r\n64,c\r\n0,!ZORV1<abcdefghijklmno\r\n* BEGIN *\r\n");
  st.view(39, 77, 64);
  read_map_list(st.z);
  EXPECT_EQ(st.z.settings.SsidSymbols, "abcdefghijklmno");
  EXPECT_EQ(st.z.map_list.list.active_count, 0);
}

TEST(MapList, AMissingListWithoutAViewEndsTheStation) {
  MapStation st;
  st.z.settings.MapListName = "MAPLIST.XYZ";
  // This position and range count as having no view, which together with the missing list leaves
  // nothing to start from.
  st.view(0, 0, 8192);
  EXPECT_THROW(read_map_list(st.z), EndProgram);
  EXPECT_EQ(text::rtrim(st.row(1)), "Can't run without MAPLIST.XYZ file!");
}

// Both ways end with the usual list name and five maps. With a list in memory, the file on disk
// has been cut to one entry, so a count of five proves that the list was kept and not read again.
TEST(MapList, AMissingListWithAViewFallsBackToTheUsualList) {
  for (bool list_in_memory : {false, true}) {
    MapStation st;
    st.write_list(testing::fixture_entries());
    st.view(39, 77, 64);
    if (list_in_memory) {
      read_map_list(st.z);
      st.write_list({{"ONLY", 39, 77, 100}});  // changed on disk, not read again
    }
    st.z.settings.MapListName = "MAPLIST.XYZ";
    read_map_list(st.z);
    EXPECT_EQ(st.z.settings.MapListName, "MAPLIST.USA") << list_in_memory;
    EXPECT_EQ(st.z.map_list.list.active_count, 5) << list_in_memory;
    if (list_in_memory) {
      EXPECT_EQ(text::rtrim(st.row(1)), "FILE NOT FOUND");
    }
  }
}

TEST(MapList, AListTooLongIsCutAndTheOperatorWarned) {
  MapStation st;
  std::vector<MapEntry> many;
  for (int i = 0; i < 180; ++i) {
    // The map files are not written, since reading the list does not open them.
    many.push_back({"M" + std::to_string(i), 39, 77, 100, 240, false});
  }
  st.write_list(many);
  st.view(39, 77, 64);
  const float before = st.now();
  read_map_list(st.z);
  EXPECT_EQ(st.z.map_list.list.active_count, 170);
  // Entry numbers start at 1 and the names at M0, so the last one kept, number 170, is M169. The
  // ten after it are dropped.
  EXPECT_EQ(st.z.map_list.list.entry[170].name, "M169");
  EXPECT_EQ(st.row(12).substr(24, 33), "Too many MAPS in MAPLIST.map file");
  EXPECT_EQ(st.row(14).substr(15, 53), "Remove mapnames for maps you dont need from the file.");
  EXPECT_GE(st.now() - before, 4.0f);
}

TEST(MapList, ChangingTheListTakesAnExtensionOfUpToThreeCharacters) {
  struct Case {
    const char* answer;
    const char* name;
  };
  // The extension is put in capitals and padded to three characters, so "se" becomes "SE " and
  // still finds the file MAPLIST.SE. An empty or overlong answer keeps the old list.
  const Case cases[] = {
      {"se", "MAPLIST.SE "}, {"TST", "MAPLIST.TST"}, {"", "MAPLIST.USA"}, {"LONG", "MAPLIST.USA"}};
  for (const Case& c : cases) {
    MapStation st;
    st.write_list(testing::fixture_entries());
    st.write_list({{"ONLY", 39, 77, 100}}, "64", "MAPLIST.SE");
    st.write_list({{"ONLY", 39, 77, 100}}, "64", "MAPLIST.TST");
    st.view(39, 77, 64);
    st.type(std::string(c.answer) + "{Enter}");
    change_map_list(st.z);
    EXPECT_EQ(st.z.settings.MapListName, c.name) << c.answer;
    // Character 8 is the first one after "MAPLIST.", so a U there means the usual list with five
    // maps; the other two lists hold one each.
    EXPECT_EQ(st.z.map_list.list.active_count, c.name[8] == 'U' ? 5 : 1) << c.answer;
  }
}

TEST(MapFiles, ANameWithoutExtensionOrPlaceGetsThem) {
  struct Case {
    const char* listed;
    const char* file;
  };
  const Case cases[] = {
      {"USA", "MAPS\\USA.MAP"}, {"USA.MAP", "MAPS\\USA.MAP"}, {"AB.C", "MAPS\\AB.C"},
      {"A.B", "MAPS\\A.B.MAP"}, {"C:\\X\\Y", "C:\\X\\Y.MAP"}, {"\\OTHER\\Z.MAP", "\\OTHER\\Z.MAP"},
      {"..\\Z", "..\\Z.MAP"},
  };
  for (const Case& c : cases) EXPECT_EQ(map_file_name(c.listed), c.file) << c.listed;
}

TEST(MapSlots, AMapHeldInASlotIsUsedAgainWithoutReadingItsFile) {
  ListStation st;
  st.show(38.98f, 76.45f, 8);  // the city
  EXPECT_EQ(st.in_use(), "ANNAPLS");
  EXPECT_EQ(text::rtrim(st.row(1)).substr(53), "  Drawing  ANNAPLS");
  st.show(39, 77.5f, 256);  // out to the state map
  EXPECT_EQ(st.in_use(), "MIDATL");
  // With the file gone, the city can be shown again just from its slot; a new read would fail and
  // pause the clock.
  st.remove_map("ANNAPLS.MAP");
  const float before = st.now();
  st.show(38.98f, 76.45f, 8);  // back to the city: still held
  EXPECT_EQ(st.in_use(), "ANNAPLS");
  EXPECT_EQ(st.z.map_slots.in_use, 0);
  EXPECT_EQ(st.now(), before) << "no missing-map pause";
  EXPECT_EQ(st.z.map_slots.current().map.point_count, 4) << "the map is still in memory";
}

TEST(MapSlots, AFourthMapReplacesTheLeastDrawnSlot) {
  ListStation st;
  for (int k = 0; k < 3; ++k) st.show(38.5f, 96, 1024);     // USA drawn three times
  st.show(39, 77.5f, 256);                                  // MIDATL once
  for (int k = 0; k < 2; ++k) st.show(38.95f, 76.65f, 32);  // CHESBAY twice
  EXPECT_EQ(st.slot_name(0), "USA");
  EXPECT_EQ(st.slot_name(1), "MIDATL");
  EXPECT_EQ(st.slot_name(2), "CHESBAY.MAP");
  // The slots have been drawn 3, 1 and 2 times by now, so slot 1 has to give way.
  st.show(38.98f, 76.45f, 8);
  EXPECT_EQ(st.slot_name(1), "ANNAPLS") << "MIDATL was drawn least";
  EXPECT_EQ(st.z.map_slots.in_use, 1);
  const auto& slot = st.z.map_slots.slot;
  // Replacing a slot also resets the counts of the others, so 3, 1, 2 becomes 1, 2, 1, where the 2
  // includes the drawing of the new map.
  EXPECT_EQ(slot[0].use_count, 1);
  EXPECT_EQ(slot[1].use_count, 2) << "reset to 1, then drawn";
  EXPECT_EQ(slot[2].use_count, 1);
  st.show(38.5f, 96, 1024);
  EXPECT_EQ(st.z.map_slots.in_use, 0) << "USA is still held";
}

// The first call reads the file and the second finds the map in a slot. The centre and range are
// kept once for the last map loaded, while the pixels per degree belong to the slot.
TEST(MapSlots, LoadingTellsTheFormatAndKeepsTheLastMapsHeader) {
  ListStation st;
  EXPECT_EQ(load_map(st.z, "SFBAY"), MapLoad::Read);
  EXPECT_EQ(text::rtrim(st.row(st.bottom())), "***  LOADING (SFBAY)  INTO RAM.  FORMAT is ASCII");
  const MapSlots& m = st.z.map_slots;
  EXPECT_EQ(m.centre_lat, 37.75f);
  EXPECT_EQ(m.centre_lon, 122.25f);
  EXPECT_EQ(m.map_range, 100);
  EXPECT_EQ(m.current().ppd, 400);
  EXPECT_TRUE(m.map_opened);
  EXPECT_EQ(load_map(st.z, "SFBAY"), MapLoad::Held);
}

TEST(MapSlots, AMissingMapIsReportedAndSlotZeroShown) {
  ListStation st;
  st.show(39, 77.5f, 256);
  st.show(38.98f, 76.45f, 8);
  // Slot 1 must be in use first, or the fall back to slot 0 below would prove nothing.
  ASSERT_EQ(st.z.map_slots.in_use, 1);
  st.remove_map("SFBAY.MAP");
  const float before = st.now();
  EXPECT_EQ(load_map(st.z, "SFBAY"), MapLoad::Missing);
  EXPECT_EQ(text::rtrim(st.row(1)).substr(51), "MAPS\\SFBAY.MAP-NotFound");
  EXPECT_EQ(st.z.map_slots.in_use, 0);
  EXPECT_EQ(st.z.errors.error_state, 0);
  EXPECT_GE(st.now() - before, 1.0f) << "the report stays a second";
  // The best map for this view is still SFBAY, whose file is gone, so MIDATL in slot 0 is drawn in
  // its place.
  st.show(37.75f, 122.25f, 64);
  EXPECT_EQ(st.in_use(), "MIDATL") << "drawn from slot 0";
}

TEST(MapSlots, AMapTooBigForASlotIsKeptInPartAndTheOperatorTold) {
  MapStation st;
  st.write_list({{"BIG", 39, 77, 100, 240, false}});
  std::string map = testing::map_text(39.5f, 77.75f, 240, 39, 77, 100);
  std::string points = "0,0\r\n 4 ,Road\r\n";
  for (int i = 1; i <= 3100; ++i) points += std::to_string(i % 300 + 1) + ",120\r\n";
  // The extra points go in before the first end marker, which puts them among the features and
  // ahead of the labels. There are 3100 of them, more than a slot can take, and the count must
  // stop exactly at the limit.
  map.insert(map.find(" 0,-1"), points);
  st.write_file("MAPS/BIG.MAP", map);
  st.view(39, 77, 64);
  read_map_list(st.z);
  choose_and_load_maps(st.z);
  EXPECT_EQ(st.z.map_slots.current().map.point_count, maps::kZorvMaxRecords);
  EXPECT_EQ(text::rtrim(st.row(st.bottom())).substr(0, 29), "Map too big for memory: kept ");
  EXPECT_TRUE(st.z.map_slots.notice.empty()) << "told once";
}

// Here no slot holds a map to fall back on, so a missing file ends the program instead of being
// reported.
TEST(MapSlots, WithoutAnyMapFileTheStationEnds) {
  MapStation st;
  st.write_list({{"GONE", 39, 77, 100, 240, false}});
  st.view(39, 77, 64);
  read_map_list(st.z);
  EXPECT_THROW(choose_and_load_maps(st.z), EndProgram);
  EXPECT_NE(st.screen().text_dump().find(
                "Can't find MAPS!  Did you use PKUNZIP -d when you installed ZORV???"),
            std::string::npos);
}

TEST(ChooseAndLoad, TheRangeIsLimitedByTheMapsResolution) {
  struct Case {
    float range, ppd, limited;
  };
  const Case cases[] = {
      {0.05f, 600, 0.125f}, {0.05f, 2400, 0.05f}, {0.01f, 2400, 0.03125f},
      {10000, 240, 8192},   {0.5f, 240, 0.5f},
  };
  for (const Case& c : cases) {
    MapStation st;
    st.write_list({{"FINE", 39, 77, 10, c.ppd}});
    st.view(39, 77, 64);
    read_map_list(st.z);
    // The range is set after the list is read, because reading rounds it to a power of two and
    // would spoil a value such as 0.05. The lower limit is 0.125 at 600 pixels per degree and
    // 0.03125 at 2400; the upper one is 8192.
    st.view(39, 77, c.range);
    choose_and_load_maps(st.z);
    EXPECT_FLOAT_EQ(st.z.settings.ViewRange, c.limited) << c.range << " at " << c.ppd;
  }
}

TEST(ChooseAndLoad, TheMapSizeFollowsTheRangeWhenTheMapChanges) {
  ListStation st;
  st.show(38.98f, 76.45f, 8);
  EXPECT_EQ(st.z.map.map_size, 8);
  // A value that no range here would give, so the next checks can tell a kept map size from one
  // set again.
  st.z.map.map_size = 2;
  st.show(38.98f, 76.45f, 4);  // the same map: the map size stays
  EXPECT_EQ(st.z.map.map_size, 2);
  st.z.map.borders = true;
  st.show(39, 77.5f, 256);  // another map, but borders mode keeps it
  EXPECT_EQ(st.z.map.map_size, 2);
  st.z.map.borders = false;
  st.show(38.98f, 76.45f, 8);
  EXPECT_EQ(st.z.map.map_size, 8);
  EXPECT_EQ(st.z.frame.CurrentPage, "MAP");
  EXPECT_FALSE(st.z.loop.redraw_needed);
}

TEST(ChooseAndLoad, ALockedMapStaysWhateverTheView) {
  ListStation st;
  st.show(38.98f, 76.45f, 8);
  st.z.map_slots.locked = true;
  // Unlocked, a view this wide would have brought in the USA map.
  st.show(38.5f, 96, 1024);
  EXPECT_EQ(st.in_use(), "ANNAPLS");
  EXPECT_EQ(st.screen().point(1, 100), 15) << "the lock frame";
}

}  // namespace
}  // namespace zorv::display
