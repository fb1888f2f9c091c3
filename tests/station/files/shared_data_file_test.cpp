/*
 * Checks the data file that the station puts under its backup path for others to read: where it
 * lands, that its bytes equal a backup of the same state, and that a second write replaces the
 * first. Each test fills a fresh station and then reads the files back from its directory.
 */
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

TEST(SharedDataFile, WrittenUnderTheBackupPathWithoutHistoryOrLogOfItsOwn) {
  FilesStation s;
  s.fill();
  s.z.settings.BackupPath = "\\NET\\";
  write_shared_data_file(s.z);
  EXPECT_TRUE(fs::exists(s.dir / "NET" / "ZORV.DAT"));
  std::vector<std::string> calls = {"history", "log"};
  EXPECT_EQ(handoffs().calls, calls) << "a DAT file brings no history or log of its own";
}

TEST(SharedDataFile, TheWholeFileAppearsUnderItsNameAndNothingElse) {
  FilesStation s;
  s.fill();
  s.z.settings.BackupPath = "\\NET\\";
  save_backup(s.z, "BAKS\\SAME.BK");
  write_shared_data_file(s.z);
  // The two files can be compared byte for byte because nothing changes in the station between the
  // two saves.
  EXPECT_EQ(s.file("NET/ZORV.DAT"), s.file("BAKS/SAME.BK"));
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(s.dir / "NET")) {
    names.push_back(e.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"ZORV.DAT"}) << "no temporary file is left";
  // A later write replaces it whole.
  s.t().PositCount = 1;
  write_shared_data_file(s.z);
  // Index 11 is the twelfth line, so the check depends on how many lines come before it.
  EXPECT_EQ(s.lines("NET/ZORV.DAT")[11].substr(0, 2), "a,");
}

}  // namespace
}  // namespace zorv
