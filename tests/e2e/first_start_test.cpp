// The real zorv program started headless in an empty station directory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "zorv_run.hpp"

namespace {

using zorv::e2e::kQuitSavingNothing;
using zorv::e2e::ZorvRun;
namespace fs = std::filesystem;

TEST(FirstStart, QuestionsThenSaveWithAltSS) {
  ZorvRun r;
  std::string answers = "k3abc{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}-5{Enter}{Enter}";
  ASSERT_EQ(r.zorv(answers + "{Alt-S}Shf{Enter}" + kQuitSavingNothing,
                   "--snapshot '" + (r.home / "first.png").string() + "'"),
            0)
      << r.file("../out.txt");
  std::string config = r.file("CFIG785.HF");
  EXPECT_EQ(std::count(config.begin(), config.end(), '\n'), 51);
  EXPECT_EQ(std::count(config.begin(), config.end(), '\r'), 51);
  EXPECT_TRUE(config.starts_with("K3ABC     ")) << config.substr(0, 40);
  EXPECT_NE(config.find("\r\n-5,0,-1\r\n"), std::string::npos) << "the time zone answer";
  EXPECT_TRUE(fs::exists(r.home / "first.png"));
  for (const char* dir : {"BAKS", "HSTS", "LOGS", "MAPS", "MAPLISTS", "SYSTEM"}) {
    EXPECT_TRUE(fs::is_directory(r.home / "station" / dir)) << dir;
  }

  // Started again with the switch, the station reads that file and asks nothing.
  ASSERT_EQ(r.zorv(kQuitSavingNothing, "/hf"), 0);
  EXPECT_EQ(r.file("CFIG785.HF"), config) << "the file is only written when saved";
  EXPECT_FALSE(fs::exists(r.home / "station" / "CFIG785.ZOR"));
}

TEST(FirstStart, APortConflictBeepsTwiceAndThePauseSurvivesMidnight) {
  ZorvRun r;
  fs::path log = r.home / "sounds.txt";
  std::string answers = "n0call{Enter}3{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}1{Enter}" +
                        std::string(kQuitSavingNothing);
  ASSERT_EQ(r.zorv(answers, "--clock '2026-01-12 23:59:58' --sound-log '" + log.string() + "'"), 0);
  std::ifstream f(log);
  std::vector<std::pair<double, std::string>> tones;
  double t, freq, ticks;
  while (f >> t >> freq >> ticks)
    tones.push_back({t, std::to_string(int(freq)) + "/" + std::to_string(int(ticks))});
  // The missing configuration file (cue 3), then cue 1 twice a second apart; at last the
  // beep of the TNC restore at quit.
  ASSERT_EQ(tones.size(), 5u);
  EXPECT_EQ(tones[0].second, "800/3");
  EXPECT_EQ(tones[1].second, "400/3");
  EXPECT_EQ(tones[2].second, "700/1");
  EXPECT_EQ(tones[3].second, "700/1");
  // A second apart on the time of day, across midnight too; a busy machine may add a little.
  double gap = std::fmod(tones[3].first - tones[2].first + 86400, 86400);
  EXPECT_GE(gap, 0.95);
  EXPECT_LT(gap, 2.0);
  EXPECT_EQ(tones[4].second, "800/4");
}

TEST(FirstStart, ABadCommandLineIsRefused) {
  ZorvRun r;
  EXPECT_EQ(r.zorv("Q", "/b /gps"), 2);
  EXPECT_EQ(r.zorv("Q", "--colour"), 2);
}

TEST(FirstStart, ARunThatDoesNotEndIsStopped) {
  ZorvRun r;
  EXPECT_EQ(r.zorv("k3abc{Enter}", "--max-seconds 1"), 3);
}

}  // namespace
