/*
 * Exercises the tables behind the status, traffic and message-pair lists: adding, deleting,
 * finding and restoring entries, and what happens once a table is full. Entries are numbered from
 * 1, and status entry 0 belongs to the own station. The parallel arrays for status text, path and
 * hour counts share one index, so an entry that moves must take its path and counts along, except
 * for the paths in DX mode. The test doubles supply the time stamp and record printed lines.
 */
#include <gtest/gtest.h>

#include "common/text/basic.hpp"
#include "recording_handoffs.hpp"
#include "station/tables/station_table.hpp"

namespace zorv {
namespace {

using testing::handoffs;
using testing::record;
using testing::call_of;
using testing::Station;

// Status entries 1..count, each with its own path and hour counts in slots 0..2.
void fill_status(Station& s, int count) {
  // Slots 0 to 2 are filled with 10 * n + slot, so a count tells which entry and slot it came
  // from: 32 is entry 3, slot 2. Shifts can then be checked by value.
  s.t().HourSlots = 2;
  for (int n = 1; n <= count; ++n) {
    std::string tag;
    int i = add_status(s.z, call_of(n), tag);
    s.t().PathLine[i] = call_of(n) + ">ZORV";
    for (int slot = 0; slot <= 2; ++slot) {
      s.t().HourCounts[slot][i] = static_cast<std::int16_t>(10 * n + slot);
    }
  }
}

TEST(AddStatus, NewEntriesAndTheReceiveTag) {
  struct Case {
    const char* tag;
    const char* text;
    const char* tag_after;
  } cases[] = {{"Hrd:", "NEW", "Add:"}, {"DX", "DXcluster user", "DX"}, {"", "NEW", "Add:"}};
  for (const Case& c : cases) {
    Station s;
    // The stamp is fixed so that the whole record can be compared: nine columns of call, a blank,
    // six of stamp, a blank, then the text.
    handoffs().stamp = "051230";
    std::string tag = c.tag;
    // The tag is passed by reference and may be rewritten: Hrd: becomes Add: for a new entry,
    // while DX stays and selects the cluster text.
    int i = add_status(s.z, "W1ABC", tag);
    EXPECT_EQ(i, 1);
    EXPECT_EQ(s.t().CurStatus, 1);
    EXPECT_EQ(s.t().Statuses[1].trimmed(), std::string("W1ABC     051230 ") + c.text);
    EXPECT_EQ(tag, c.tag_after);
  }
}

TEST(AddStatus, FullTableDropsEntryOneWithItsPathAndCounts) {
  for (bool dx : {false, true}) {
    SCOPED_TRACE(dx ? "DX mode" : "normal");
    Station s;
    fill_status(s, kMaxEntries);
    s.z.settings.DxMode = dx ? kOn : kOff;
    // Text just past the last entry would show up in the freed slot if the shift copied one row
    // too many. The blank check at the end of the loop body catches that.
    s.t().PathLine[kMaxEntries + 1] = "stale";
    std::string tag;
    EXPECT_EQ(add_status(s.z, "NEWCOMER", tag), kMaxEntries);
    EXPECT_EQ(s.t().StatusCount, kMaxEntries);
    for (int k = 1; k < kMaxEntries; ++k) {
      EXPECT_EQ(s.t().Statuses[k].col(1, 9), text::pad(call_of(k + 1), 9));
      // In DX mode the paths hold the DX mail list and stay where they are.
      EXPECT_EQ(s.t().PathLine[k].col(1, 9), text::pad(call_of(dx ? k : k + 1) + ">ZORV", 9));
      // The counts move in both modes. Entry 1 now holds 22, which was entry 2's value in slot 2,
      // and the new last entry starts from zero.
      EXPECT_EQ(s.t().HourCounts[2][k], 10 * (k + 1) + 2);
    }
    EXPECT_EQ(s.t().Statuses[kMaxEntries].col(1, 13), "NEWCOMER  121");
    EXPECT_EQ(s.t().HourCounts[1][kMaxEntries], 0);
    // Outside DX mode the new entry starts without a path. In DX mode the old last path is still
    // there, because nothing was moved.
    EXPECT_EQ(s.t().PathLine[kMaxEntries].blank(), !dx);
  }
}

TEST(DeleteStatus, MovesLaterEntriesDown) {
  Station s;
  fill_status(s, 5);
  s.t().LatestTop = 5;
  // LatestTop and CurStatus both point above the deleted entry 2, so each must drop by one to keep
  // naming the same station.
  s.t().CurStatus = 4;
  delete_status(s.z, 2);
  EXPECT_EQ(s.t().StatusCount, 4);
  EXPECT_EQ(s.t().LatestTop, 4);
  EXPECT_EQ(s.t().CurStatus, 3);
  const int left[] = {1, 3, 4, 5};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(s.t().Statuses[k].col(1, 3), call_of(left[k - 1]));
    EXPECT_EQ(s.t().PathLine[k].col(1, 3), call_of(left[k - 1]));
    // Entry 2 now holds station 3, so its slot 1 count is 31.
    EXPECT_EQ(s.t().HourCounts[1][k], 10 * left[k - 1] + 1);
  }
  EXPECT_TRUE(s.t().Statuses[5].blank());
  delete_status(s.z, 0);  // the own status stays
  EXPECT_EQ(s.t().StatusCount, 4);
}

TEST(FindStatus, OwnStatusOnlyForTheOwnPaths) {
  Station s;
  fill_status(s, 3);
  EXPECT_EQ(find_status(s.z, "ST2"), 2);
  EXPECT_EQ(find_status(s.z, "N0CALL"), 0);
  ReceivedStation r = find_received_status(s.z, "N0CALL");
  EXPECT_TRUE(r.own);
  // Looking up the own call through find_received_status also moves CurStatus to -1, whereas
  // find_status reports it as index 0.
  EXPECT_EQ(s.t().CurStatus, -1);
  EXPECT_EQ(find_received_status(s.z, "ST3").index, 3);
}

TEST(AddTrafficLine, FullListAndTheLogDueFlag) {
  struct Case {
    const char* name;
    int mark;  // the traffic line (by number) the log mark holds, 0 for empty, -1 for a text
               // that is not in the list
    bool due;
  } cases[] = {
      {"never logged", 0, true},        {"mark on line 1", 1, true},
      {"mark on line 2", 2, true},      {"mark on line 3", 3, true},
      {"mark further down", 50, false}, {"mark not in the list", -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Station s;
    auto line = [](int n) {
      return "ST" + std::to_string(n) + "       121200 >status " + std::to_string(n);
    };
    for (int n = 1; n <= kMaxEntries; ++n) add_traffic_line(s.z, line(n));
    EXPECT_FALSE(s.t().LogDue);  // filling up to the limit does not make the log due
    // The mark stores the text of a line, not its number, so it is copied before the next call
    // shifts the list.
    s.t().LogMark = c.mark > 0 ? s.t().Traffic[c.mark].str() : c.mark < 0 ? "elsewhere" : "";
    add_traffic_line(s.z, line(95));
    EXPECT_EQ(s.t().TrafficCount, kMaxEntries);
    EXPECT_EQ(s.t().Traffic[1].trimmed(), line(2));
    EXPECT_EQ(s.t().Traffic[kMaxEntries].trimmed(), line(95));
    EXPECT_EQ(s.t().LogDue, c.due);
  }
}

TEST(AddTrafficLine, PrintsWhenAsked) {
  struct Case {
    Flag print, just_wx;
    const char* line;
    bool printed;
  } cases[] = {
      {kOff, kOff, "W1ABC     121200 >status", false},
      {kOn, kOff, "W1ABC     121200 >status   ", true},
      {kOn, kOn, "W1ABC     121200 >status", false},
      {kOn, kOn, "W1ABC     121200 :W2XYZ    :hi", true},
      {kOn, kOn, "W1ABC     121200 _10090556c220s004g005t077", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Station s;
    s.z.settings.PrintTraffic = c.print;
    s.z.settings.JustWxAlways = c.just_wx;
    add_traffic_line(s.z, c.line);
    ASSERT_EQ(handoffs().printed.size(), c.printed ? 1u : 0u);
    if (c.printed) {
      EXPECT_EQ(handoffs().printed[0], text::rtrim(c.line));  // without trailing blanks
    }
  }
}

TEST(MessagePairs, LineLayout) {
  struct Case {
    // Sender, > and addressee fill 11 columns. The sender stays whole and the addressee loses its
    // front: KB3ABC-15 leaves room for just the Z of W2XYZ. The message is taken from its colon,
    // so "x:hello" gives ":hello"; without a colon it is kept whole.
    const char *sender, *addressee, *message, *want;
  } cases[] = {
      {"W1ABC    ", "W2XYZ-10 ", ":W2XYZ-10 :see you", "W1ABC>YZ-10:W2XYZ-10 :see you"},
      {"KB3ABC-15", "W2XYZ    ", "x:hello", "KB3ABC-15>Z:hello"},
      {"AB1", "N0CALL-12", ":N0CALL-12:ok", "AB1>CALL-12:N0CALL-12:ok"},
      {"W1ABC", "W2XYZ", "no colon", "W1ABC>W2XYZno colon"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(message_pair_line(c.sender, c.addressee, c.message).trimmed(), c.want);
  }
}

TEST(MessagePairs, RingOfTwentyThreeRowsWithTimeTicks) {
  Station s;
  for (int n = 1; n <= 25; ++n) add_message_pair(s.z, text::Rec80("pair " + std::to_string(n)));
  // Rows 1 to 23 are used in turn, so pair 24 returns to row 1 and pair 25 to row 2. Rows 0 and 24
  // lie outside the ring and must stay blank.
  EXPECT_EQ(s.t().MessagePairRow, 2);
  EXPECT_EQ(s.t().MessagePairs[1].trimmed(), "pair 24");
  EXPECT_EQ(s.t().MessagePairs[23].trimmed(), "pair 23");
  EXPECT_TRUE(s.t().MessagePairs[0].blank());
  EXPECT_TRUE(s.t().MessagePairs[24].blank());

  // A third time tick in a row overwrites the second; a message in between breaks the run.
  add_time_tick(s.z, text::Rec80("TIME * TICK:1"));
  add_time_tick(s.z, text::Rec80("TIME * TICK:2"));
  EXPECT_EQ(s.t().MessagePairRow, 4);
  add_time_tick(s.z, text::Rec80("TIME * TICK:3"));
  EXPECT_EQ(s.t().MessagePairRow, 4);
  EXPECT_EQ(s.t().MessagePairs[4].trimmed(), "TIME * TICK:3");
  add_message_pair(s.z, text::Rec80("pair 26"));
  add_time_tick(s.z, text::Rec80("TIME * TICK:4"));
  // Pair 26 took row 5, so the tick after it starts a new run in row 6 instead of overwriting row
  // 4.
  EXPECT_EQ(s.t().MessagePairRow, 6);
}

}  // namespace
}  // namespace zorv

namespace zorv {
namespace {

TEST(RestoreTables, SavedRecordsFillUpToTheirLimits) {
  testing::Station s;
  for (int n = 1; n <= 100; ++n) {
    std::string call = "ST" + std::to_string(n);
    restore_station(s.z, call + " saved");
    restore_status(s.z, call + " status");
    restore_traffic_line(s.z, call + " line", 48);
  }
  EXPECT_EQ(s.t().PositCount, kMaxEntries);
  EXPECT_EQ(s.t().StatusCount, kMaxEntries);
  EXPECT_EQ(s.t().TrafficCount, 48);
  // The surplus overwrites the last entry of each table.
  EXPECT_EQ(s.t().Stations[kMaxEntries].trimmed(), "ST100 saved");
  // ST93 in the entry before the last means the table holds 94, and records 94 to 100 were written
  // to the same last slot.
  EXPECT_EQ(s.t().Stations[kMaxEntries - 1].trimmed(), "ST93 saved");
  EXPECT_EQ(s.t().TxPeriod[kMaxEntries], 8);
  EXPECT_EQ(s.t().Statuses[kMaxEntries].trimmed(), "ST100 status");
  EXPECT_EQ(s.t().Traffic[48].trimmed(), "ST100 line");
  EXPECT_EQ(s.t().Traffic[47].trimmed(), "ST47 line");
  EXPECT_TRUE(s.t().Stations[kMaxEntries + 1].blank());
}

}  // namespace
}  // namespace zorv
