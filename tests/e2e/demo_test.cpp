// The demo station that ./run.sh starts: made by tools/demo-home.sh, its COM1: the built-in
// TNC simulator playing the Chesapeake feed at its own pace.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "zorv_run.hpp"

namespace {

namespace fs = std::filesystem;
using zorv::e2e::ZorvRun;

// The pixels of an indexed PNG snapshot, empty when it cannot be read.
std::vector<png_byte> snapshot_pixels(const fs::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return {};
  image.format = PNG_FORMAT_GRAY;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
  return pixels;
}

TEST(Demo, StationsArriveOnTheMapAndInTheBackup) {
  ZorvRun r;
  const fs::path station = r.home / "station";
  std::string make = std::string("bash '") + ZORV_SOURCE_DIR + "/tools/demo-home.sh' '" +
                     station.string() + "'";
  ASSERT_EQ(std::system(make.c_str()), 0);
  const fs::path snap = r.home / "demo.png";
  // A quarter of a minute of the channel, then Q, Q, the BText interval and BACKUP.BK.
  ASSERT_EQ(r.zorv("{wait 15}{snap " + snap.string() + "}QQ{Enter}{Enter}",
                   "--port 'COM1=sim:" + (station / "DEMO" / "chesapeake.feed").string() +
                       ",loop'"),
            0)
      << r.file("../out.txt");

  // The stations heard are in the station table, which the backup holds as its "p" lines.
  std::istringstream backup(r.file("BAKS/BACKUP.BK"));
  std::set<std::string> heard;
  for (std::string l; std::getline(backup, l);) {
    if (l.starts_with("p,")) heard.insert(l.substr(2, 9));
  }
  EXPECT_GE(heard.size(), 3u) << r.file("BAKS/BACKUP.BK");

  // The snapshot shows a map: many lit pixels in several shades.
  std::vector<png_byte> pixels = snapshot_pixels(snap);
  ASSERT_EQ(pixels.size(), 640u * 350u);
  std::set<png_byte> shades(pixels.begin(), pixels.end());
  std::size_t lit = 0;
  for (png_byte p : pixels) lit += p != 0;
  EXPECT_GE(shades.size(), 5u);
  EXPECT_GT(lit, 5000u);
}

}  // namespace
