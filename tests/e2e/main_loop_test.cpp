// The real zorv program on its main loop: a station with the demo setup hears a simulated TNC.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "zorv_run.hpp"

namespace {

namespace fs = std::filesystem;
using zorv::e2e::kQuitSavingNothing;
using zorv::e2e::ZorvRun;

std::vector<std::string> lines_of(const fs::path& file) {
  std::ifstream f(file);
  std::vector<std::string> lines;
  for (std::string l; std::getline(f, l);) lines.push_back(l);
  return lines;
}

TEST(MainLoop, TheDemoStationShowsWhatItHearsAndItsTimers) {
  ZorvRun r;
  const fs::path station = r.home / "station";
  fs::copy(ZORV_SHARE_DIR, station, fs::copy_options::recursive);
  fs::copy_file(station / "DEMO" / "CFIG785.ZOR", station / "CFIG785.ZOR");
  const std::vector<std::string> feed = {
      "KC3SAIL-8>ZORV,RELAY,WIDE*:!3857.84N/07627.30WY270/007Sloop Bay Breeze",
      "W3ANP>ZORV,RELAY,WIDE:@152300z3858.10N/07630.19W-Annapolis",
      "K3VAN-2>ZORV,RELAY*,WIDE:!3900.10N/07631.81Wv014/031Ritchie Hwy"};
  {
    std::ofstream f(station / "fast.feed");
    for (const std::string& l : feed) f << l << '\n';
  }
  const fs::path dump = r.home / "screen.txt";
  ASSERT_EQ(r.zorv("{wait 6}{text " + dump.string() + "}" + kQuitSavingNothing,
                   "--port COM1=sim:fast.feed,rate=600,loop --clock '2026-01-12 15:23:10'"),
            0)
      << r.file("../out.txt");
  std::vector<std::string> rows = lines_of(dump);
  ASSERT_EQ(rows.size(), 25u);
  // The timer row of the last tick.
  EXPECT_EQ(rows[0].substr(51, 14), "At 1523  ToGo:") << rows[0];
  // Both status lines, with the TNC of the demo setup.
  EXPECT_EQ(rows[22].substr(0, 11), "     | TNC ") << rows[22];
  EXPECT_EQ(rows[23].substr(0, 6), " XMT |") << rows[23];
  // The tag and the raw line of the last line heard.
  std::string bottom = rows[24];
  EXPECT_EQ(bottom.substr(1, 4), "Pos:") << bottom;
  bool heard = false;
  for (const std::string& l : feed) heard = heard || bottom.substr(5).starts_with(l);
  EXPECT_TRUE(heard) << bottom;
}

}  // namespace
