// Shared helpers of the map tests: fixture files and maps built in memory.
#pragma once

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/maps/map_data.hpp"
#include "common/maps/map_file.hpp"

namespace zorv::maps::testing {

inline std::string fixture_path(const std::string& name) {
  return std::string(ZORV_TEST_DATA) + "/maps/" + name;
}

// Binary mode keeps CR LF pairs and the byte 26 as they are on every platform, which byte-for-byte
// comparisons need. A file that cannot be opened gives an empty string, not an error.
inline std::string fixture(const std::string& name) {
  std::ifstream in(fixture_path(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A map read from text into freshly made tables.
template <class Tables>
struct Loaded {
  // Held on the heap because the tables have room for thousands of records, and so that they stay
  // at one address when a Loaded is returned.
  std::unique_ptr<Tables> t = std::make_unique<Tables>();
  MapHeader header;
  MapReadResult result;
};

template <class Tables>
Loaded<Tables> load(const std::string& text, const MapReadRules& rules) {
  Loaded<Tables> l;
  std::istringstream in(text);
  l.result = read_map(in, rules, l.header, l.t->store());
  return l;
}

inline Loaded<KartosMapTables> load_kartos(const std::string& text) {
  return load<KartosMapTables>(text, MapReadRules::kartos());
}
// The default factor of 1 leaves y unscaled, so it can be compared directly with what KARTOS
// reads.
inline Loaded<ZorvMapTables> load_zorv(const std::string& text, float vertical_factor = 1) {
  return load<ZorvMapTables>(text, MapReadRules::zorv(vertical_factor));
}

inline std::string save(const MapHeader& h, const MapView& m, PointFormat f,
                        MapSaveResult* result = nullptr) {
  std::ostringstream out;
  MapSaveResult r = write_map(out, h, m, f);
  if (result) *result = r;
  return out.str();
}

// Builds a KARTOS map from features (colour, name, points) and labels.
struct Feature {
  int colour;
  std::string name;
  std::vector<MapPoint> points;
};

// Fills the tables as a reader would leave them, closing with the end record and its name. Counts
// are reset, but old entries beyond them stay, and nothing checks the table sizes, so callers must
// pass lists that fit.
inline void build(KartosMapTables& t, const std::vector<Feature>& features,
                  const std::vector<MapLabel>& labels = {}) {
  t.point_count = t.name_count = t.label_count = 0;
  for (const Feature& f : features) {
    // Counts go up before the store, so slot 0 stays unused. A header is a record with x 0 and the
    // colour in y, which is why features must not hold points with x 0.
    t.point[++t.point_count] = MapPoint{0, static_cast<std::int16_t>(f.colour)};
    t.name[++t.name_count] = f.name;
    for (MapPoint p : f.points) t.point[++t.point_count] = p;
  }
  t.point[++t.point_count] = MapPoint{0, 0};
  t.name[++t.name_count] = "Labels follow";
  for (const MapLabel& l : labels) t.label[++t.label_count] = l;
}

// Ends each line with CR LF, the last included, so two results can be joined without losing a line
// end.
inline std::string crlf(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

}  // namespace zorv::maps::testing
