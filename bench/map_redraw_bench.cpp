// A full redraw of the map page: choosing the map (held in a slot already), drawing a map of
// 3000 records and 199 labels, then 95 stations with their symbols, labels and vectors.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <random>
#include <string>

#include "common/platform/platform.hpp"
#include "station/core/zorv.hpp"
#include "station/display/map_selection.hpp"
#include "station/tables/position_text.hpp"

namespace {

using namespace zorv;

constexpr float kLat = 38.95f, kLon = 76.65f, kRange = 32, kPpd = 734;

// mkdtemp writes the unique ending over the X characters in place, so it needs the string's own
// writable buffer.
std::filesystem::path temp_dir() {
  std::string t = (std::filesystem::temp_directory_path() / "zorv_bench_XXXXXX").string();
  if (!mkdtemp(t.data())) throw std::runtime_error("cannot make a temporary directory");
  return t;
}

// The map: features of 29 points wandering over the screen, the end record, 199 labels.
void fill_map(maps::MapSlot& slot, std::mt19937& rng) {
  slot.name = "BENCH";
  // Puts the view centre near the middle of the features: 1 degree south and 1.5 east of the
  // origin at 734 dots per degree is dot (1101, 734), within the start ranges 500 to 1700 and 300
  // to 1150.
  slot.origin_lat = kLat + 1;
  slot.origin_lon = kLon + 1.5f;
  slot.ppd = kPpd;
  auto& m = slot.map;
  std::uniform_int_distribution<int> dx(500, 1700), dy(300, 1150), step(-25, 25);
  std::uniform_int_distribution<int> colour(3, 14);
  m.point_count = 0;
  // Each pass adds 30 records, a header and 29 points, and the loop ends at 2970, after 99
  // features.
  while (m.point_count + 30 < maps::kZorvMaxRecords) {
    m.point[++m.point_count] = {0, static_cast<std::int16_t>(colour(rng))};
    int x = dx(rng), y = dy(rng);
    for (int k = 0; k < 29; ++k) {
      x += step(rng), y += step(rng);
      m.point[++m.point_count] = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    }
  }
  // The 29 points that bring the count to 2999 have no header before them, so they continue the
  // last feature as long jumps across the map.
  while (m.point_count < maps::kZorvMaxRecords - 1) {
    m.point[++m.point_count] = {static_cast<std::int16_t>(dx(rng)),
                                static_cast<std::int16_t>(dy(rng))};
  }
  m.point[++m.point_count] = {0, -1};
  std::uniform_real_distribution<float> lat(kLat - 0.6f, kLat + 0.6f),
      lon(kLon - 0.8f, kLon + 0.8f);
  m.label_count = maps::kZorvMaxLabels;
  for (int i = 1; i <= m.label_count; ++i) {
    m.label[static_cast<std::size_t>(i)] = {"Town" + std::to_string(i), lat(rng), lon(rng), 64};
  }
}

// Entry 0 and 94 heard stations, every one moving (a vector) and labelled.
void fill_stations(Zorv& z, std::mt19937& rng) {
  std::uniform_real_distribution<float> lat(kLat - 0.55f, kLat + 0.55f),
      lon(kLon - 0.75f, kLon + 0.75f);
  // Both ranges start at 1, so no station has a zero course or speed.
  std::uniform_int_distribution<int> course(1, 359), speed(1, 60);
  const char* symbols[] = {"/>", "/-", "/_", "/#", "/k", "S#", "\\>", "/O"};
  z.tables.PositCount = kMaxEntries;
  for (int i = 0; i <= kMaxEntries; ++i) {
    std::string pos = format_position(lat(rng), lon(rng));
    const char* sym = symbols[i % 8];
    // The two symbol characters are stored apart: the first replaces the separator between
    // latitude and longitude, the second follows the longitude. With "\>" the position
    // 3857.00N/07639.00W becomes 3857.00N\07639.00W>.
    pos[8] = sym[0];
    char ext[16];
    std::snprintf(ext, sizeof ext, "%03d/%03d", course(rng), speed(rng));
    text::Rec80& r = z.tables.Stations[static_cast<std::size_t>(i)];
    r = text::Rec80("K3B" + std::to_string(i));
    r.set(11, "121200 @121200/" + pos + sym[1] + ext + " bench station");
  }
}

void BM_FullRedraw(benchmark::State& state) {
  const std::filesystem::path dir = temp_dir();
  {
    // The inner block destroys the Zorv and its platform before their directory is removed.
    auto p = platform::Platform::for_tests("2026-01-12 12:00:00");
    p->screen.set_mode(platform::ScreenMode::Ega350);
    Zorv z(*p, platform::Files(dir));
    std::mt19937 rng(785);
    fill_map(z.map_slots.slot[0], rng);
    z.map_slots.map_opened = true;
    z.map_slots.next_fill = 1;
    auto& list = z.map_list.list;
    // Bears the same name as the filled slot. The new directory has no file for it, so the map has
    // to come from the slot.
    list.entry[1] = {"BENCH", kLat, kLon, 70, ""};
    list.count = list.active_count = 1;
    fill_stations(z, rng);
    z.settings.ViewLat = kLat;
    z.settings.ViewLon = kLon;
    z.settings.ViewRange = kRange;
    // Below the labels' range of 64, so the range does not hide them.
    z.map.map_size = kRange;
    for (auto _ : state) {
      display::choose_and_load_maps(z);
      benchmark::DoNotOptimize(z.platform.screen.point(320, 175));
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
