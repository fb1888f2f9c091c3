// The status table, the traffic list and the message-pair ring.
#include <algorithm>

#include "common/text/basic.hpp"
#include "station/core/zorv.hpp"
#include "station/tables/station_table.hpp"
#include "station/tables/station_tables_handoffs.hpp"

namespace zorv {

namespace {

// The highest hour slot to copy, held to 0..25 so that a loop that includes it stays inside
// HourCounts.
int slots_in_use(const StationTables& t) {
  return std::clamp(t.HourSlots, 0, kHourSlotCount - 1);
}

// Status entry `to` takes entry `from`: its record, its path (unless the paths hold the DX
// mail list) and its hourly counts.
void move_status(StationTables& t, bool dx, int to, int from) {
  t.Statuses[to] = t.Statuses[from];
  if (!dx) t.PathLine[to] = t.PathLine[from];
  for (int s = 0; s <= slots_in_use(t); ++s) t.HourCounts[s][to] = t.HourCounts[s][from];
}

// Clears all hour slots, not just those in use, so a reused entry starts from zero. In DX mode
// PathLine is left alone because it holds the mail list.
void clear_status(StationTables& t, bool dx, int i) {
  t.Statuses[i] = text::Rec80{};
  if (!dx) t.PathLine[i] = text::Rec80{};
  for (auto& slot : t.HourCounts) slot[i] = 0;
}

}  // namespace

// The search starts at entry 0, so it can return the own status entry, and it stops at the first
// match. The call is padded because the records hold it blank filled in columns 1 to 9.
int find_status(Zorv& z, std::string_view call) {
  auto& t = z.tables;
  std::string c = text::pad(call, 9);
  t.CurStatus = -1;
  for (int i = 0; i <= t.StatusCount && t.CurStatus < 0; ++i) {
    if (t.Statuses[i].view(1, 9) == c) t.CurStatus = i;
  }
  return t.CurStatus;
}

ReceivedStation find_received_status(Zorv& z, std::string_view call) {
  auto& t = z.tables;
  ReceivedStation r;
  std::string c = text::pad(call, 9);
  // Either own record may name the own call. CurStatus then becomes -1 just as for an unknown
  // call, so callers must test `own` to tell the two apart.
  if (t.Statuses[0].view(1, 9) == c || t.Stations[0].view(1, 9) == c) {
    r.own = true;
  } else {
    for (int i = 1; i <= t.StatusCount && r.index < 0; ++i) {
      if (t.Statuses[i].view(1, 9) == c) r.index = i;
    }
  }
  t.CurStatus = r.index;
  return r;
}

// Does not look for an existing entry, so the caller must search first or the call is listed
// twice.
int add_status(Zorv& z, std::string_view call, std::string& receive_tag) {
  auto& t = z.tables;
  const bool dx = z.settings.DxMode != 0;
  if (t.StatusCount >= kMaxEntries) {
    // Entries 2..94 move down to 1..93, and the new one takes 94.
    for (int i = 1; i < kMaxEntries; ++i) move_status(t, dx, i, i + 1);
    t.StatusCount = kMaxEntries - 1;
  }
  int i = ++t.StatusCount;
  std::string text = "NEW";
  if (receive_tag == "DX") {
    text = "DXcluster user";
  } else {
    receive_tag = "Add:";
  }
  clear_status(t, dx, i);
  // The call fills columns 1 to 9, the stamp 11 to 16, and the text starts at column 18.
  t.Statuses[i] = text::pad(call, 9) + " " + time_stamp(z) + " " + text;
  t.CurStatus = i;
  return i;
}

void delete_status(Zorv& z, int index) {
  auto& t = z.tables;
  if (index < 1 || index > t.StatusCount) return;
  const bool dx = z.settings.DxMode != 0;
  --t.StatusCount;
  if (t.LatestTop > t.StatusCount) t.LatestTop = t.StatusCount;
  // The count is already lowered, so i + 1 ends at the old last entry. Deleting 3 of 5 moves 4 to
  // 3 and 5 to 4, then clears 5; a CurStatus of 5 becomes 4 below.
  for (int i = index; i <= t.StatusCount; ++i) move_status(t, dx, i, i + 1);
  clear_status(t, dx, t.StatusCount + 1);
  if (t.CurStatus == index) {
    t.CurStatus = -1;
  } else if (t.CurStatus > index) {
    --t.CurStatus;
  }
}

void restore_status(Zorv& z, std::string_view record) {
  auto& t = z.tables;
  int i = t.StatusCount = std::min(t.StatusCount + 1, kMaxEntries);
  clear_status(t, z.settings.DxMode != 0, i);
  t.Statuses[i] = record;
}

void restore_traffic_line(Zorv& z, std::string_view line, int limit) {
  auto& t = z.tables;
  // A limit of zero or less still keeps one line. Once the limit is reached, each further line
  // overwrites the last one kept.
  t.TrafficCount = std::min(t.TrafficCount + 1, std::clamp(limit, 1, kMaxEntries));
  t.Traffic[t.TrafficCount] = line;
}

void add_traffic_line(Zorv& z, std::string_view line) {
  auto& t = z.tables;
  if (t.TrafficCount >= kMaxEntries) {
    // The oldest line goes; the log is due when the last logged line is about to scroll off.
    const std::string dropped = t.Traffic[1].str();
    for (int i = 1; i < kMaxEntries; ++i) t.Traffic[i] = t.Traffic[i + 1];
    t.TrafficCount = kMaxEntries - 1;
    const text::Rec80 mark(t.LogMark);
    if (t.LogMark.empty() || mark.str() == dropped || mark == t.Traffic[1] ||
        mark == t.Traffic[2]) {
      t.LogDue = true;
    }
  }
  text::Rec80& stored = t.Traffic[++t.TrafficCount];
  stored = line;
  if (!z.settings.PrintTraffic) return;
  char type = stored.at(18);
  // With JustWxAlways on, only lines with ":" or "_" in column 18 are printed; the line is stored
  // either way.
  if (!z.settings.JustWxAlways || type == ':' || type == '_') print_traffic(z, stored.trimmed());
}

text::Rec80 message_pair_line(std::string_view sender, std::string_view addressee,
                              std::string_view message) {
  std::string from = text::rtrim(text::left(sender, 9));
  std::string to = text::rtrim(addressee);
  // The head is always 11 columns. The sender has at most nine characters, so at least one is left
  // for the end of the addressee: "ABCDEF" and "GHIJKL-12" give "ABCDEF>L-12".
  std::string head = text::pad(from + ">" + text::right(to, 10 - from.size()), 11);
  std::size_t colon = message.find(':');
  text::Rec80 line(head);
  line.set(12, colon == std::string_view::npos ? message : message.substr(colon));
  return line;
}

namespace {
// Row 0, the state before the first line, leads to 1, and 23 wraps to 1.
int next_row(int row) {
  return row % kMessagePairRows + 1;
}
int previous_row(int row) {
  return row <= 1 ? kMessagePairRows : row - 1;
}
bool time_tick_row(const text::Rec80& r) {
  return r.at(6) == '*';
}
}  // namespace

void add_message_pair(Zorv& z, const text::Rec80& line) {
  auto& t = z.tables;
  t.MessagePairRow = next_row(t.MessagePairRow);
  t.MessagePairs[t.MessagePairRow] = line;
}

void add_time_tick(Zorv& z, const text::Rec80& line) {
  auto& t = z.tables;
  int row = t.MessagePairRow;
  // A run of ticks thus keeps two rows, its first and its latest. After a message in row 5 the
  // ticks take rows 6 and 7, and the third overwrites 7. The test for row 1 or above skips the
  // ring's unused row 0.
  bool overwrite = row >= 1 && time_tick_row(t.MessagePairs[row]) &&
                   time_tick_row(t.MessagePairs[previous_row(row)]);
  if (!overwrite) t.MessagePairRow = next_row(row);
  t.MessagePairs[t.MessagePairRow] = line;
}

}  // namespace zorv
