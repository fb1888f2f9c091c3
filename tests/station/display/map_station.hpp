// A test station with a map list and small maps of its own in its station directory, showing
// the map page.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/text/basic.hpp"
#include "station/core/zorv.hpp"
#include "station/display/map_selection.hpp"
#include "station/display/station_map_list.hpp"
#include "test_station.hpp"

namespace zorv::testing {

// A map file: the header, one water feature through the centre and one label there.
inline std::string map_text(float origin_lat, float origin_lon, float ppd, float centre_lat,
                            float centre_lon, float range) {
  auto line = [](float v, const char* label) { return text::print_form(v) + "," + label + "\r\n"; };
  std::string s = line(origin_lat, "origin lat") + line(origin_lon, "origin lon") +
                  line(ppd, "Pixels per degree") + line(centre_lat, "LAT of CENTER") +
                  line(centre_lon, "LON of CENTER") + line(range, "Map range from center") +
                  line(1, "Reserved") + "ASCII\r\n";
  const long cx = text::round_even((origin_lon - centre_lon) * ppd);
  const long cy = text::round_even((origin_lat - centre_lat) * ppd);
  s += "0,0\r\n 11 ,Water\r\n";
  s += std::to_string(cx - 50) + "," + std::to_string(cy) + "\r\n";
  s += std::to_string(cx + 50) + "," + std::to_string(cy) + "\r\n";
  s += " 0,-1\r\n0,Labels follow\r\n";
  s +=
      "Centre," + text::number_text(centre_lat) + "," + text::number_text(centre_lon) + ",8192\r\n";
  return s;
}

struct MapEntry {
  std::string name;  // as listed
  float lat, lon, range;
  float ppd = 240;
  bool file = true;  // the map file exists
};

// The fixture list, largest maps first (entry numbers 1 to 5; the inactive one is not kept).
inline std::vector<MapEntry> fixture_entries() {
  return {{"USA", 38.5f, 96, 3000, 30},    {"*OLD", 39, 77, 500, 240, false},
          {"MIDATL", 39, 77.5f, 600, 120}, {"CHESBAY.MAP", 38.95f, 76.65f, 70, 734},
          {"ANNAPLS", 38.98f, 76.45f, 18}, {"SFBAY", 37.75f, 122.25f, 100, 400}};
}

struct MapStation : TestStation {
  MapStation() {
    std::filesystem::create_directories(dir / "MAPLISTS");
    std::filesystem::create_directories(dir / "MAPS");
    // The map cursor's image, as the start-up makes it.
    platform::Screen& s = screen();
    s.circle(4, 3, 4, 14);
    z.display.cursor_image = s.get(0, 0, 8, 6);
    s.cls();
    z.frame.CurrentPage = "MAP";
  }

  // Writes "MAPLISTS\MAPLIST.USA" (or the name given) and the maps it names.
  void write_list(const std::vector<MapEntry>& entries, const std::string& header_range = "300",
                  const std::string& list = "MAPLIST.USA") {
    std::string s = "39.5, default view centre DEFAULT\r\n77, longitude\r\n" + header_range +
                    ", range\r\n0, symbols\r\nTest maps.\r\n* BEGIN *\r\n";
    for (const MapEntry& e : entries) {
      s += e.name + "," + text::number_text(e.lat) + "," + text::number_text(e.lon) + "," +
           text::number_text(e.range) + ",comment\r\n";
      if (e.file) write_map(e);
    }
    write_file("MAPLISTS/" + list, s);
  }
  void write_map(const MapEntry& e) {
    std::string file = e.name.find('.') == std::string::npos ? e.name + ".MAP" : e.name;
    float half = e.range / 60;
    write_file("MAPS/" + file,
               map_text(e.lat + half, e.lon + half * 1.5f, e.ppd, e.lat, e.lon, e.range));
  }
  void remove_map(const std::string& file) { std::filesystem::remove(dir / "MAPS" / file); }

  void view(float lat, float lon, float range) {
    z.settings.ViewLat = lat;
    z.settings.ViewLon = lon;
    z.settings.ViewRange = range;
  }
  float now() { return platform->clock().timer(); }
};

// A station that has read the fixture list (1 USA, 2 MIDATL, 3 CHESBAY, 4 ANNAPLS, 5 SFBAY),
// its view on the bay at 32 miles.
struct ListStation : MapStation {
  ListStation() {
    write_list(fixture_entries());
    view(38.95f, 76.65f, 32);
    display::read_map_list(z);
  }
  std::string slot_name(int i) { return z.map_slots.slot[static_cast<std::size_t>(i)].name; }
  std::string in_use() { return z.map_slots.current().name; }
  void show(float lat, float lon, float range) {
    view(lat, lon, range);
    display::choose_and_load_maps(z);
  }
};

}  // namespace zorv::testing
