/*
 * Runs the operator's hook, next-weather and find commands against a small filled table and checks
 * the indexes they leave and the hand-offs they make. The shared fixture fills the station and
 * status tables so that some calls are in both and others in just one, which decides between the
 * map, the POSITS page and a status page. Find asks for its text through the prepared answers, so
 * these must be set before the command runs. Most cases build a new fixture, which starts with a
 * fresh hand-off record.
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

// Stations KB3AAA, KB3BBB, W1XYZ (weather), KB9ZZZ, RALLY (weather) at 1..5, and status
// entries for the first three and for KB7STAT (status only).
struct Heard : Station {
  // The first three calls have the same index in both tables. Index 4 differs: it is KB9ZZZ among
  // the stations and KB7STAT among the statuses, so a mix-up of the two tables shows. Column 44
  // holds the map symbol that makes entries 3 and 5 weather stations.
  Heard() {
    const char* calls[] = {"KB3AAA", "KB3BBB", "W1XYZ", "KB9ZZZ", "RALLY"};
    for (int n = 0; n < 5; ++n) {
      int i = add_station(z, calls[n]);
      t().Stations[i] = report(calls[n], "3830.00N", "07615.00W", "Here");
    }
    t().Stations[3].set(44, '_');
    t().Stations[5].set(44, 'W');
    std::string tag;
    for (const char* c : {"KB3AAA", "KB3BBB", "W1XYZ", "KB7STAT"}) add_status(z, c, tag);
    handoffs().calls.clear();
  }
};

TEST(HookStation, ShowsTheEntryAtItsPosition) {
  struct Case {
    int index, hooked;
    const char* head;
    // W1XYZ is hooked too, yet its weather symbol gives colour 9 and not the 14 of a hooked
    // station.
    int colour;
  } cases[] = {
      {2, 2, " Hooked KB3BBB   ", 14},
      {2, -1, " Cursr@ KB3BBB   ", 10},
      {3, 3, " Hooked W1XYZ    ", 9},
  };
  for (const Case& c : cases) {
    Heard s;
    s.t().Hooked = c.hooked;
    hook_station(s.z, c.index);
    // 3830.00N is 38 + 30/60 = 38.5 and 07615.00W is 76 + 15/60 = 76.25; west longitude counts as
    // positive.
    EXPECT_FLOAT_EQ(handoffs().cursor_lat, 38.5f);
    EXPECT_FLOAT_EQ(handoffs().cursor_lon, 76.25f);
    EXPECT_EQ(handoffs().hook_head, c.head + std::string(24, ' '));
    EXPECT_EQ(handoffs().hook_pos.size(), 80u);
    EXPECT_EQ(handoffs().hook_pos.substr(0, 31), " Pos:@121200z3830.00N/07615.00W");
    EXPECT_EQ(s.t().CurStatus, c.index);  // its status entry, found before the rows show
    EXPECT_TRUE(handoffs().called("detail " + std::to_string(c.colour) + " status " +
                                  std::to_string(c.index)));
    EXPECT_TRUE(
        handoffs().called("circle " + std::to_string(c.index) + " " + std::to_string(c.colour)));
    EXPECT_EQ(handoffs().called("prompt  HOOKED:  All-bcns, Del, Move (Move cursr, hit INS), "
                                "ENTER to unhook, Send "),
              c.index == c.hooked);
  }
}

TEST(HookStation, WithoutAPositionTheCursorGoesToTheViewCentre) {
  Heard s;
  s.z.settings.ViewLat = 40;
  s.z.settings.ViewLon = 80;
  // A new entry keeps the template position 0000.00N/00000.00W, which is taken as no position. The
  // call has no status entry either, hence the -1 below.
  int i = add_station(s.z, "NOPOS");
  hook_station(s.z, i);
  EXPECT_FLOAT_EQ(handoffs().cursor_lat, 40);
  EXPECT_FLOAT_EQ(handoffs().cursor_lon, 80);
  EXPECT_EQ(s.t().CurStatus, -1);
}

TEST(NextWeatherStation, StepsThroughTheWeatherSymbols) {
  Heard s;
  s.t().Hooked = 2;
  next_weather_station(s.z);
  EXPECT_EQ(s.t().LastWxHooked, 3);
  EXPECT_EQ(s.t().Hooked, -1);
  EXPECT_TRUE(handoffs().called("weather 3"));
  EXPECT_TRUE(handoffs().called("circle 3 9"));
  next_weather_station(s.z);
  EXPECT_EQ(s.t().LastWxHooked, 5);
  handoffs().calls.clear();
  // No weather symbol follows entry 5, so the index falls back to -1 and the one hand-off is an
  // empty second line. That -1 is also what makes the next call start from the first entry again.
  next_weather_station(s.z);
  EXPECT_EQ(s.t().LastWxHooked, -1);
  EXPECT_EQ(handoffs().calls, std::vector<std::string>{"second []"});
  next_weather_station(s.z);  // and round again
  EXPECT_EQ(s.t().LastWxHooked, 3);
}

TEST(FindCommand, LastMatchOfTheTypedBeginning) {
  struct Case {
    const char* page;
    const char* answer;
    int station, status;
    const char* shown;  // list page shown, "" on the map
  } cases[] = {
      {"MAP", "KB", 4, -1, ""},  // the highest of several; hooking looks up its status
      {"MAP", "KB3", 2, 2, ""},
      {"MAP", "KB7", -1, 4, ""},  // only in the status table
      {"POSITS", "KB3", 2, 2, "POSITS"},
      {"LSL", "KB3", 2, 2, "LSL"},  // a status page prefers the status entry
      {"LSH", "KB7", -1, 4, "LSH"},
      {"LSD", "KB9", 4, -1, "POSITS"},  // no status entry: the POSITS page
      {"ALL", "W1XYZ", 3, 3, "LSL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " " + c.answer);
    Heard s;
    handoffs().context.page = c.page;
    handoffs().answers = {c.answer};
    find_station_command(s.z);
    EXPECT_EQ(handoffs().asked, std::vector<std::string>{"Enter CALLSIGN or [GridSquare"});
    EXPECT_EQ(s.t().CurStation, c.station);
    // The typed KB also begins KB7STAT, status entry 4. The -1 wanted for that map case therefore
    // needs a lookup of the full call KB9ZZZ, not of the typed beginning.
    EXPECT_EQ(s.t().CurStatus, c.status);
    EXPECT_EQ(handoffs().shown_page, c.shown);
    if (std::string(c.page) == "MAP" && c.station > 0) {
      EXPECT_EQ(s.t().Hooked, c.station);
      EXPECT_EQ(handoffs().hook_head.substr(0, 8), " Hooked ");
    }
    if (std::string(c.page) == "MAP" && c.station < 0) {
      EXPECT_TRUE(handoffs().called("bottom [ CALL:  KB7STAT  " + std::string(24, ' ') + "]"));
    }
  }
}

TEST(FindCommand, ListCursorFollowsTheBlockOfSixteen) {
  for (int extra : {0, 20, 40}) {
    Station s;
    for (int n = 0; n < extra; ++n) add_station(s.z, "FILL" + std::to_string(n));
    int i = add_station(s.z, "TARGET");
    handoffs().context.page = "POSITS";
    handoffs().answers = {"TARG"};
    find_station_command(s.z);
    // The page top is a multiple of 16: entry 1 gives top 0 and row 6, entry 21 gives top 16 and
    // row 10, entry 41 gives top 32 and row 14.
    EXPECT_EQ(s.t().PositsTop, 16 * (i / 16));
    EXPECT_EQ(handoffs().shown_row, i - s.t().PositsTop + 5);
  }
}

TEST(FindCommand, NotFoundAndGridSquares) {
  Heard s;
  handoffs().answers = {"N0C"};  // the own entry is not searched
  find_station_command(s.z);
  EXPECT_TRUE(handoffs().called("alert STATION N0C NOT FOUND!"));
  EXPECT_EQ(s.t().CurStation, -1);

  struct Case {
    float range, want_range;
  } cases[] = {{64, 64}, {100, 64}, {128, 128}, {300, 300}, {512, 512}, {8192, 512}};
  for (const Case& c : cases) {
    // One station serves all the ranges, so the record is cleared each time; otherwise the map
    // load of an earlier case would satisfy the last check. A range of 100 becomes 64 and 8192
    // becomes 512, while the others stay.
    handoffs().calls.clear();
    handoffs().answers = {"[FM19LA"};
    handoffs().grid_valid = true;
    handoffs().grid_lat = 39.02f;
    handoffs().grid_lon = 77.1f;
    s.z.settings.ViewRange = c.range;
    find_station_command(s.z);
    EXPECT_FLOAT_EQ(s.z.settings.ViewLat, 39.02f);
    EXPECT_FLOAT_EQ(s.z.settings.ViewLon, 77.1f);
    EXPECT_FLOAT_EQ(s.z.settings.ViewRange, c.want_range);
    EXPECT_TRUE(handoffs().called("maps"));
  }
  // An invalid locator leaves the view.
  handoffs().calls.clear();
  handoffs().grid_valid = false;
  handoffs().answers = {"[ZZ"};
  find_station_command(s.z);
  EXPECT_FALSE(handoffs().called("maps"));
  EXPECT_FLOAT_EQ(s.z.settings.ViewLat, 39.02f);
}

}  // namespace
}  // namespace zorv
