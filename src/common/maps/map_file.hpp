// Map files: the reader for the ASCII, compressed and line-format point encodings with each
// program's rules, and the writer of the ASCII and compressed encodings.
#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "common/maps/map_data.hpp"

namespace zorv::maps {

// How a program reads a map. The capacities are those of the tables it reads into.
struct MapReadRules {
  float vertical_factor = 1;          // applied to every Y, rounded (ZORV's 200-line screens)
  std::size_t label_name_length = 0;  // characters of a label name kept; 0 keeps all
  bool drop_unplaced_labels = false;  // labels at latitude or longitude 0 are not kept
  bool line_format = false;           // "LineFormat" is understood (else it reads as ASCII)

  static MapReadRules zorv(float vertical_factor);
  static MapReadRules kartos();
};

struct MapReadResult {
  PointFormat format = PointFormat::Ascii;
  bool end_seen = false;      // the file held the end record
  int malformed_lines = 0;    // lines skipped or cut because they could not be read
  std::string capacity_note;  // one line when a table was full and the rest was not stored
};

// Reads a map. The end record is always the last record stored: when the file has none, or
// the records do not fit, one is put after the last record kept. A names table ends with
// "Labels follow".
MapReadResult read_map(std::istream& in, const MapReadRules& rules, MapHeader& header,
                       MapStore store);
// The same from a file; nothing when the file cannot be opened.
std::optional<MapReadResult> read_map_file(const std::filesystem::path& path,
                                           const MapReadRules& rules, MapHeader& header,
                                           MapStore store);

// Reads a map into one of ZORV's slots: the origin and scale go to the slot, the whole header
// to `header` (the loader keeps lines 4 to 7 of the last map read).
MapReadResult read_map_into_slot(std::istream& in, float vertical_factor, MapSlot& slot,
                                 MapHeader& header);

// --- Compressed points: three characters for 0 <= X <= 3599, 0 <= Y <= 1799.
constexpr int kCompressedMaxX = 3599, kCompressedMaxY = 1799;
std::string compress_point(MapPoint p);
// Decodes the first three characters of s (s must hold at least three).
MapPoint decompress_point(std::string_view s);
// True when every record can be written compressed.
bool fits_compressed(const MapView& map);

// The number of characters of a label's latitude and longitude kept at a map scale.
std::size_t label_precision(float ppd);

// The header of a map begun with NEW: the centre 500 dots down and 756 dots right of the
// origin, range 30000 / PPD, reserved 1; the first two label texts as given.
MapHeader new_map_header(float origin_lat, float origin_lon, float ppd,
                         std::string_view lat_label = {}, std::string_view lon_label = {});

inline constexpr std::string_view kOutOfRangeMessage =
    "POINTS OUT OF RANGE.  CANNOT SAVE AS COMPRESSED";

struct MapSaveResult {
  PointFormat written = PointFormat::Ascii;
  std::string range_message;  // kOutOfRangeMessage when compressed fell back to ASCII
  bool points_over = false;   // more records than ZORV holds
  bool labels_over = false;   // more labels than ZORV holds
  int points = 0, labels = 0;
  std::error_code error;  // the file could not be written (write_map_file only)
};

// Writes the map in the chosen encoding (Compressed or Ascii), CR LF lines.
MapSaveResult write_map(std::ostream& out, const MapHeader& header, const MapView& map,
                        PointFormat wanted);
// Writes through a temporary file in the same directory, then renames it over the path.
MapSaveResult write_map_file(const std::filesystem::path& path, const MapHeader& header,
                             const MapView& map, PointFormat wanted);

// The lines of the CAUTION screen that a save shows for a map too big for ZORV, one per limit
// exceeded (none when the map fits).
std::vector<std::string> caution_lines(const MapSaveResult& r);
inline constexpr std::string_view kCautionTitle = "CAUTION!";
inline constexpr std::string_view kCautionFooter =
    " Therefore this map will not work with ZORV (yet) ";

}  // namespace zorv::maps
