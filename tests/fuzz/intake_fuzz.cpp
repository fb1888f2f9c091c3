// Feeds arbitrary monitor lines through the intake loop and the station update, under a
// setting mix chosen by the first input byte, and checks that the tables keep their bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/platform/platform.hpp"
#include "station/core/zorv.hpp"
#include "station/decode/packet_intake.hpp"

namespace {

using namespace zorv;

class Lines : public LineSource {
 public:
  explicit Lines(std::vector<std::string> l) : lines_(std::move(l)) {}
  bool characters_waiting() override { return next_ < lines_.size(); }
  std::string read_line() override { return lines_[next_++]; }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

void settings_from(Settings& s, std::uint8_t m) {
  auto flag = [&](int bit) { return (m >> bit) & 1 ? kOn : kOff; };
  s.OtherBeaconsFilter = flag(0) ? kOff : kOn;
  s.SpaceFormat = flag(1);
  s.MscatterFormat = flag(2) && flag(1) ? kOn : kOff;
  s.DxMode = flag(3);
  s.SpmMode = flag(4);
  s.ArnavMode = flag(5);
  s.TncType = flag(6) ? -1 : 0;
  s.AutoSpace = flag(7);
  s.DfPortUnit = flag(4) && !flag(5) ? 66 : 0;
  s.SilenceKey = 12321;
  s.HfGateFilter = flag(2);
}

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static std::unique_ptr<platform::Platform> platform = platform::Platform::for_tests();
  auto z =
      std::make_unique<Zorv>(*platform, platform::Files(std::filesystem::temp_directory_path()));
  z->tables.Stations[0] = "N0CALL    121200 @121200z3900.00N/07700.00W_000/000Home";
  z->tables.Statuses[0] = "N0CALL    121200 >Home";
  if (size == 0) return 0;
  settings_from(z->settings, data[0]);
  // Lines are separated by byte 10 unless the second byte asks for them whole (CR/LF inside).
  std::vector<std::string> lines;
  std::string current;
  const bool split = size < 2 || data[1] != 0xFF;
  for (std::size_t i = 1; i < size; ++i) {
    if (split && data[i] == '\n') {
      lines.push_back(current);
      current.clear();
    } else {
      current += static_cast<char>(data[i]);
    }
  }
  lines.push_back(current);
  // Each line three times: new, repeated, and once more after the station is known.
  std::vector<std::string> fed;
  for (int round = 0; round < 3; ++round) fed.insert(fed.end(), lines.begin(), lines.end());
  const text::Rec80 own = z->tables.Stations[0];
  Lines source(std::move(fed));
  intake_loop(*z, source);

  const auto& t = z->tables;
  check(t.PositCount >= 0 && t.PositCount <= kMaxEntries);
  check(t.StatusCount >= 0 && t.StatusCount <= kMaxEntries);
  check(t.TrafficCount >= 0 && t.TrafficCount <= kMaxEntries);
  check(z->intake.PathCount >= 0 && z->intake.PathCount <= kDxMailLines);
  check(t.CurStation >= -1 && t.CurStation <= t.PositCount);
  check(t.CurStatus >= -1 && t.CurStatus <= t.StatusCount);
  check(z->intake.view_index >= 0 && z->intake.view_index < kViewSlots);
  // Only a device sharing the TNC port may write the own record.
  if (!z->settings.SpmMode) check(t.Stations[0].view(1, 9) == own.view(1, 9));
  for (int i = 1; i <= t.PositCount; ++i) check(!t.Stations[i].blank());
  for (int i = t.PositCount + 1; i < kTableRecords; ++i) {
    if (i != kScratchStation) check(t.Stations[i].blank());
  }
  return 0;
}
