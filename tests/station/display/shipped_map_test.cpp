// The station as the operator first sees it: the shipped map list and maps, a few stations in
// the table, the bay map drawn with every station on it.
#include <gtest/gtest.h>

#include "map_station.hpp"
#include "plot_station.hpp"

namespace zorv::display {
namespace {

using testing::Report;

// Uses the shipped maps in place of an empty map list. The maps must be seeded before
// read_map_list looks for them.
struct Shipped : testing::PlotStation {
  Shipped() : PlotStation(38.95f, 76.65f, 32) {
    seed_maps();
    read_map_list(z);
  }
};

Report station(const std::string& call, float lat, float lon, const std::string& symbol,
               const std::string& ext = "", char kind = '@') {
  Report r;
  r.call = call;
  r.lat = lat, r.lon = lon;
  r.symbol = symbol;
  r.ext = ext;
  r.kind = kind;
  return r;
}

TEST(ShippedMaps, TheBayMapWithItsStations) {
  Shipped st;
  // Keeps the symbols at their reported positions, where the checks below look for them.
  st.z.settings.DeadReckoning = kOff;
  const Report stations[] = {
      station("N0CALL", 38.975f, 76.5f, "/-", "ZORV station"),
      station("K3CAR-9", 39.05f, 76.9f, "/>", "045/035 on the road"),
      station("W3WX", 38.8f, 76.3f, "/_", "270/010g015t072r005"),
      station("BAYDIGI", 39.25f, 76.45f, "S#", "digipeater"),
      station("BUOY1", 38.6f, 76.4f, "\\N", "buoy", '*'),
  };
  for (int i = 0; i < 5; ++i) st.put(i, stations[i]);
  choose_and_load_maps(st.z);
  EXPECT_EQ(st.z.map_slots.current().name, "CHESBAY.MAP");
  for (const Report& r : stations) {
    const maps::ScreenPoint p = st.at(r.lat, r.lon);
    const int x = maps::to_pixel(p.x), y = maps::to_pixel(p.y);
    EXPECT_TRUE(st.drawn_near(p.x, p.y, 3)) << r.call;
    // The label's row and column follow from the symbol's pixel: x 320, y 175 gives row 12 and
    // string index 42, two character cells right of the symbol.
    const std::string row = st.row((y + 1) / 14);
    EXPECT_EQ(row.substr(static_cast<std::size_t>(x / 8 + 2), r.call.size()), r.call) << r.call;
  }
  const maps::ScreenPoint car = st.at(39.05f, 76.9f);
  // The buoy is the last table entry, so last_x must hold its pixel.
  EXPECT_EQ(st.z.plot.last_x, maps::to_pixel(st.at(38.6f, 76.4f).x)) << "drawn in table order";
  // Course 045 runs up and to the right, and y grows downwards, hence plus 15 and minus 15.
  EXPECT_TRUE(st.drawn_near(car.x + 15, car.y - 15, 3)) << "the car's vector to the north-east";
}

}  // namespace
}  // namespace zorv::display
