// Map lists: a header with the default view (and optionally the SSID symbols), free
// description lines up to "* BEGIN *", then one entry per map file.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <istream>
#include <optional>
#include <span>
#include <string>

namespace zorv::maps {

struct MapListEntry {
  std::string name;  // a leading "*" marks the entry inactive
  float lat = 0, lon = 0, range = 0;
  std::string comment;
  bool active() const { return name.empty() || name[0] != '*'; }
};

struct MapListHeader {
  float default_lat = 0, default_lon = 0, default_range = 0;
  std::array<std::string, 4> text;          // lines 1 to 4 after their numbers' commas
  bool default_flag = false;                // "DEFAULT" stands beyond position 14 of line 1's text
  std::optional<std::string> ssid_symbols;  // the 15 characters after "!ZORV1<" on line 4
};

struct MapListRules {
  bool keep_inactive = false;  // ZORV overwrites inactive entries; KARTOS lists them
  bool keep_comments = false;
  std::size_t name_length = 0;      // characters of a name kept; 0 keeps all
  bool power_of_two_range = false;  // the default range rounded down to a power of two

  static MapListRules zorv();
  static MapListRules kartos();
};

// The entries (index 0 unused), their count and the count of active ones.
struct MapListStore {
  std::span<MapListEntry> entry;
  int& count;
  int& active_count;
};

template <std::size_t N>
struct MapListTables {
  static constexpr int kEntries = N;
  std::array<MapListEntry, N + 1> entry{};
  int count = 0;
  int active_count = 0;
  MapListStore store() { return {entry, count, active_count}; }
};
using ZorvMapList = MapListTables<170>;
using KartosMapList = MapListTables<340>;

struct MapListReadResult {
  int malformed_lines = 0;
  std::string capacity_note;  // one line when entries were left unread
};

MapListReadResult read_map_list(std::istream& in, const MapListRules& rules, MapListHeader& header,
                                MapListStore store);
std::optional<MapListReadResult> read_map_list_file(const std::filesystem::path& path,
                                                    const MapListRules& rules,
                                                    MapListHeader& header, MapListStore store);

}  // namespace zorv::maps
