// Reading and drawing a full ZORV map: 3000 records and 199 labels.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include "common/maps/map_drawing.hpp"
#include "common/maps/map_file.hpp"
#include "common/platform/screen.hpp"

namespace {

using namespace zorv::maps;

// Map-like polylines wandering over the screen area at the benchmark's view, and labels.
std::unique_ptr<KartosMapTables> full_map() {
  // Builds the map in KARTOS's larger tables, which also hold feature names, but fills them only
  // to ZORV's limits. The fixed seed gives the same map at every call.
  auto t = std::make_unique<KartosMapTables>();
  std::mt19937 rng(5);
  int x = 450, y = 250;
  // Stops at 2999 records, so the end record added below is number 3000.
  while (t->point_count < kZorvMaxRecords - 1) {
    t->point[++t->point_count] = {0, static_cast<std::int16_t>(1 + rng() % 15)};
    t->name[++t->name_count] = "Feature";
    int n = 5 + static_cast<int>(rng() % 40);
    for (int i = 0; i < n && t->point_count < kZorvMaxRecords - 1; ++i) {
      // The lower bound matters: a point with X = 0 would be taken for a feature header.
      x = std::clamp(x + static_cast<int>(rng() % 21) - 10, 100, 800);
      y = std::clamp(y + static_cast<int>(rng() % 21) - 10, 50, 450);
      t->point[++t->point_count] = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    }
  }
  t->point[++t->point_count] = {0, 0};
  t->name[++t->name_count] = "Labels follow";
  for (int k = 1; k <= kZorvMaxLabels; ++k) {
    MapLabel& l = t->label[++t->label_count];
    // Every tenth label starts with "$", the mark of a name that carries a symbol, so 19 of the
    // 199 go through the symbol path.
    l.name = (k % 10 == 0 ? "$k3Town" : "Town") + std::to_string(k);
    // Turns dots into degrees at 240 per degree from the origin 40, 78: 240 dots south is latitude
    // 39. Longitude counts west as positive, so going east subtracts.
    l.lat = 40 - static_cast<float>(50 + rng() % 400) / 240;
    l.lon = 78 - static_cast<float>(100 + rng() % 700) / 240;
    l.range = 64;
  }
  return t;
}

MapHeader header() {
  MapHeader h = new_map_header(40, 78, 240);
  h.format_line = "ASCII";
  return h;
}

std::string map_text(PointFormat f) {
  auto t = full_map();
  std::ostringstream out;
  write_map(out, header(), t->view(), f);
  return out.str();
}

void BM_ReadMap(benchmark::State& state) {
  // Argument 0 measures ASCII, 1 the compressed form; both texts hold the same map.
  const std::string text = map_text(state.range(0) ? PointFormat::Compressed : PointFormat::Ascii);
  MapSlot slot;
  MapHeader h;
  for (auto _ : state) {
    // The stream is used up by a read, so each pass needs a new one. The slot can be reused
    // because reading resets its counts.
    std::istringstream in(text);
    read_map_into_slot(in, 1, slot, h);
    benchmark::DoNotOptimize(slot.map.point_count);
  }
  state.SetLabel(state.range(0) ? "compressed" : "ascii");
}
BENCHMARK(BM_ReadMap)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ReadMapFile(benchmark::State& state) {
  namespace fs = std::filesystem;
  // The process number keeps two runs at the same time from sharing a file.
  fs::path path = fs::temp_directory_path() / ("zorv_bench_" + std::to_string(::getpid()) + ".map");
  {
    // The inner block closes the stream, so the whole text is written out before the first read.
    std::ofstream out(path, std::ios::binary);
    out << map_text(PointFormat::Compressed);
  }
  MapSlot slot;
  MapHeader h;
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    read_map_into_slot(in, 1, slot, h);
    benchmark::DoNotOptimize(slot.map.point_count);
  }
  fs::remove(path);
}
BENCHMARK(BM_ReadMapFile)->Unit(benchmark::kMicrosecond);

void BM_DrawMap(benchmark::State& state) {
  const std::string text = map_text(PointFormat::Compressed);
  MapSlot slot;
  MapHeader h;
  std::istringstream in(text);
  read_map_into_slot(in, 1, slot, h);
  slot.name = "BENCH.MAP";
  zorv::platform::Screen s;
  MapDrawing d(Projection(39, 76.5f, 64, ScreenGeometry::of(s)));
  // Equal to the range of the labels, which are shown at or below that range.
  d.map_size = 64;
  int symbols = 0;
  // Symbols are only counted, so the time covers lines and label text but no glyphs.
  DrawSymbol draw = [&](std::string_view, int, int, int) { ++symbols; };
  for (auto _ : state) {
    plot_map_lines(s, slot, d);
    plot_map_labels(s, slot, d, draw);
    benchmark::DoNotOptimize(s.point(320, 175));
  }
  state.counters["records"] = slot.map.point_count;
  state.counters["labels"] = slot.map.label_count;
}
BENCHMARK(BM_DrawMap)->Unit(benchmark::kMicrosecond);

}  // namespace
