// One monitor line through the intake, decoding and the station update (drawing aside), over
// 100,000 varied lines: positions, objects, Mic-E, grid squares, status texts, messages,
// queries and lines that are rejected.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/platform/platform.hpp"
#include "station/core/zorv.hpp"
#include "station/decode/packet_intake.hpp"

namespace {

using namespace zorv;

// Hands out a prepared vector one line at a time. It holds a reference, so the vector must outlive
// it, and read_line has no bounds check, so it may be called only after characters_waiting has
// returned true.
class Lines : public LineSource {
 public:
  explicit Lines(const std::vector<std::string>& l) : lines_(l) {}
  bool characters_waiting() override { return next_ < lines_.size(); }
  std::string read_line() override { return lines_[next_++]; }

 private:
  const std::vector<std::string>& lines_;
  std::size_t next_ = 0;
};

// The kind of line follows the last digit of n, so 100,000 lines hold 10,000 of each kind. The
// call repeats after 1200 lines, the least common multiple of 150 and 16.
std::vector<std::string> monitor_lines(int count) {
  std::vector<std::string> lines;
  for (int n = 0; n < count; ++n) {
    std::string call = "K" + std::to_string(n % 150) + "AB-" + std::to_string(n % 16);
    // Stays within 10 to 59, so the minutes have two digits and the position keeps its width: n =
    // 7 gives 3917.50N/07717.25W.
    std::string min = std::to_string(10 + n % 50);
    std::string pos = "39" + min + ".50N/077" + min + ".25W";
    switch (n % 10) {
      case 0:
        lines.push_back(call + ">ZORV,RELAY*,WIDE:@1212" + min + "z" + pos + ">090/045Car");
        break;
      case 1:
        lines.push_back(call + ">BEACON:Station here !" + pos + "#PHG5130 digi");
        break;
      case 2:
        // A returning call brings a new text: K2AB-2 sends number 2 at n = 2 and number 18 at n =
        // 1202.
        lines.push_back(call + ">ZORV:>Status text number " + std::to_string(n % 37));
        break;
      case 3:
        lines.push_back(call + ">ZORV:;OBJ" + std::to_string(n % 20) + "     *1212" + min + "z" +
                        pos + "/Meet");
        break;
      case 4:
        // The literal is split after \x1d because a hex escape takes in every hex digit that
        // follows it, here the 2.
        lines.push_back(call +
                        ">TTSPQU,WIDE:\x1d"
                        "2+0 Nv>\x1d!#A~~");
        break;
      case 5:
        lines.push_back(call + ">ZORV:[FN" + std::to_string(10 + n % 80) + "XM]Grid");
        break;
      case 6:
        lines.push_back(call + ">ZORV::N0CALL   :Hello{" + std::to_string(n % 99));
        break;
      case 7:
        lines.push_back(call + ">ZORV:?ZORV?39.000,-77.000,5");
        break;
      case 8:
        lines.push_back("p1 " + call + ">APRS,WIDE2-2:=some other format");
        break;
      default:
        lines.push_back("junk line without a header " + std::to_string(n));
        break;
    }
  }
  return lines;
}

void BM_IntakeLine(benchmark::State& state) {
  // Static, so the lines are built once even when the library calls this function several times to
  // settle the iteration count.
  static const std::vector<std::string> lines = monitor_lines(100000);
  auto platform = platform::Platform::for_tests();
  for (auto _ : state) {
    // Each iteration starts from a new Zorv, so no stations heard in the pass before remain;
    // building it is kept out of the time.
    state.PauseTiming();
    auto z =
        std::make_unique<Zorv>(*platform, platform::Files(std::filesystem::temp_directory_path()));
    z->tables.Stations[0] = "N0CALL    121200 @121200z3900.00N/07700.00W>Home";
    z->tables.Statuses[0] = "N0CALL    121200 >Home";
    Lines source(lines);
    state.ResumeTiming();
    intake_loop(*z, source);
    benchmark::DoNotOptimize(z->tables.PositCount);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(lines.size()));
  // Rate and invert together give seconds per line: 100,000 lines in 0.5 s show as 5 microseconds.
  state.counters["per_line"] =
      benchmark::Counter(static_cast<double>(state.iterations() * lines.size()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_IntakeLine)->Unit(benchmark::kMillisecond);

}  // namespace
