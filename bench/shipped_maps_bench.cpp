// Loading the biggest shipped map into one of the station's map slots, from its file.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "common/maps/map_file.hpp"

namespace {

namespace fs = std::filesystem;

// Returns an empty path when there is no .MAP file with content; the extension must be in
// capitals. Of equal sizes the first one met stays.
fs::path biggest_map() {
  fs::path biggest;
  std::uintmax_t size = 0;
  for (const auto& e : fs::directory_iterator(fs::path(ZORV_SHARE_DIR) / "MAPS"))
    if (e.path().extension() == ".MAP" && e.file_size() > size) {
      size = e.file_size();
      biggest = e.path();
    }
  return biggest;
}

void BM_LoadBiggestShippedMap(benchmark::State& state) {
  const fs::path path = biggest_map();
  zorv::maps::MapSlot slot;
  zorv::maps::MapHeader header;
  for (auto _ : state) {
    const auto r = zorv::maps::read_map_file(path, zorv::maps::MapReadRules::zorv(1), header,
                                             slot.map.store());
    // An empty path from biggest_map cannot be opened, so it ends up here as an error and not as a
    // very fast load.
    if (!r) state.SkipWithError("no map");
    benchmark::DoNotOptimize(slot.map.point_count);
  }
  state.SetLabel(path.filename().string());
}
BENCHMARK(BM_LoadBiggestShippedMap)->Unit(benchmark::kMillisecond);

}  // namespace
