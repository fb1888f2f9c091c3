// Drawing a full screen of map line segments, as a map redraw does.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "common/platform/screen.hpp"

namespace {

void BM_Draw3000Segments(benchmark::State& state) {
  zorv::platform::Screen s;
  std::mt19937 rng(7);
  // Map-like polylines: short steps from a wandering pen, a few long ones and some off screen.
  std::vector<int> pts;
  int x = 320, y = 175;
  for (int i = 0; i <= 3000; ++i) {
    x = std::clamp(x + static_cast<int>(rng() % 41) - 20, -50, 690);
    y = std::clamp(y + static_cast<int>(rng() % 31) - 15, -50, 400);
    pts.push_back(x);
    pts.push_back(y);
  }
  for (auto _ : state) {
    s.cls();
    for (int i = 0; i < 3000; ++i) {
      s.line(pts[2 * i], pts[2 * i + 1], pts[2 * i + 2], pts[2 * i + 3], 1 + i % 15);
    }
    benchmark::DoNotOptimize(s.point(320, 175));
  }
}
BENCHMARK(BM_Draw3000Segments)->Unit(benchmark::kMillisecond);

}  // namespace
