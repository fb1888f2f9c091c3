/*
 * Keeps recently used maps in memory so that going back to one needs no file access. load_map
 * first looks for the name among the slots and only then finds, opens and reads the file, taking a
 * slot once the file is open. The outcome is left in the shared MapSlots: in_use selects what is
 * drawn, and notice waits there until draw_map shows it.
 */
#include "station/display/map_slots.hpp"

#include <fstream>

#include "common/maps/map_file.hpp"
#include "common/text/basic.hpp"
#include "station/core/pause.hpp"
#include "station/core/zorv.hpp"
#include "station/tables/screen_frame.hpp"

namespace zorv::display {

namespace {

// Names are cut to this length both when stored and when looked up, so two names that agree in
// their first 12 characters count as the same map.
constexpr std::size_t kNameLength = 12;

// Where the next map goes, without changing anything yet.
int next_slot(const MapSlots& m) {
  if (m.next_fill < MapSlots::kSlots) return m.next_fill;
  int least = 0;
  for (int i = 1; i < MapSlots::kSlots; ++i) {
    // The strict comparison keeps the lowest slot among equals.
    if (m.slot[static_cast<std::size_t>(i)].use_count <
        m.slot[static_cast<std::size_t>(least)].use_count) {
      least = i;
    }
  }
  return least;
}

}  // namespace

std::string map_file_name(std::string_view name) {
  std::string file(name);
  if (text::instr(file, ".") <= 2) file += ".MAP";
  // "ALASKA" becomes "MAPS\ALASKA.MAP", while "C:ALASKA" becomes "C:ALASKA.MAP".
  const bool placed =
      (file.size() >= 2 && file[1] == ':') || file.starts_with('\\') || file.starts_with("..");
  return placed ? file : "MAPS\\" + file;
}

int slot_holding(const MapSlots& m, std::string_view name) {
  const std::string kept = text::left(name, kNameLength);
  for (int i = 0; i < MapSlots::kSlots; ++i) {
    const maps::MapSlot& s = m.slot[static_cast<std::size_t>(i)];
    if (!s.name.empty() && s.name == kept) return i;
  }
  return -1;
}

int slot_to_fill(MapSlots& m) {
  const int s = next_slot(m);
  if (m.next_fill < MapSlots::kSlots) {
    ++m.next_fill;
  } else {
    // Starting all counts again lets a newly read map compete with one that was drawn often long
    // ago.
    for (maps::MapSlot& slot : m.slot) slot.use_count = 1;
  }
  return s;
}

MapLoad load_map(Zorv& z, std::string_view name) {
  MapSlots& m = z.map_slots;
  if (int held = slot_holding(m, name); held >= 0) {
    m.in_use = held;
    return MapLoad::Held;
  }
  const std::string file_name = map_file_name(name);
  ErrorState& e = z.errors;
  e.error_state = 0;
  e.file_name = file_name;
  std::filesystem::path path;
  guarded(z, [&] { path = z.files.find(file_name); });
  // Handled apart from other errors: the error is cleared and slot 0 is drawn instead. If no file
  // has been opened yet, map_opened is still false and choose_and_load_maps ends the program.
  if (e.error_state == err::kFileNotFound) {
    e.error_state = 0;
    m.in_use = 0;
    pause(z, 1);  // the "-NotFound" report stays that long
    return MapLoad::Missing;
  }
  std::ifstream in;
  if (e.error_state == 0) in.open(path, std::ios::binary);
  // Any other error skipped the open above, so it ends here too; in_use and the slots stay as they
  // were.
  if (!in.is_open()) {
    m.notice = kMapsNotFound;
    return MapLoad::Unusable;
  }
  m.map_opened = true;

  const int s = slot_to_fill(m);
  maps::MapSlot& slot = m.slot[static_cast<std::size_t>(s)];
  maps::MapHeader h;
  const maps::MapReadResult r = read_map_into_slot(in, z.display.vertical_factor, slot, h);
  bottom_message(
      z, "***  LOADING (" + text::rtrim(name) + ")  INTO RAM.  FORMAT is " + h.format_line, 12);
  m.centre_lat = h.center_lat;
  m.centre_lon = h.center_lon;
  m.map_range = h.map_range;
  m.reserved = h.reserved;
  slot.name = text::left(name, kNameLength);
  m.in_use = s;
  if (!r.capacity_note.empty()) m.notice = r.capacity_note;
  return MapLoad::Read;
}

}  // namespace zorv::display
