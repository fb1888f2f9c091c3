#include "station/files/shared_data_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "files_station.hpp"
#include "station/files/backup_file.hpp"

namespace zorv {
namespace {

namespace fs = std::filesystem;
using testing::FilesStation;
using testing::handoffs;

TEST(SharedDataFile, WrittenByTheMasterEveryPeriod) {
  struct Case {
    const char* name;
    std::string path;
    float role;
    float last;  // shared-file time before the tick
    bool due;    // the time moves on
    bool written;
  } cases[] = {
      {"master, period passed", "\\NET\\", 1, 43000 - 61, true, true},
      {"master, period not passed", "\\NET\\", 1, 43000 - 60, false, false},
      {"master, past midnight", "\\NET\\", 1, 86390, true, true},
      {"slave: due, not written", "\\NET\\", -1, 0, true, false},
      {"stand-alone: due, not written", "\\NET\\", 0, 0, true, false},
      {"no path: nothing", "", 1, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FilesStation s;  // the clock stands at 12:00:00, 43200 seconds
    s.platform->clock().advance(-200);
    s.fill();
    s.z.settings.BackupPath = c.path;
    s.z.settings.BackupPeriod = 60;
    s.z.settings.NetRole = c.role;
    s.z.backup.shared_file_time = c.last;
    shared_data_file_tick(s.z);
    EXPECT_EQ(s.z.backup.shared_file_time, c.due ? 43000 : c.last);
    EXPECT_EQ(fs::exists(s.dir / "NET" / "ZORV.DAT"), c.written);
    if (c.written) {
      std::vector<std::string> calls = {"history", "log"};
      EXPECT_EQ(handoffs().calls, calls) << "a DAT file brings no history or log of its own";
    }
  }
}

TEST(SharedDataFile, TheWholeFileAppearsUnderItsNameAndNothingElse) {
  FilesStation s;
  s.fill();
  s.z.settings.BackupPath = "\\NET\\";
  save_backup(s.z, "BAKS\\SAME.BK");
  write_shared_data_file(s.z);
  EXPECT_EQ(s.file("NET/ZORV.DAT"), s.file("BAKS/SAME.BK"));
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(s.dir / "NET")) {
    names.push_back(e.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"ZORV.DAT"}) << "no temporary file is left";
  // A later write replaces it whole.
  s.t().PositCount = 1;
  write_shared_data_file(s.z);
  EXPECT_EQ(s.lines("NET/ZORV.DAT")[11].substr(0, 2), "a,");
}

}  // namespace
}  // namespace zorv
