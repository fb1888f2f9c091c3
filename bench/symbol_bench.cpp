// Drawing the symbols of a full station table, as a map redraw does.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "common/platform/screen.hpp"
#include "station/display/symbol_glyphs.hpp"

namespace {

struct Station {
  std::string symbol;
  double course;
  int x, y, colour;
};

// 95 stations spread over the map: mostly cars, houses, digipeaters and weather stations, with
// some of every other glyph, turned vehicles and weather pictures.
std::vector<Station> stations() {
  const char* common[] = {"/>", "/-", "/#", "/_", "/k", "/v", "/'", "3>", "\\#", "/["};
  std::mt19937 rng(11);
  std::vector<Station> out;
  for (int i = 0; i < 95; ++i) {
    std::string sym = i % 3 ? common[i % 10]
                            : std::string{i % 2 ? '/' : '\\', static_cast<char>(33 + rng() % 94)};
    out.push_back({sym, static_cast<double>(rng() % 360), 20 + static_cast<int>(rng() % 600),
                   30 + static_cast<int>(rng() % 290), 7 + static_cast<int>(rng() % 9)});
  }
  return out;
}

void BM_Draw95Symbols(benchmark::State& state) {
  zorv::platform::Screen s;
  const std::vector<Station> all = stations();
  for (auto _ : state) {
    s.cls();
    for (const Station& st : all) {
      zorv::display::draw_symbol(s, st.symbol, st.course, st.x, st.y, st.colour);
    }
    benchmark::DoNotOptimize(s.point(320, 175));
  }
}
BENCHMARK(BM_Draw95Symbols)->Unit(benchmark::kMicrosecond);

}  // namespace
