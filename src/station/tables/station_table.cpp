// Finding, adding, deleting and killing station-table entries, the hooked-station marks, and
// the whole-table operations (ordering, zero memory).
#include "station/tables/station_table.hpp"

#include <algorithm>
#include <numeric>
#include <utility>

#include "common/text/basic.hpp"
#include "station/core/zorv.hpp"
#include "station/tables/station_tables_handoffs.hpp"

namespace zorv {

namespace {

// Begins at column 18 of the record with the kind '@'; the zero position falls in columns 26-43,
// where decode_position reads it.
constexpr std::string_view kNewStationTail = "@******/0000.00N/00000.00W/000/000";

// Comparisons cover all nine call columns, so a shorter call matches only with its trailing
// blanks.
std::string call9(std::string_view call) {
  return text::pad(call, 9);
}

bool is_own_call(const StationTables& t, const std::string& call) {
  return t.Stations[0].view(1, 9) == call;
}

// With from 0 the own record is searched too, with 1 only the others.
int lowest_match(const std::array<text::Rec80, kTableRecords>& recs, int from, int count,
                 const std::string& call) {
  for (int i = from; i <= count; ++i) {
    if (recs[i].view(1, 9) == call) return i;
  }
  return -1;
}

// The send time and period lie in arrays beside the record and must move with it, or an object
// would go out on another entry's schedule.
void move_entry(StationTables& t, int to, int from) {
  t.Stations[to] = t.Stations[from];
  t.NextTx[to] = t.NextTx[from];
  t.TxPeriod[to] = t.TxPeriod[from];
}

// An index into the station table after entry `removed` left it: later entries moved down,
// the removed one is gone.
int index_after_removal(int index, int removed) {
  // After entry 5 is removed, 8 becomes 7, 3 stays 3, 5 becomes -1 and -1 stays -1.
  if (index == removed) return -1;
  return index > removed ? index - 1 : index;
}

// The entry that a full table gives up: the oldest one that is not tracked.
int entry_to_drop(const StationTables& t) {
  for (int i = 1; i <= t.PositCount; ++i) {
    if (t.Stations[i].at(10) != 'T') return i;
  }
  // With every entry tracked, the first one goes all the same.
  return 1;
}

}  // namespace

int find_station(Zorv& z, std::string_view call) {
  auto& t = z.tables;
  t.CurStation = lowest_match(t.Stations, 0, t.PositCount, call9(call));
  return t.CurStation;
}

// The own call sets only the flag and is not searched for, so find_or_add_received_station does
// not add the own station as a second entry.
ReceivedStation find_received_station(Zorv& z, std::string_view call) {
  auto& t = z.tables;
  ReceivedStation r;
  std::string c = call9(call);
  if (is_own_call(t, c)) {
    r.own = true;
  } else {
    r.index = lowest_match(t.Stations, 1, t.PositCount, c);
  }
  t.CurStation = r.index;
  return r;
}

ReceivedStation find_or_add_received_station(Zorv& z, std::string_view call) {
  ReceivedStation r = find_received_station(z, call);
  if (r.index < 0 && !r.own) {
    r.index = add_station(z, call);
    r.added = true;
  }
  return r;
}

void select_own_station(Zorv& z) {
  z.tables.CurStation = 0;
}

int add_station(Zorv& z, std::string_view call) {
  auto& t = z.tables;
  // Deleting first lowers the count, so the new entry gets the last slot. It also shifts later
  // entries down and clears Hooked, so an index held from before may mean another station.
  if (t.PositCount >= kMaxEntries) delete_station(z, entry_to_drop(t));
  int i = ++t.PositCount;
  t.Stations[i] = call9(call) + " " + time_stamp(z) + " " + std::string(kNewStationTail);
  t.NextTx[i] = 0;
  t.TxPeriod[i] = 8;
  t.CurStation = i;
  return i;
}

void delete_station(Zorv& z, int index) {
  auto& t = z.tables;
  if (index < 1 || index > t.PositCount) return;
  --t.PositCount;
  // The count is already lowered, so i + 1 ends at the old last entry: deleting 3 of 5 moves 4 to
  // 3 and 5 to 4, and slot 5 is then blanked.
  for (int i = index; i <= t.PositCount; ++i) move_entry(t, i, i + 1);
  int vacated = t.PositCount + 1;
  t.Stations[vacated] = text::Rec80{};
  t.NextTx[vacated] = 0;
  t.TxPeriod[vacated] = 0;
  t.PendingNmeaStation = index_after_removal(t.PendingNmeaStation, index);
  if (t.PendingNmeaStation == 0) t.PendingNmeaStation = -1;
  t.AlarmStation = index_after_removal(t.AlarmStation, index);
  t.Hooked = -1;
}

void kill_object(Zorv& z, int index) {
  auto& t = z.tables;
  if (index < 1 || index > t.PositCount) return;
  // The question comes up only for a '+' object. After "Y" the entry stays in the table as '_' and
  // due at once, so that object_transmitter can still send it; its period of 8 then grows to 14,
  // 23 and 36 seconds, up to MaxBeaconInterval.
  if (t.Stations[index].at(18) == '+' &&
      frame_ask(z, "KILL from everyone elses screen too (Y/N) [N]") == "Y") {
    t.Stations[index].set(18, '_');
    t.TxPeriod[index] = 8;
    t.NextTx[index] = z.platform.clock().timer();
    return;
  }
  delete_station(z, index);
}

void toggle_mark(Zorv& z, int index, char letter) {
  auto& t = z.tables;
  if (index < 0 || index > t.PositCount) return;
  // Column 10 holds one letter, so a new mark replaces the old one; the same letter again clears
  // it.
  bool clearing = t.Stations[index].at(10) == letter;
  t.Stations[index].set(10, clearing ? ' ' : letter);
  if (clearing && letter == 'A') t.AlarmStation = -1;
}

void schedule_object(Zorv& z, int index, int period) {
  auto& t = z.tables;
  if (index < 1 || index > t.PositCount) return;
  t.TxPeriod[index] = static_cast<std::int16_t>(period);
  t.NextTx[index] = z.platform.clock().timer();
}

void uplink_object(Zorv& z, int index) {
  auto& t = z.tables;
  if (index < 1 || index > t.PositCount) return;
  // Works as a switch: '+' turns to '*', and any other kind to '+'. Without Uplinks only the kind
  // changes.
  if (t.Stations[index].at(18) == '+') {
    t.Stations[index].set(18, '*');
    return;
  }
  t.Stations[index].set(18, '+');
  if (z.settings.Uplinks) schedule_object(z, index, 8);
}

void restore_station(Zorv& z, std::string_view record) {
  auto& t = z.tables;
  // In a full table the record takes the place of the last entry; unlike in add_station, nothing
  // is deleted.
  int i = t.PositCount = std::min(t.PositCount + 1, kMaxEntries);
  t.Stations[i] = record;
  t.NextTx[i] = 0;
  t.TxPeriod[i] = 8;
}

namespace {

// The exchange sort "latest last" over entries 1..count; `swap` exchanges two entries.
template <typename Recs, typename Swap>
void sort_latest_last(const Recs& recs, int count, Swap swap) {
  // Both loops start at 1, so the own entry stays at 0. swap changes the very array behind recs,
  // so each comparison sees the entry that now stands at i.
  for (int i = 1; i <= count; ++i) {
    for (int j = i + 1; j <= count; ++j) {
      if (recs[j].view(11, 6) < recs[i].view(11, 6)) swap(i, j);
    }
  }
}

// Where each entry went: `perm[old index]` after the exchanges recorded in `where`.
int follow(const std::array<int, kTableRecords>& where, int index) {
  return index < 0 || index >= kTableRecords ? index : where[index];
}

}  // namespace

void order_lists(Zorv& z) {
  auto& t = z.tables;
  const bool dx = z.settings.DxMode != 0;
  // The loop over the slots includes this value, so it must stay below kHourSlotCount.
  const int slots = std::min(t.HourSlots, kHourSlotCount - 1);
  std::array<int, kTableRecords> at{}, where{};  // at[position] = old index; where[old] = position

  frame_prompt_notice(z, "Ordering LATEST STATUS with latest last.", 14);
  std::iota(at.begin(), at.end(), 0);
  sort_latest_last(t.Statuses, t.StatusCount, [&](int i, int j) {
    std::swap(t.Statuses[i], t.Statuses[j]);
    if (!dx) std::swap(t.PathLine[i], t.PathLine[j]);
    for (int s = 0; s <= slots; ++s) std::swap(t.HourCounts[s][i], t.HourCounts[s][j]);
    std::swap(at[i], at[j]);
  });
  // Turns the list round: if old entry 3 now stands at position 1, at[1] is 3 and where[3] becomes
  // 1.
  for (int p = 0; p < kTableRecords; ++p) where[at[p]] = p;
  t.CurStatus = follow(where, t.CurStatus);

  frame_prompt_notice(z, "Ordering POSITS list with latest last...", 14);
  std::iota(at.begin(), at.end(), 0);
  sort_latest_last(t.Stations, t.PositCount, [&](int i, int j) {
    std::swap(t.Stations[i], t.Stations[j]);
    std::swap(t.NextTx[i], t.NextTx[j]);
    std::swap(t.TxPeriod[i], t.TxPeriod[j]);
    std::swap(at[i], at[j]);
  });
  for (int p = 0; p < kTableRecords; ++p) where[at[p]] = p;
  for (int* index : {&t.CurStation, &t.Hooked, &t.AlarmStation, &t.PendingNmeaStation}) {
    *index = follow(where, *index);
  }
}

void zero_memory(Zorv& z) {
  auto& t = z.tables;
  for (int i = 1; i < kTableRecords; ++i) t.Statuses[i] = text::Rec80{};
  for (auto& slot : t.HourCounts) slot.fill(0);
  t.StatusCount = 0;
  // This loop needs the old PositCount, so the count is zeroed only after it. The own record at 0
  // is kept.
  for (int i = 1; i <= t.PositCount; ++i) {
    t.Stations[i] = text::Rec80{};
    t.NextTx[i] = 0;
    t.TxPeriod[i] = 0;
  }
  t.PositCount = 0;
  for (int i = 1; i <= kMessagePairRows; ++i) t.MessagePairs[i] = text::Rec80{};
  t.MessagePairRow = 0;
  set_current_page(z, "MAP");
  t.TrafficCount = 0;
  t.HourSlots = 0;
  t.CurStation = t.CurStatus = t.Hooked = t.AlarmStation = t.LastWxHooked = -1;
  t.PendingNmeaStation = -1;
  t.PositsTop = t.LatestTop = 0;
}

}  // namespace zorv
