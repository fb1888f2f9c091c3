// The files that ship with the station: every map of the map list loads within the station's
// tables, zooming from the whole country down to each metropolitan area always finds a map
// that holds the view and can be drawn at that range, and the demo feed is a well-formed,
// smoothly looping channel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "common/maps/map_file.hpp"
#include "common/maps/map_list.hpp"
#include "common/maps/view_range.hpp"

namespace {

namespace fs = std::filesystem;
using namespace zorv::maps;

const fs::path kShare = ZORV_SHARE_DIR;

struct ShippedMaps {
  MapListHeader header;
  ZorvMapList list;
  std::map<std::string, float> ppd;  // by map name

  ShippedMaps() {
    const auto r = read_map_list_file(kShare / "MAPLISTS" / "MAPLIST.USA", MapListRules::zorv(),
                                      header, list.store());
    if (!r) throw std::runtime_error("no map list");
  }
};

TEST(ShippedMaps, EveryListedMapLoadsWithinTheTables) {
  ShippedMaps m;
  ASSERT_GE(m.list.active_count, 12);
  EXPECT_FLOAT_EQ(m.header.default_range, 1024);
  for (int i = 1; i <= m.list.active_count; ++i) {
    const MapListEntry& e = m.list.entry[i];
    MapHeader header;
    ZorvMapTables tables;
    const auto r = read_map_file(kShare / "MAPS" / e.name, MapReadRules::zorv(1), header,
                                 tables.store());
    ASSERT_TRUE(r) << e.name;
    EXPECT_TRUE(r->end_seen) << e.name;
    EXPECT_EQ(r->format, PointFormat::Compressed) << e.name;
    EXPECT_EQ(r->malformed_lines, 0) << e.name;
    EXPECT_TRUE(r->capacity_note.empty()) << e.name << ": " << r->capacity_note;
    EXPECT_GT(tables.point_count, 100) << e.name;
    EXPECT_GT(tables.label_count, 10) << e.name;
    EXPECT_FLOAT_EQ(header.center_lat, e.lat) << e.name;
    EXPECT_FLOAT_EQ(header.map_range, e.range) << e.name;
  }
}

// The station's best fit: the last listed map that holds the whole view, else the first.
int best_fit(const ZorvMapList& list, float lat, float lon, float range) {
  const float c = std::cos(lat / 57.296f);
  int chosen = 1;
  for (int i = 1; i <= list.active_count; ++i) {
    const MapListEntry& e = list.entry[i];
    if (std::abs(lon - e.lon) * 45 * c + range < e.range &&
        std::abs(lat - e.lat) * 60 + range < e.range)
      chosen = i;
  }
  return chosen;
}

TEST(ShippedMaps, ZoomingInToEachCityAlwaysFindsAFittingMap) {
  ShippedMaps m;
  std::map<std::string, float> ppd;
  for (int i = 1; i <= m.list.active_count; ++i) {
    MapHeader header;
    ZorvMapTables tables;
    read_map_file(kShare / "MAPS" / m.list.entry[i].name, MapReadRules::zorv(1), header,
                  tables.store());
    ppd[m.list.entry[i].name] = header.ppd;
  }
  struct City {
    const char* name;
    float lat, lon;
    const char* metro;
  };
  const City cities[] = {{"Annapolis", 38.98f, 76.49f, "ANNAPLS.MAP"},
                         {"Baltimore", 39.29f, 76.61f, "CHESBAY.MAP"},
                         {"Washington", 38.90f, 77.03f, "CHESBAY.MAP"},
                         {"New York", 40.71f, 74.0f, "NYC.MAP"},
                         {"San Francisco", 37.77f, 122.42f, "SFBAY.MAP"},
                         {"Seattle", 47.61f, 122.33f, "PUGET.MAP"},
                         {"Los Angeles", 34.05f, 118.24f, "LA.MAP"},
                         {"Chicago", 41.88f, 87.63f, "CHICAGO.MAP"}};
  for (const City& city : cities) {
    for (float range = 2048; range >= 1; range /= 2) {
      const MapListEntry& e = m.list.entry[best_fit(m.list, city.lat, city.lon, range)];
      SCOPED_TRACE(std::string(city.name) + " at " + std::to_string(range) + " miles: " + e.name);
      // The map holds the view (the first entry is only the fallback) ...
      EXPECT_TRUE(e.range > range);
      // ... is not much bigger than the view, so it has the detail for it ...
      EXPECT_LE(e.range, range <= 64 ? std::max(4 * range, 128.0f) : 8 * range);
      // ... and its lines are drawn at that range.
      EXPECT_TRUE(resolution_allows(range, ppd[e.name]));
      if (range <= 32 && std::string(city.metro) != "ANNAPLS.MAP") {
        EXPECT_EQ(e.name, city.metro);
      }
    }
  }
}

struct FeedLine {
  int delay = 0;
  std::string call, info;
};

std::vector<FeedLine> read_feed() {
  std::ifstream in(kShare / "DEMO" / "chesapeake.feed", std::ios::binary);
  std::vector<FeedLine> out;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    FeedLine f;
    const std::size_t blank = line.find(' ');
    if (line.empty() || line[0] != '+' || blank == std::string::npos) {
      ADD_FAILURE() << "no delay: " << line;
      continue;
    }
    f.delay = std::stoi(line.substr(1, blank - 1));
    const std::string frame = line.substr(blank + 1);
    const std::size_t gt = frame.find('>');
    const std::size_t colon = frame.find(':', 6);
    EXPECT_TRUE(gt >= 3 && gt <= 10) << frame;
    EXPECT_NE(colon, std::string::npos) << frame;
    EXPECT_LE(frame.size(), 128u) << frame;
    f.call = frame.substr(0, gt);
    f.info = frame.substr(colon + 1);
    out.push_back(f);
  }
  return out;
}

