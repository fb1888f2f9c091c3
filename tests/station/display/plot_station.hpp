// A test station on the map page with stations put straight into its table, and ways to look
// at what the plotter drew.
#pragma once

#include <cmath>
#include <string>

#include "common/maps/feature_walk.hpp"
#include "recording_overlays.hpp"
#include "station/core/zorv.hpp"
#include "station/display/station_plot.hpp"
#include "station/tables/position_text.hpp"
#include "test_station.hpp"

namespace zorv::testing {

// What a station record is made of; the clock of the test station reads 12th 12:00.
struct Report {
  std::string call = "K3TEST";
  float lat = 39, lon = 77;
  std::string symbol = "/>";
  char kind = '@';
  std::string ext;  // columns 45 on: extension and comment
  std::string heard = "121200";
  char mark = ' ';
  std::string stamp = "121200/";
};

inline text::Rec80 record_of(const Report& r) {
  std::string pos = format_position(r.lat, r.lon);
  pos[8] = r.symbol[0];
  text::Rec80 rec;
  rec.set(1, r.call, 9);
  rec.set(10, r.mark);
  rec.set(11, r.heard, 6);
  rec.set(18, std::string(1, r.kind) + r.stamp + pos + r.symbol[1] + r.ext);
  return rec;
}

struct PlotStation : TestStation {
  explicit PlotStation(float lat = 39, float lon = 77, float range = 32) {
    z.frame.CurrentPage = "MAP";
    z.settings.ViewLat = lat;
    z.settings.ViewLon = lon;
    z.settings.ViewRange = range;
    z.map.map_size = range;
    z.tables.PositCount = 0;
    overlays() = Overlays{};
  }

  // Puts a station into entry i (PositCount grows to it).
  void put(int i, const Report& r) {
    z.tables.Stations[static_cast<std::size_t>(i)] = record_of(r);
    if (i <= kMaxEntries && i > z.tables.PositCount) z.tables.PositCount = i;
  }
  display::UnitDraw draw(int i, display::PlotMode mode = display::PlotMode::Redraw,
                         std::string_view filter = {}) {
    time_stamp_refresh(z);
    display::UnitDraw u;
    u.mode = mode;
    u.filter = filter;
    display::DrwUnit(z, i, u);
    return u;
  }
  // Where the projection puts a position.
  maps::ScreenPoint at(float lat, float lon) { return display::projection(z).to_screen(lat, lon); }

  // Pixels of a colour within `reach` of (x, y), and their centre.
  struct Blot {
    int count = 0;
    double x = 0, y = 0;
  };
  Blot blot(int colour, float cx, float cy, int reach = 8) {
    Blot b;
    const int x0 = maps::to_pixel(cx), y0 = maps::to_pixel(cy);
    for (int y = y0 - reach; y <= y0 + reach; ++y) {
      for (int x = x0 - reach; x <= x0 + reach; ++x) {
        if (screen().point(x, y) != colour) continue;
        ++b.count;
        b.x += x;
        b.y += y;
      }
    }
    if (b.count) b.x /= b.count, b.y /= b.count;
    return b;
  }
  // Any pixel other than black near (x, y).
  bool drawn_near(float x, float y, int reach = 8) {
    for (int c = 1; c < 16; ++c) {
      if (blot(c, x, y, reach).count) return true;
    }
    return false;
  }
};

}  // namespace zorv::testing
