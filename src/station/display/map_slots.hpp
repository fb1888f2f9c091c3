// The three map slots: the maps held in memory, which one is in use, and the loader that fills
// a slot from a map file when the chosen map is not held already.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/maps/map_data.hpp"

namespace zorv {
struct Zorv;
}

namespace zorv::display {

struct MapSlots {
  static constexpr int kSlots = 3;
  std::array<maps::MapSlot, kSlots> slot;
  int in_use = 0;     // the slot drawn
  int next_fill = 0;  // the slot the next load fills; kSlots once all three have been used
  int chosen = 1, second_choice = 1;  // map list entries: the best fit and the one before it
  // Header lines 4 to 7 of the last map read.
  float centre_lat = 0, centre_lon = 0, map_range = 0, reserved = 0;
  bool map_opened = false;  // a map file has been opened since start-up
  bool locked = false;      // MAPS Lock: the slot in use stays, no map is chosen
  std::string notice;       // what the last load has to say, shown once the map is drawn

  const maps::MapSlot& current() const { return slot[static_cast<std::size_t>(in_use)]; }
  maps::MapSlot& current() { return slot[static_cast<std::size_t>(in_use)]; }
};

// The file a map list name stands for: ".MAP" is added when the name holds no "." after its
// second character, and "MAPS\" is put in front unless it begins with a drive, "\" or "..".
std::string map_file_name(std::string_view name);

// The slot that holds the map of that name, -1 for none.
int slot_holding(const MapSlots& slots, std::string_view name);

// Takes the slot the next load fills: 0, 1 and 2 in turn, then the least drawn one (the first
// of equals), after which every slot's use count starts again at 1.
int slot_to_fill(MapSlots& slots);

enum class MapLoad {
  Held,      // the map was in a slot already; that slot is in use
  Read,      // the map file was read into a slot, which is in use
  Missing,   // no such map file: slot 0 is in use
  Unusable,  // the file or its directory could not be opened ("Maps or MAPS directory not found!")
};

// Makes the named map the one in use, reading its file into a slot when no slot holds it.
MapLoad load_map(Zorv& z, std::string_view name);

inline constexpr std::string_view kMapsNotFound = "Maps or MAPS directory not found!";
inline constexpr std::string_view kNoMapsAtAll =
    "Can't find MAPS!  Did you use PKUNZIP -d when you installed ZORV???";

}  // namespace zorv::display