double minutes_field(const std::string& s, std::size_t degree_digits) {
  return std::stoi(s.substr(0, degree_digits)) + std::stod(s.substr(degree_digits, 5)) / 60;
}

TEST(DemoFeed, PacedLikeABusyChannelAndLoopingWithoutJumps) {
  const auto feed = read_feed();
  ASSERT_GT(feed.size(), 300u);
  int loop = 0;
  std::map<std::string, int> packets;
  for (const FeedLine& f : feed) {
    EXPECT_GE(f.delay, 2);
    EXPECT_LE(f.delay, 5);
    loop += f.delay;
    ++packets[f.call];
  }
  EXPECT_GE(packets.size(), 30u);  // a few dozen stations

  // Mobiles report "!" positions with course and speed: between two reports (the last one of
  // the loop and the first of the next included) none moves farther than its speed allows.
  struct Fix {
    int t;
    double lat, lon, knots;
  };
  std::map<std::string, std::vector<Fix>> tracks;
  int t = 0;
  for (const FeedLine& f : feed) {
    t += f.delay;
    if (f.info.size() < 27 || f.info[0] != '!' || f.info[23] != '/') continue;
    const double lat = minutes_field(f.info.substr(1, 7), 2);
    const double lon = minutes_field(f.info.substr(10, 8), 3);
    auto& fixes = tracks[f.call];
    if (!fixes.empty() && fixes.back().lat == lat && fixes.back().lon == lon) continue;  // heard again
    fixes.push_back({t, lat, lon, std::stod(f.info.substr(24, 3))});
  }
  ASSERT_GE(tracks.size(), 4u);
  for (const auto& [call, fixes] : tracks) {
    if (fixes.front().knots == 0) continue;
    for (std::size_t i = 0; i < fixes.size(); ++i) {
      const Fix& a = fixes[i];
      const Fix& b = fixes[(i + 1) % fixes.size()];
      const int dt = i + 1 < fixes.size() ? b.t - a.t : b.t + loop - a.t;
      const double nm = 60 * std::hypot(b.lat - a.lat,
                                        (b.lon - a.lon) * std::cos(a.lat / 57.296));
      EXPECT_LE(nm, (a.knots + 2) * dt / 3600.0 + 0.05) << call << " after " << a.t << " s";
    }
  }
}

}  // namespace
