/*
 * Feeds position reports to station_update and checks the merged entry, the track memory, the
 * alarm state and the display hand-offs. The update takes no index: it works on the current
 * station, so an add, find or select call has to come first, and without a current entry nothing
 * happens. A report is first checked and may be rejected. Otherwise it is merged with the stored
 * record, entered in the track memory if it brings something new, and handed to the display as the
 * page allows.
 */
#include <gtest/gtest.h>

#include "recording_handoffs.hpp"
#include "station/tables/station_table.hpp"

namespace zorv {
namespace {

using testing::handoffs;
using testing::record;
using testing::report;
using testing::Station;
using text::Rec80;

// The record comes in by value, so the shared constants below stay as they are while each case
// derives its own variant. The same holds for with().
Rec80 heard_at(Rec80 r, const std::string& heard) {
  r.set(11, heard);
  return r;
}
Rec80 with(Rec80 r, std::size_t col, const std::string& s) {
  r.set(col, s);
  return r;
}

const Rec80 kStored = report("W1ABC", "3900.00N", "07700.00W", "Mobile run to Baltimore");
const Rec80 kObject = report("RALLY", "3900.00N", "07700.00W", "Aid station <ABC>", '*');

TEST(StationUpdate, MergeCases) {
  struct Case {
    const char* name;
    Rec80 stored;  // blank: a station just added
    Rec80 work;
    float net_role;
    // A shorter comment overwrites only its own length: Fixed over Mobile run leaves "Fixede run".
    // A % in column 10 of the report instead replaces the record as a whole, so no old tail
    // remains, but the stored mark S is kept.
    Rec80 want;    // the entry afterwards
    // A move of 0.05 minutes of latitude or 0.04 of longitude counts, 0.03 of latitude does not,
    // though the entry is still updated. A changed comment is tracked without any move.
    bool tracked;  // the report entered the track memory
  } cases[] = {
      {"new station", Rec80{}, report("W1NEW", "3910.00N", "07710.00W", "Hi"), 0,
       report("W1NEW", "3910.00N", "07710.00W", "Hi"), true},
      {"moved", kStored, heard_at(with(kStored, 26, "3900.05N"), "121300"), 0,
       heard_at(with(kStored, 26, "3900.05N"), "121300"), true},
      {"moved by the single-precision threshold", kStored, with(kStored, 35, "07700.04W"), 0,
       with(kStored, 35, "07700.04W"), true},
      {"unchanged within the filter", kStored, heard_at(with(kStored, 26, "3900.03N"), "121300"), 0,
       heard_at(with(kStored, 26, "3900.03N"), "121300"), false},
      {"object killed", kObject, with(kObject, 18, "-"), 0, with(kObject, 18, "-"), false},
      {"shorter comment keeps the older tail", kStored,
       Rec80(kStored.str().substr(0, 51) + "Fixed"), 0, with(kStored, 52, "Fixed"), true},
      {"edited entry replaces the whole record", with(kStored, 10, "S"),
       Rec80(with(kStored, 10, "%").str().substr(0, 51) + "Fixed"), 0,
       Rec80(with(kStored, 10, "S").str().substr(0, 51) + "Fixed"), true},
      {"mark survives a report", with(kStored, 10, "T"), with(kStored, 26, "3901.00N"), 0,
       with(with(kStored, 26, "3901.00N"), 10, "T"), true},
      {"& in the time field is rejected", kStored, with(kStored, 19, "12&200z"), 0, kStored, false},
      {"% in the longitude is rejected", kStored, with(kStored, 43, "%"), 0, kStored, false},
      {"% in the comment is stored", kStored, with(kStored, 52, "50% chance of rain"), 0,
       with(kStored, 52, "50% chance of rain"), true},
      {"master keeps its own object", with(kObject, 18, "+"), with(kObject, 26, "3800.00N"), 1,
       with(kObject, 18, "+"), true},
      {"master keeps its killed object", with(kObject, 18, "_"), with(kObject, 26, "3800.00N"), 1,
       with(kObject, 18, "_"), true},
      {"master takes other objects", kObject, with(kObject, 26, "3800.00N"), 1,
       with(kObject, 26, "3800.00N"), true},
      {"stand-alone takes reports for its objects", with(kObject, 18, "+"),
       with(kObject, 26, "3800.00N"), 0, with(kObject, 26, "3800.00N"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Station s;
    s.z.settings.NetRole = c.net_role;
    int i = add_station(s.z, c.work.view(1, 9));
    // A blank record leaves the template from add_station in place, which is how a station looks
    // before its first report.
    if (!c.stored.blank()) s.t().Stations[i] = c.stored;
    station_update(s.z, c.work);
    EXPECT_EQ(s.t().Stations[i].str(), c.want.str());
    EXPECT_EQ(s.t().TrackCount, c.tracked ? 1 : 0);
    if (c.tracked) {
      // Also holds where the master keeps its own object: the track then gets the kept record and
      // not the refused position.
      EXPECT_EQ(s.t().Track[1], s.t().Stations[i]);
    }
    // A rejected report is neither stored nor drawn.
    bool rejected = std::string(c.name).find("rejected") != std::string::npos;
    // Index 95 is the scratch record that the report is drawn from. The killed object is drawn as
    // well, although it is not tracked.
    EXPECT_EQ(handoffs().called("draw 95"), !rejected);
  }
}

TEST(StationUpdate, DisplayHandOffsFollowThePage) {
  struct Case {
    const char* page;
    bool two_pages, doze;
    // Drawing needs the map on show, alone or as one of two pages, and stops while dozing. The
    // notice depends on the pages alone, so it still appears in the dozing two-page case.
    bool drawn, noticed;
  } cases[] = {
      {"MAP", false, false, true, false},  {"POSITS", false, false, false, true},
      {"LSL", false, false, false, false}, {"LSL", true, false, true, true},
      {"MAP", false, true, false, false},  {"POSITS", true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page) + (c.two_pages ? " two pages" : "") +
                 (c.doze ? " dozing" : ""));
    Station s;
    handoffs().context = {c.page, c.two_pages, c.doze, 0, false};
    int i = add_station(s.z, "W1ABC");
    s.t().Stations[i] = with(kStored, 10, "T");
    station_update(s.z, with(kStored, 26, "3901.00N"));
    std::vector<std::string> want;
    want.push_back("clear_own_fix");
    if (c.drawn) {
      // The old symbol goes first, from entry 1, then the view may follow the station, and only
      // then is the new report drawn. The exact comparison of the list holds this order.
      want.insert(want.end(), {"erase 1", "follow", "draw 95"});
    }
    if (c.noticed) want.push_back("notice Pos W1ABC    ");
    EXPECT_EQ(handoffs().calls, want);
    if (c.drawn) {  // drawn from the report, with the stored mark
      EXPECT_EQ(handoffs().drawn.str(), with(with(kStored, 26, "3901.00N"), 10, "T").str());
    }
  }
}

TEST(StationUpdate, AlarmsAndTheAlarmMark) {
  struct Case {
    const char* name;
    char mark;
    const char* lat;
    float alarm_range;
    bool doze;
    // Radar puts the A mark on a station itself, so 3905.00N turns a blank into A. A station
    // already marked needs a real move: 3900.01N stays inside the filter and raises nothing.
    char want_mark;
    bool alarm;
  } cases[] = {
      {"alarm-marked station moves", 'A', "3930.00N", 0, false, 'A', true},
      {"alarm-marked station stays", 'A', "3900.01N", 0, false, 'A', false},
      {"inside the radar range", ' ', "3905.00N", 0.5f, false, 'A', true},
      {"outside the radar range", ' ', "4000.00N", 0.5f, false, ' ', false},
      {"radar off", ' ', "3905.00N", 0, false, ' ', false},
      {"radar range needs the map", ' ', "3905.00N", 0.5f, true, ' ', false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Station s;
    s.z.settings.HomeLat = 39;
    s.z.settings.HomeLon = 77.1f;
    handoffs().context.alarm_range = c.alarm_range;
    handoffs().context.doze = c.doze;
    // This first station pushes W1ABC to index 2, so an alarm index fixed at 1 would be noticed.
    add_station(s.z, "W1XYZ");
    int i = add_station(s.z, "W1ABC");
    s.t().Stations[i] = with(kStored, 10, std::string(1, c.mark));
    station_update(s.z, with(kStored, 26, c.lat));
    EXPECT_EQ(s.t().Stations[i].at(10), c.want_mark);
    EXPECT_EQ(s.t().AlarmStation, c.alarm ? i : -1);
  }
}

TEST(StationUpdate, OwnStationAndReportsNamingTheOwnCall) {
  Station s;
  const Rec80 own_fix = report("N0CALL", "3830.00N", "07615.00W", "Mobile");
  select_own_station(s.z);
  station_update(s.z, own_fix);
  EXPECT_EQ(s.t().Stations[0], own_fix);
  EXPECT_FLOAT_EQ(s.z.settings.HomeLat, 38.5f);
  EXPECT_FLOAT_EQ(s.z.settings.HomeLon, 76.25f);

  // The surveyed home position stays while the pseudo-differential mode holds it.
  handoffs().context.pseudo_mode = true;
  // The entry takes the new latitude 3700.00N, but the home position must remain at 38.5 in this
  // mode.
  select_own_station(s.z);
  station_update(s.z, with(own_fix, 26, "3700.00N"));
  EXPECT_EQ(s.t().Stations[0].col(26, 8), "3700.00N");
  EXPECT_FLOAT_EQ(s.z.settings.HomeLat, 38.5f);

  // An object or spot carrying the own call never reaches the own entry.
  const Rec80 own_entry = s.t().Stations[0];
  // The own call is reported through the own flag and not as index 0. It also leaves CurStation at
  // -1, so the update that follows has no entry to write to.
  ReceivedStation r = find_or_add_received_station(s.z, "N0CALL");
  EXPECT_TRUE(r.own);
  EXPECT_FALSE(r.added);
  EXPECT_EQ(r.index, -1);
  EXPECT_EQ(s.t().CurStation, -1);
  EXPECT_EQ(s.t().PositCount, 0);
  station_update(s.z, report("N0CALL", "1000.00S", "01000.00E", "Fake", '*'));
  EXPECT_EQ(s.t().Stations[0], own_entry);

  // Nor does any other station's report aimed at the own entry.
  select_own_station(s.z);
  // Entry 0 is the current one here, so the differing callsign in the report is all that keeps it
  // from being overwritten.
  station_update(s.z, report("W1ABC", "1000.00S", "01000.00E", "Other"));
  EXPECT_EQ(s.t().Stations[0], own_entry);
}

TEST(StationUpdate, ReceivedLookupsFindOrAddOtherStations) {
  Station s;
  ReceivedStation first = find_or_add_received_station(s.z, "W1ABC");
  EXPECT_EQ(first.index, 1);
  EXPECT_TRUE(first.added);
  EXPECT_FALSE(first.own);
  ReceivedStation again = find_or_add_received_station(s.z, "W1ABC");
  EXPECT_EQ(again.index, 1);
  EXPECT_FALSE(again.added);
  EXPECT_EQ(find_received_station(s.z, "W2XYZ").index, -1);
  EXPECT_EQ(s.t().CurStation, -1);
  // The plain lookup still finds the own entry for the own paths.
  EXPECT_EQ(find_station(s.z, "N0CALL"), 0);
}

TEST(StationUpdate, AutoTrackReloadsMapsWhenTheViewMoves) {
  for (bool moves : {false, true}) {
    Station s;
    handoffs().follow_moves = moves;
    int i = add_station(s.z, "W1ABC");
    s.t().Stations[i] = with(kStored, 10, "T");
    station_update(s.z, with(kStored, 26, "3930.00N"));
    // The maps are loaded again only when the follow hand-off says that the view moved; a tracked
    // station that stays inside the view costs no reload.
    EXPECT_EQ(handoffs().called("maps"), moves);
    EXPECT_EQ(handoffs().called("top    AUTO-TRACK MODE IS ON 14"), moves);
  }
}

TEST(StationUpdate, TrackMemoryIsFlushedBeforeItOverflows) {
  for (bool flush_empties : {true, false}) {
    SCOPED_TRACE(flush_empties ? "flushed" : "flush failed");
    Station s;
    handoffs().flush_empties = flush_empties;
    int i = add_station(s.z, "W1ABC");
    s.t().Stations[i] = kStored;
    int flushes = 0;
    for (int n = 1; n <= 260; ++n) {
      // Every report moves the station a minute further north.
      std::string lat = std::to_string(3000 + n) + ".00N";
      station_update(s.z, with(kStored, 26, lat));
      // called() adds 0 or 1 for this report alone, because the record is emptied in each round.
      flushes += handoffs().called("history");
      handoffs().calls.clear();
      // Stops the test before TrackCount is used as an index in the next check, which wants the
      // newest report in the last used record.
      ASSERT_LE(s.t().TrackCount, kTrackRecords - 1);
      EXPECT_EQ(s.t().Track[s.t().TrackCount].col(26, 8), lat);
    }
    if (flush_empties) {
      EXPECT_EQ(flushes, 1);
      // Report 199 finds 198 records and flushes them before it is stored as record 1. Report 260
      // then becomes record 260 - 198 = 62, too few for a second flush.
      EXPECT_EQ(s.t().TrackCount, 260 - 198);
    } else {
      // The memory keeps the newest 199 reports.
      EXPECT_EQ(s.t().TrackCount, 199);
      // When the flush empties nothing, the oldest record makes room instead. Reports 62 to 260
      // remain, 199 in all, so record 1 reads 3062.00N.
      EXPECT_EQ(s.t().Track[1].col(26, 8), std::to_string(3000 + 260 - 198) + ".00N");
    }
  }
}

TEST(StationUpdate, NothingHappensWithoutAnEntry) {
  Station s;
  // Switched on so that a missing streets hand-off comes from the lack of an entry or from the
  // rejection, and not from the setting.
  s.z.settings.StreetsOutput = kOn;
  station_update(s.z, kStored);
  EXPECT_TRUE(handoffs().calls.empty());
  int i = add_station(s.z, "W1ABC");
  station_update(s.z, with(kStored, 19, "12&200z"));
  // The own fix is cleared before the report is checked, so a rejected report still makes this one
  // hand-off and no other.
  EXPECT_EQ(handoffs().calls, std::vector<std::string>{"clear_own_fix"});
  // No new selection is needed: the rejected report left W1ABC as the current station.
  station_update(s.z, kStored);
  EXPECT_EQ(s.t().Stations[i], kStored);
  EXPECT_TRUE(handoffs().called("streets"));
}

}  // namespace
}  // namespace zorv
