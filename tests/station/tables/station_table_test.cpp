/*
 * Checks the operations that add, drop, delete, mark, sort and clear station entries. Entry 0 is
 * the own station and the heard stations follow from 1, with their transmit time and period in
 * parallel arrays at the same index. Every operation that moves a record must therefore move those
 * values too, and correct the indexes that point at entries, such as the alarm and the hooked
 * station. The tests give each station its own recognisable values and then look for them at the
 * new positions.
 */
#include "station/tables/station_table.hpp"

#include <gtest/gtest.h>

#include <string>

#include "common/text/basic.hpp"
#include "recording_handoffs.hpp"

namespace zorv {
namespace {

using testing::handoffs;
using testing::record;
using testing::call_of;
using testing::Station;

// Fills entries 1..count with stations ST1.., each with its own NextTx and TxPeriod.
void fill(Station& s, int count) {
  for (int n = 1; n <= count; ++n) {
    int i = add_station(s.z, call_of(n));
    // The values name their station: ST3 gets 1003 and 103. After a shift or a sort they show
    // whether the parallel arrays moved together with the records.
    s.t().NextTx[i] = 1000.0f + n;
    s.t().TxPeriod[i] = static_cast<std::int16_t>(100 + n);
  }
}

TEST(AddStation, NewEntryFromTheTemplate) {
  Station s;
  handoffs().stamp = "311759";
  int i = add_station(s.z, "w1abc-15xyz");
  EXPECT_EQ(i, 1);
  EXPECT_EQ(s.t().CurStation, 1);
  // The call is cut to the nine characters of columns 1-9 and keeps its lower case. Column 10, the
  // mark, stays blank, and the prepared stamp goes into Heard from column 11.
  EXPECT_EQ(s.t().Stations[1].trimmed(), "w1abc-15x 311759 @******/0000.00N/00000.00W/000/000");
  EXPECT_EQ(s.t().NextTx[1], 0);
  EXPECT_EQ(s.t().TxPeriod[1], 8);
}

TEST(AddStation, FullTableDropsTheOldestUntrackedEntry) {
  struct Case {
    const char* name;
    std::vector<int> tracked;  // entries marked "T" before the 95th station arrives
    int dropped;               // the station (ST number) that leaves
  } cases[] = {
      {"nothing tracked", {}, 1},
      {"tracked entry at index 2", {2}, 1},
      {"tracked entry at index 1", {1}, 2},
      {"oldest entries tracked", {1, 2, 3}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Station s;
    fill(s, kMaxEntries);
    // Column 10 holds the mark. The search for an entry to drop starts at 1 and passes over each
    // T, so marks on 1, 2 and 3 make ST4 leave.
    for (int i : c.tracked) s.t().Stations[i].set(10, 'T');
    s.t().Hooked = 7;
    int i = add_station(s.z, "NEWCOMER");
    EXPECT_EQ(i, kMaxEntries);
    EXPECT_EQ(s.t().PositCount, kMaxEntries);
    EXPECT_EQ(s.t().CurStation, kMaxEntries);
    EXPECT_EQ(s.t().Stations[kMaxEntries].col(1, 9), "NEWCOMER ");
    EXPECT_EQ(find_station(s.z, call_of(c.dropped)), -1);
    // The hook is lost although ST7 is still in the table, because the entries have shifted under
    // it.
    EXPECT_EQ(s.t().Hooked, -1);
    // Every other station is still there, tracked ones included, in their old order, with
    // their transmit times moved along.
    int expect = 1;
    for (int k = 1; k < kMaxEntries; ++k, ++expect) {
      // Steps over the station that left. With ST2 dropped, slot 1 holds ST1 and slot 2 holds ST3,
      // and so on upwards.
      if (expect == c.dropped) ++expect;
      EXPECT_EQ(s.t().Stations[k].col(1, 9), text::pad(call_of(expect), 9)) << k;
      EXPECT_EQ(s.t().NextTx[k], 1000.0f + expect);
      EXPECT_EQ(s.t().TxPeriod[k], 100 + expect);
    }
    for (int t : c.tracked) {
      EXPECT_GE(find_station(s.z, call_of(t)), 1) << "tracked ST" << t;
    }
  }
}

TEST(AddStation, TrackedEntrySurvivesRepeatedReplacement) {
  Station s;
  fill(s, kMaxEntries);
  s.t().Stations[2].set(10, 'T');
  for (int n = 0; n < 200; ++n) add_station(s.z, "NEW" + std::to_string(n));
  EXPECT_EQ(s.t().PositCount, kMaxEntries);
  // The first arrival drops ST1 and moves ST2 from index 2 to 1. From then on entry 2 is the
  // oldest one without a mark, so ST2 stays at 1 through the other 199 arrivals.
  EXPECT_EQ(find_station(s.z, "ST2"), 1);
  EXPECT_EQ(s.t().Stations[kMaxEntries].col(1, 6), "NEW199");
}

TEST(DeleteStation, ShiftsTheParallelArraysAndTheIndexes) {
  struct Case {
    int deleted, pending, alarm;
    // An index of -1 means no station and must stay -1; moving it down with the others would give
    // -2.
    int want_pending, want_alarm;
  } cases[] = {
      {2, 5, 5, 4, 4},    // entries above move down
      {2, 2, 2, -1, -1},  // the deleted entry itself is gone
      {3, 1, 1, 1, 1},    // entries below stay
      {1, 2, 2, 1, 1},   {1, -1, -1, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("delete " + std::to_string(c.deleted) + " pending " + std::to_string(c.pending));
    Station s;
    fill(s, 6);
    s.t().PendingNmeaStation = c.pending;
    s.t().AlarmStation = c.alarm;
    s.t().Hooked = 3;
    delete_station(s.z, c.deleted);
    EXPECT_EQ(s.t().PositCount, 5);
    for (int k = 1; k <= 5; ++k) {
      // Deleting 2 leaves ST1 in slot 1, puts ST3 in slot 2 and ends with ST6 in slot 5. Slot 6 is
      // then free and must be blank.
      int n = k < c.deleted ? k : k + 1;
      EXPECT_EQ(s.t().Stations[k].col(1, 9), text::pad(call_of(n), 9));
      EXPECT_EQ(s.t().NextTx[k], 1000.0f + n);
      EXPECT_EQ(s.t().TxPeriod[k], 100 + n);
    }
    EXPECT_TRUE(s.t().Stations[6].blank());
    EXPECT_EQ(s.t().PendingNmeaStation, c.want_pending);
    EXPECT_EQ(s.t().AlarmStation, c.want_alarm);
    EXPECT_EQ(s.t().Hooked, -1);
  }
}

TEST(DeleteStation, OwnEntryAndOutOfRangeIndexesAreLeftAlone) {
  Station s;
  fill(s, 3);
  const auto before = s.t().Stations;
  // 0 is the own entry and 4 is one past the last of the three stations; the whole array is
  // compared afterwards, so even a partial shift would show.
  for (int bad : {0, -1, 4, 96, 1000}) delete_station(s.z, bad);
  EXPECT_EQ(s.t().PositCount, 3);
  EXPECT_EQ(s.t().Stations, before);
}

TEST(KillObject, OwnObjectsMayBeKilledOnTheAir) {
  struct Case {
    char kind;
    int index;
    const char* answer;
    // Only kind '+' brings the question. Y keeps the entry, turned into '_' and due for sending at
    // once, because the kill still has to go out on the air. N or an empty answer, which takes the
    // default, just deletes it here.
    bool asked, killed, deleted;
  } cases[] = {
      {'+', 2, "Y", true, true, false},  {'+', 2, "N", true, false, true},
      {'+', 2, "", true, false, true},   {'+', 1, "Y", true, true, false},
      {'*', 2, "Y", false, false, true}, {'_', 2, "Y", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.kind) + " at " + std::to_string(c.index) + " answer '" +
                 c.answer + "'");
    Station s;
    fill(s, 3);
    s.platform->clock().advance(30);
    s.t().Stations[c.index].set(18, c.kind);
    handoffs().answers = {c.answer};
    // Taken before the kill, since after a deletion the same index holds the next station.
    std::string call = s.t().Stations[c.index].col(1, 9);
    kill_object(s.z, c.index);
    EXPECT_EQ(!handoffs().asked.empty(), c.asked);
    if (c.asked) {
      EXPECT_EQ(handoffs().asked[0], "KILL from everyone elses screen too (Y/N) [N]");
    }
    EXPECT_EQ(s.t().PositCount, c.deleted ? 2 : 3);
    EXPECT_EQ(find_station(s.z, call) < 0, c.deleted);
    if (c.killed) {
      EXPECT_EQ(s.t().Stations[c.index].at(18), '_');
      EXPECT_EQ(s.t().TxPeriod[c.index], 8);
      EXPECT_EQ(s.t().NextTx[c.index], s.platform->clock().timer());
    }
  }
}

TEST(KillObject, NeverTheOwnStation) {
  Station s;
  fill(s, 2);
  kill_object(s.z, 0);
  EXPECT_EQ(s.t().PositCount, 2);
  EXPECT_EQ(s.t().Stations[0].col(1, 6), "N0CALL");
}

TEST(StationMarks, TogglesAndUplink) {
  Station s;
  fill(s, 2);
  s.t().AlarmStation = 1;
  toggle_mark(s.z, 1, 'T');
  EXPECT_EQ(s.t().Stations[1].at(10), 'T');
  toggle_mark(s.z, 1, 'A');  // another letter replaces the mark
  // The letter replaces the T without touching the alarm index. Only taking the A off again clears
  // AlarmStation.
  EXPECT_EQ(s.t().Stations[1].at(10), 'A');
  EXPECT_EQ(s.t().AlarmStation, 1);
  toggle_mark(s.z, 1, 'A');
  EXPECT_EQ(s.t().Stations[1].at(10), ' ');
  EXPECT_EQ(s.t().AlarmStation, -1);

  s.platform->clock().advance(12);
  s.t().Stations[2].set(18, '*');
  s.t().TxPeriod[2] = 300;
  uplink_object(s.z, 2);
  EXPECT_EQ(s.t().Stations[2].at(18), '+');
  EXPECT_EQ(s.t().TxPeriod[2], 8);
  EXPECT_EQ(s.t().NextTx[2], s.platform->clock().timer());
  uplink_object(s.z, 2);
  EXPECT_EQ(s.t().Stations[2].at(18), '*');
  // With uplinks off the entry is marked but its schedule is left.
  s.z.settings.Uplinks = kOff;
  // Put back to 300, because the earlier uplink set the period to 8 and an unwanted restart of the
  // schedule could not be seen.
  s.t().TxPeriod[2] = 300;
  uplink_object(s.z, 2);
  EXPECT_EQ(s.t().Stations[2].at(18), '+');
  EXPECT_EQ(s.t().TxPeriod[2], 300);
}

TEST(OrderLists, LatestLastInTextOrderAcrossAMonthEnd) {
  Station s;
  // Day, hour and minute compared as plain text: 310930 sorts last even though 010100 belongs to
  // the month after it. The month is not in the field, so the sort cannot tell.
  const char* heard[] = {"310930", "010100", "151200", "302359", "010059"};
  for (int n = 0; n < 5; ++n) {
    int i = add_station(s.z, call_of(n + 1));
    s.t().Stations[i].set(11, heard[n]);
    s.t().NextTx[i] = static_cast<float>(n + 1);
    s.t().TxPeriod[i] = static_cast<std::int16_t>(n + 1);
    std::string tag;
    int k = add_status(s.z, call_of(n + 1), tag);
    s.t().Statuses[k].set(11, heard[n]);
    s.t().PathLine[k] = call_of(n + 1) + ">ZORV";
    s.t().HourCounts[1][k] = static_cast<std::int16_t>(n + 1);
  }
  s.t().HourSlots = 1;
  s.t().Stations[0].set(11, "999999");  // the own entry never moves
  s.t().Hooked = 1;                     // ST1, heard on the 31st
  // ST2 and ST3 sort back into their old places, so the alarm and status indexes must come out
  // unchanged, while the hook has to follow ST1 from 1 to 5.
  s.t().AlarmStation = 2;               // ST2
  s.t().CurStatus = 3;                  // ST3
  order_lists(s.z);
  // New position of each station (by its number) in text order of Heard.
  const int order[] = {5, 2, 3, 4, 1};  // 010059 010100 151200 302359 310930
  for (int k = 1; k <= 5; ++k) {
    int n = order[k - 1];
    EXPECT_EQ(s.t().Stations[k].col(1, 9), text::pad(call_of(n), 9)) << k;
    EXPECT_EQ(s.t().NextTx[k], static_cast<float>(n));
    EXPECT_EQ(s.t().TxPeriod[k], n);
    EXPECT_EQ(s.t().Statuses[k].col(1, 9), text::pad(call_of(n), 9));
    EXPECT_EQ(s.t().PathLine[k].col(1, 3), call_of(n));
    EXPECT_EQ(s.t().HourCounts[1][k], n);
  }
  EXPECT_EQ(s.t().Stations[0].col(1, 6), "N0CALL");
  EXPECT_EQ(s.t().Hooked, 5);
  EXPECT_EQ(s.t().AlarmStation, 2);
  EXPECT_EQ(s.t().CurStatus, 3);
  EXPECT_EQ(handoffs().calls,
            (std::vector<std::string>{"prompt Ordering LATEST STATUS with latest last.",
                                      "prompt Ordering POSITS list with latest last..."}));
}

TEST(ZeroMemory, EmptiesEverythingButTheOwnRecords) {
  Station s;
  fill(s, 5);
  std::string tag;
  add_status(s.z, "W1ABC", tag);
  add_traffic_line(s.z, "W1ABC     121200 >hello");
  add_message_pair(s.z, message_pair_line("W1ABC", "W2XYZ", ":W2XYZ    :hi"));
  s.t().HourSlots = 3;
  s.t().HourCounts[2][1] = 7;
  s.t().Hooked = s.t().AlarmStation = 2;
  handoffs().context.page = "POSITS";
  // Copies taken before the clearing, as entry 0 of both tables has to come through it unchanged.
  const auto own = s.t().Stations[0];
  const auto own_status = s.t().Statuses[0];
  zero_memory(s.z);
  EXPECT_EQ(s.t().PositCount, 0);
  EXPECT_EQ(s.t().StatusCount, 0);
  EXPECT_EQ(s.t().TrafficCount, 0);
  EXPECT_EQ(s.t().HourSlots, 0);
  EXPECT_EQ(s.t().MessagePairRow, 0);
  EXPECT_TRUE(s.t().MessagePairs[1].blank());
  EXPECT_TRUE(s.t().Stations[3].blank());
  EXPECT_TRUE(s.t().Statuses[1].blank());
  EXPECT_EQ(s.t().HourCounts[2][1], 0);
  EXPECT_EQ(s.t().Hooked, -1);
  EXPECT_EQ(s.t().AlarmStation, -1);
  EXPECT_EQ(handoffs().context.page, "MAP");
  EXPECT_EQ(s.t().Stations[0], own);
  EXPECT_EQ(s.t().Statuses[0], own_status);
  // The tables work as before afterwards.
  EXPECT_EQ(add_station(s.z, "W9NEW"), 1);
}

}  // namespace
}  // namespace zorv
