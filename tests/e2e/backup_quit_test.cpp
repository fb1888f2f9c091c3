// The real zorv program quitting into BACKUP.BK and starting again from it with /B.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "zorv_run.hpp"

namespace {

using zorv::e2e::ZorvRun;
namespace fs = std::filesystem;

const std::string kFirstRun =
    "k3abc{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}-5{Enter}{Enter}{Alt-S}S{Enter}";
const std::string kClock = "--clock '2026-01-12 12:00:00' ";

std::vector<std::string> lines(const std::string& bytes) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < bytes.size();) {
    std::size_t end = bytes.find("\r\n", i);
    if (end == std::string::npos) end = bytes.size();
    out.push_back(bytes.substr(i, end - i));
    i = end + 2;
  }
  return out;
}

TEST(BackupAndQuit, QuitKeepsEverythingAndSlashBBringsItBack) {
  ZorvRun r;
  const std::string feed = std::string(ZORV_SHARE_DIR) + "/DEMO/chesapeake.feed";
  const std::string port = "--port 'COM1=sim:" + feed + "' ";
  const std::string snap = (r.home / "quit.png").string();
  // First start, then Q and another key (back to the station), then Q, Q, the BText interval
  // and the default name.
  ASSERT_EQ(r.zorv(kFirstRun + "Qx{wait 0.1}Q{snap " + snap + "}Q{Enter}{Enter}", kClock + port), 0)
      << r.file("../out.txt");
  EXPECT_TRUE(fs::exists(snap));
  std::vector<std::string> first = lines(r.file("BAKS/BACKUP.BK"));
  ASSERT_EQ(first.size(), 1u + 1 + 23 + 1) << "the view, the own status, the buffer, the hours";
  EXPECT_TRUE(first[0].starts_with("c, ")) << first[0];
  EXPECT_TRUE(first[1].starts_with("l,K3ABC     ")) << first[1];
  EXPECT_EQ(first.back(), "h,TIME      , 12 , 999") << "the first tick opened the hour slot";

  // The station's own backup with heard stations, an own object being sent and a message.
  std::vector<std::string> mine = {
      "c, 38.95 , 76.5 , 64 ",
      first[1],
      "l,W3ABC-9   121111 >On the road",
      "s,To W3ABC-9  :See you at the meeting{1",
      "t,W3ABC-9  :Where are you?{3",
      "p,W3ABC-9   121200 @121200z3857.00N/07629.00W>000/000Mobile",
      "p,OBJ1      121200 +121200z3855.00N/07630.00W>000/000Own object",
      "a,W3ABC-9   121111 >On the road",
  };
  for (int row = 1; row <= 23; ++row) mine.push_back("r,ROW " + std::to_string(row));
  mine.push_back("h,TIME      , 11  12 , 999");
  mine.push_back("h,W3ABC-9   , 4  7 , 999");
  std::string file;
  for (const std::string& l : mine) file += l + "\r\n";
  { std::ofstream(r.home / "station" / "BAKS" / "BACKUP.BK", std::ios::binary) << file; }

  // Started with /B, and quit again: the same file comes back, the object kept only.
  ASSERT_EQ(r.zorv("QQ{Enter}{Enter}", "/b " + kClock + port), 0) << r.file("../out.txt");
  std::vector<std::string> want = mine;
  want[6][19] = '*';
  EXPECT_EQ(lines(r.file("BAKS/BACKUP.BK")), want);

  // FILE Save under the time-stamped name; Q then N(ONE) leaves BACKUP.BK as it was.
  const std::string before = r.file("BAKS/BACKUP.BK");
  ASSERT_EQ(r.zorv("FS{Enter}QQ{Enter}N{Enter}", "/b " + kClock + port), 0) << r.file("../out.txt");
  EXPECT_EQ(r.file("BAKS/BACKUP.BK"), before);
  EXPECT_EQ(r.file("BAKS/BK121200.BK"), before);
}

}  // namespace
