#include "station/files/backup_file.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "common/text/basic.hpp"
#include "station/core/sound_cue.hpp"
#include "station/core/time_stamp.hpp"
#include "station/core/zorv.hpp"
#include "station/files/directory_list.hpp"
#include "station/files/file_handoffs.hpp"
#include "station/files/file_names.hpp"
#include "station/tables/prompt.hpp"
#include "station/tables/station_table.hpp"
#include "station/tables/station_tables_handoffs.hpp"

namespace zorv {

namespace {

using text::print_form;

constexpr int kBufferRows = 23;         // rows 1..23 of the traffic text buffer
constexpr int kReloadTraffic = 48;      // traffic lines kept from a file
constexpr int kReloadOutgoing = 8;      // outgoing message lines kept from a file
constexpr int kHourNumbers = 24;        // numbers read from one "h" line at most
constexpr int kReloadHourSlots = 22;    // hour slots in use after a reload at most
constexpr double kRowEnd = 990;         // a number from here on ends an "h" line
constexpr std::size_t kNameField = 10;  // the name field of an "h" line

// The hourly counts of one status entry (0: the hour labels) over slots 1..slots.
std::string hour_numbers(const StationTables& t, int entry, int slots) {
  std::string s;
  for (int slot = 1; slot <= slots; ++slot) s += print_form(t.HourCounts[slot][entry]);
  return s + ", 999";
}

// ---- reading

struct Reading {
  ReloadMode mode;
  int traffic_limit;         // the traffic list keeps this many lines
  bool first_status = true;  // no "l" line read yet
  bool own_file = false;     // the first "l" line was the own status record
  int hour_rows = 0;         // "h" lines read
  int buffer_rows = 0;       // "r" lines read (at most 23)
};

// The next entry of a reloaded table: one more, up to the last, which surplus lines overwrite.
int next_entry(int& count, int last) {
  return count = std::clamp(count + 1, 1, last);
}

// The numbers of a text as INPUT reads them from a file: each item ends at a blank, a tab or
// a comma. `take` is given each in turn until it returns false.
template <class Take>
void read_numbers(std::string_view s, Take take) {
  for (std::size_t i = 0; i < s.size();) {
    std::size_t j = std::min(s.find_first_of(" \t,", i), s.size());
    if (j > i && !take(text::val(s.substr(i, j - i)))) return;
    i = j + 1;
  }
}

// "c": the view, taken only when the three numbers make one.
void read_view(Zorv& z, std::string_view rest) {
  float v[3];
  int n = 0;
  read_numbers(rest, [&](double x) {
    v[n++] = static_cast<float>(x);
    return n < 3;
  });
  if (n < 3 || std::abs(v[0]) > 90 || std::abs(v[1]) > 360 || !(v[2] > 0)) return;
  z.settings.ViewLat = v[0];
  z.settings.ViewLon = v[1];
  z.settings.ViewRange = v[2];
}

// "l": the next status entry, unless it is the first one and the station's own.
void read_status(Zorv& z, Reading& r, std::string_view rest) {
  if (std::exchange(r.first_status, false) &&
      text::pad(rest, 9) == z.tables.Statuses[0].view(1, 9)) {
    r.own_file = true;
    return;
  }
  restore_status(z, rest);
}

// "p": the next station entry; an own object that was being sent comes back kept only.
void read_station(Zorv& z, std::string_view rest) {
  text::Rec80 rec(rest);
  if (rec.at(18) == '+') rec.set(18, '*');
  restore_station(z, rec.view());
}

// Where the numbers of an "h" line start: after the 10-character name field and its comma
// (the name may hold a comma of its own), or after the first comma of a shorter name.
std::size_t hour_numbers_start(std::string_view rest) {
  if (rest.size() > kNameField && rest[kNameField] == ',') return kNameField + 1;
  std::size_t comma = rest.find(',');
  return comma == std::string_view::npos ? rest.size() : comma + 1;
}

// "h": the hour labels (the first line) or the counts of the next status entry. Entry 1 of
// another station's file is that station's own, which has no counts: its rows belong one
// entry further on. Rows beyond the status entries read are dropped.
void read_hour_row(Zorv& z, Reading& r, std::string_view rest) {
  StationTables& t = z.tables;
  const int row = r.hour_rows++;
  const int entry = row == 0 ? 0 : row + (r.own_file ? 0 : 1);
  if (entry > t.StatusCount) return;
  int n = 0;
  read_numbers(rest.substr(hour_numbers_start(rest)), [&](double v) {
    if (!(v < kRowEnd)) return false;
    t.HourCounts[++n][entry] = static_cast<std::int16_t>(text::round_even(std::max(v, -32768.0)));
    return n < kHourNumbers;
  });
  if (row == 0) t.HourSlots = std::min(n, kReloadHourSlots);
}

// One line: the tag up to the first comma, the rest after it. A line without a comma and a
// line with an unknown tag are skipped whole.
void read_backup_line(Zorv& z, Reading& r, std::string_view line) {
  std::size_t comma = line.find(',');
  if (comma == std::string_view::npos) return;
  std::string tag = text::trim(line.substr(0, comma));
  std::string_view rest = line.substr(comma + 1);
  const bool load = r.mode == ReloadMode::Load;
  StationTables& t = z.tables;
  MessageQueues& m = z.messages;
  if (tag == "c") {
    read_view(z, rest);
  } else if (tag == "l") {
    read_status(z, r, rest);
  } else if (tag == "p") {
    read_station(z, rest);
  } else if (tag == "a") {
    restore_traffic_line(z, rest, r.traffic_limit);
  } else if (tag == "r" && load) {
    t.MessagePairs[next_entry(r.buffer_rows, kBufferRows)] = rest;
  } else if (tag == "s" && load && r.own_file) {
    m.Outgoing[next_entry(m.OutgoingCount, kReloadOutgoing)] = rest;
  } else if (tag == "t" && load && r.own_file) {
    m.Incoming[next_entry(m.IncomingCount, kMaxIncoming)] = rest;
  } else if (tag == "h" && load) {
    read_hour_row(z, r, rest);
  }
}

// Load starts from empty tables; the own entries stay.
void clear_for_load(Zorv& z) {
  StationTables& t = z.tables;
  clear_dx_spots(z);
  t.StatusCount = t.PositCount = t.TrafficCount = t.HourSlots = t.MessagePairRow = 0;
  z.messages.IncomingCount = z.messages.OutgoingCount = 0;
}

// The map page of a two-page screen, emptied for the next map display.
void clear_map_page(Zorv& z) {
  platform::Screen& s = z.platform.screen;
  const int active = s.active_page(), visible = s.visible_page();
  if (!s.set_pages(1, visible)) return;
  s.cls();
  s.set_pages(active, visible);
  z.loop.redraw_needed = true;
}

}  // namespace

void backup_lines(const Zorv& z, const std::function<void(std::string_view)>& line) {
  const Settings& s = z.settings;
  const StationTables& t = z.tables;
  const MessageQueues& m = z.messages;
  auto records = [&](const char* tag, const auto& recs, int first, int count) {
    for (int i = first; i <= count; ++i) line(tag + recs[i].trimmed());
  };
  line("c," + print_form(s.ViewLat) + "," + print_form(s.ViewLon) + "," + print_form(s.ViewRange));
  const int statuses = std::clamp(t.StatusCount, 0, kMaxEntries);
  records("l,", t.Statuses, 0, statuses);
  records("s,", m.Outgoing, 1, std::clamp(m.OutgoingCount, 0, kMaxOutgoing));
  records("t,", m.Incoming, 1, std::clamp(m.IncomingCount, 0, kMaxIncoming));
  records("p,", t.Stations, 1, std::clamp(t.PositCount, 0, kMaxEntries));
  records("a,", t.Traffic, 1, std::clamp(t.TrafficCount, 0, kMaxEntries));
  // The buffer rows oldest first: from the one after the last row written, wrapping.
  const int last = std::clamp(t.MessagePairRow, 0, kBufferRows);
  for (int k = 1; k <= kBufferRows; ++k) {
    line("r," + t.MessagePairs[(last + k - 1) % kBufferRows + 1].trimmed());
  }
  const int slots = std::clamp(t.HourSlots, 0, kHourSlotCount - 1);
  line("h,TIME      ," + hour_numbers(t, 0, slots));
  for (int i = 1; i <= statuses; ++i) {
    line("h," + t.Statuses[i].col(1, 10) + "," + hour_numbers(t, i, slots));
  }
}

void save_backup(Zorv& z, const std::string& name) {
  prompt_show(z, " SAVING " + name);
  z.errors.error_state = 0;
  z.errors.file_name = name;
  std::optional<platform::OutputFile> out;
  ChannelUse channel(z.errors, 4, [&] { out.reset(); });
  guarded(z, [&] { out.emplace(z.files.open_output(name)); });
  if (!out) return;  // a missing directory (76) or a name that cannot be had
  bool written = false;
  guarded(z, [&] {
    backup_lines(z, [&](std::string_view l) { out->write_line(l); });
    out->close();
    written = true;
  });
  out.reset();  // a file that was not finished is dropped; the previous one stays
  if (!written) return;
  sound_cue(z, 2);
  row_box(z, 1, 1, 14);
  z.backup.save_all = !name_ends_with(name, "BACKUP.BK") && !name_ends_with(name, "DAT");
  write_history(z);
  write_log(z);
  z.backup.save_all = false;
  if (z.gps.nmea_log_open) close_nmea_log(z);
}

void save_dialogue(Zorv& z, const std::string& default_name) {
  Answer a = prompt(z, "Enter (N)ONE or filename if other than (" + default_name + ")");
  std::string name = a.text.empty() ? default_name : a.text == "N" ? "NONE" : a.text;
  name = complete_file_name(name, "BAKS", "BK");
  if (text::ucase(name) == "BAKS\\NONE.BK") return;
  save_backup(z, name);
}

void file_save_command(Zorv& z) {
  time_stamp_refresh(z);
  save_dialogue(z, "BK" + z.stamps.stamp + ".BK");
}

void read_backup(Zorv& z, const std::string& name, ReloadMode mode) {
  StationTables& t = z.tables;
  if (!z.settings.BackupPath.empty()) top_activity_message(z, " Getting " + name, 10);
  z.errors.error_state = 0;
  z.errors.file_name = name;
  std::optional<platform::InputFile> in;
  ChannelUse channel(z.errors, 3, [&] { in.reset(); });
  guarded(z, [&] { in.emplace(z.files.open_input(name)); });
  if (!in) return;  // the handler has said why
  if (text::ucase(name) != "BAKS\\BACKUP.BK") fade_gray_off(z);
  if (t.PositCount == 0 || t.StatusCount == 0) mode = ReloadMode::Load;
  // Append never shortens or overwrites the traffic list it adds to.
  Reading r{mode, std::max(kReloadTraffic, mode == ReloadMode::Append ? t.TrafficCount + 1 : 0)};
  if (mode == ReloadMode::Load) clear_for_load(z);
  guarded(z, [&] {
    while (in && !in->eof()) read_backup_line(z, r, in->read_line());
  });
  in.reset();
  if (mode == ReloadMode::Load) t.MessagePairRow = r.buffer_rows;
  if (z.display.two_pages) clear_map_page(z);
  if (!z.settings.BackupPath.empty()) {
    choose_and_load_maps(z);
  } else {
    show_latest_page(z);
  }
}

void reload_command(Zorv& z, ReloadMode mode) {
  z.platform.screen.cls();
  list_directory(z, "BAKS\\*.*");
  Answer a = prompt(z, "Enter file for reload (B for BACKUP or CR for none):");
  if (a.text.empty()) return;
  read_backup(z, complete_file_name(a.text == "B" ? "BACKUP.BK" : a.text, "BAKS", "BK"), mode);
}

void reload_at_start(Zorv& z) {
  read_backup(z, complete_file_name(z.settings.BackupPath + "BACKUP.BK", "BAKS", "BK"),
              ReloadMode::Load);
}

}  // namespace zorv
