// Damaged backup files: whatever a file holds, the station loads what it can, the tables stay
// within their bounds, and what was loaded saves and loads again unchanged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "files_station.hpp"
#include "station/files/backup_file.hpp"

namespace zorv {
namespace {

namespace fs = std::filesystem;
using testing::FilesStation;

// Binary, so that line ends and control characters reach the station exactly as they are on disk.
std::string fixture(const std::string& name) {
  std::ifstream f(std::string(ZORV_TEST_DATA) + "/backup/" + name, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The bounds every table keeps, whatever was read; the own entries are never touched.
void expect_within_bounds(const FilesStation& s, const text::Rec80& own_status,
                          const text::Rec80& own_station) {
  const StationTables& t = s.z.tables;
  EXPECT_GE(t.StatusCount, 0);
  EXPECT_LE(t.StatusCount, kMaxEntries);
  EXPECT_GE(t.PositCount, 0);
  EXPECT_LE(t.PositCount, kMaxEntries);
  EXPECT_GE(t.TrafficCount, 0);
  EXPECT_LE(t.TrafficCount, kMaxEntries);
  EXPECT_GE(t.HourSlots, 0);
  // Loaded slots are numbered from 1, as HourCounts[1] for the first one shows, so the highest
  // allowed is one below kHourSlotCount.
  EXPECT_LE(t.HourSlots, kHourSlotCount - 1);
  EXPECT_GE(t.MessagePairRow, 0);
  EXPECT_LE(t.MessagePairRow, 23);
  EXPECT_GE(s.z.messages.OutgoingCount, 0);
  EXPECT_LE(s.z.messages.OutgoingCount, kMaxOutgoing);
  EXPECT_GE(s.z.messages.IncomingCount, 0);
  EXPECT_LE(s.z.messages.IncomingCount, kMaxIncoming);
  EXPECT_GT(s.z.settings.ViewRange, 0);
  EXPECT_LE(std::abs(s.z.settings.ViewLat), 90);
  // Entry 0 of both tables belongs to the station itself; loaded lines go in from entry 1.
  EXPECT_EQ(t.Statuses[0], own_status);
  EXPECT_EQ(t.Stations[0], own_station);
}

// Saves what the station holds, loads that into a fresh station and saves again: both files
// must be the same.
void expect_saves_and_loads_unchanged(FilesStation& s) {
  save_backup(s.z, "BAKS\\ONCE.BK");
  FilesStation again;
  // Each FilesStation has a directory of its own, so the file must be copied over before the
  // second station can read it.
  fs::copy_file(s.dir / "BAKS" / "ONCE.BK", again.dir / "BAKS" / "ONCE.BK");
  read_backup(again.z, "BAKS\\ONCE.BK", ReloadMode::Load);
  save_backup(again.z, "BAKS\\TWICE.BK");
  // Comparing the files byte by byte covers whatever a backup holds, without naming each table.
  // Anything the reader drops or alters from the first file shows up as a difference in the
  // second.
  EXPECT_EQ(again.file("BAKS/TWICE.BK"), s.file("BAKS/ONCE.BK"));
}

TEST(BackupDamage, ATruncatedFileLoadsUpToWhereItEnds) {
  FilesStation s;
  s.write_file("BAKS/T.BK", fixture("truncated.bk"));
  read_backup(s.z, "BAKS\\T.BK", ReloadMode::Load);
  const StationTables& t = s.t();
  EXPECT_EQ(s.z.settings.ViewRange, 32);
  ASSERT_EQ(t.StatusCount, 3) << "another station's file: its own line is entry 1";
  EXPECT_EQ(t.Statuses[3].trimmed(), "K3XYZ     121112 >Stat");
  ASSERT_EQ(t.PositCount, 2);
  EXPECT_EQ(t.Stations[2].trimmed(), "K3XYZ     121200 @121200z3901.50N/077")
      << "the last line without its end is still a line";
  // These stay at zero because the file breaks off within the position lines.
  EXPECT_EQ(t.TrafficCount, 0);
  EXPECT_EQ(t.HourSlots, 0);
  EXPECT_EQ(t.MessagePairRow, 0);
  expect_saves_and_loads_unchanged(s);
}

TEST(BackupDamage, GarbageLinesAreSkippedOrTakenAsTheyStand) {
  FilesStation s;
  // Noted before the load, so that the test compares with whatever view a fresh station starts
  // with.
  const float lat = s.z.settings.ViewLat, range = s.z.settings.ViewRange;
  s.write_file("BAKS/G.BK", fixture("garbage.bk"));
  read_backup(s.z, "BAKS\\G.BK", ReloadMode::Load);
  const StationTables& t = s.t();
  EXPECT_EQ(s.z.settings.ViewLat, lat) << "neither view line makes a view";
  EXPECT_EQ(s.z.settings.ViewRange, range);
  EXPECT_EQ(t.StatusCount, 1);
  // A blank line still takes up an entry, here and among the positions below, so the entries after
  // it keep their numbers.
  EXPECT_TRUE(t.Statuses[1].blank());
  ASSERT_EQ(t.PositCount, 3);
  EXPECT_EQ(t.Stations[1].col(1, 5), "W1AAA");
  EXPECT_TRUE(t.Stations[2].blank());
  EXPECT_EQ(t.Stations[3].trimmed(), "W2BBB     121200 @ok");
  EXPECT_EQ(t.TrafficCount, 1);
  EXPECT_EQ(t.Traffic[1].trimmed(), ",,,");
  EXPECT_EQ(t.MessagePairRow, 1);
  EXPECT_EQ(s.z.messages.OutgoingCount, 0) << "not the station's own file";
  EXPECT_EQ(t.HourSlots, 1);
  EXPECT_EQ(t.HourCounts[1][0], -32768) << "a count is held in 16 bits";
  expect_saves_and_loads_unchanged(s);
}

TEST(BackupDamage, OverlongLinesAreCutAndTheRestSkipped) {
  FilesStation s;
  // Far longer than the 80 columns of a record. Of the first line, "W1LONG " and 73 of the A's
  // remain.
  std::string longest(100000, 'A');
  s.write_file("BAKS/L.BK", "p,W1LONG " + longest + "\r\nl," + longest + "\r\np,W2NEXT\r\n");
  read_backup(s.z, "BAKS\\L.BK", ReloadMode::Load);
  ASSERT_EQ(s.t().PositCount, 2);
  EXPECT_EQ(s.t().Stations[1].str(), text::left("W1LONG " + longest, 80));
  // Entry 2 must be the next real line: the reader has to skip the cut-off rest up to the line
  // end, or W2NEXT would be lost or pushed further down.
  EXPECT_EQ(s.t().Stations[2].trimmed(), "W2NEXT");
  EXPECT_EQ(s.t().StatusCount, 1);
  expect_saves_and_loads_unchanged(s);
}

// Random bytes, and random lines made of the file's own pieces, loaded into empty and into
// filled stations.
TEST(BackupDamage, RandomFilesNeverBreakTheTables) {
  // A fixed seed, so a failing round comes up again on the next run. All rounds draw from this one
  // generator, so an added or removed draw changes the files of the rounds after it.
  std::mt19937 rng(7);
  // Line tags with and without content, numbers at or past the limits (-70000 does not fit 16
  // bits, 1e40 does not fit a float), every kind of line end, Ctrl-Z and a zero byte.
  const char* pieces[] = {"c,",   "l,",        "p,",
                          "a,",   "r,",        "s,",
                          "t,",   "h,",        "h,TIME      ,",
                          " 12 ", " 999 ",     "-70000",
                          "1e40", "&H7FFF",    ",",
                          " ",    "\r\n",      "\n",
                          "\r",   "N0CALL   ", "W1ABC     121200 +121200z",
                          "\x1a", "\0"};
  auto random_file = [&](int round) {
    std::string f;
    const int length = std::uniform_int_distribution<int>(0, 4000)(rng);
    while (static_cast<int>(f.size()) < length) {
      // Even rounds write plain random bytes. Odd rounds string pieces together, which gets past
      // the line tags far more often and so reaches the code behind them.
      if (round % 2 == 0) {
        f += static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng));
      } else {
        const char* p = pieces[rng() % std::size(pieces)];
        // The piece "\0" looks like an empty string through a char pointer. Without this case it
        // would add nothing, and the zero byte would never get into the file.
        f += *p ? std::string(p) : std::string(1, '\0');
        if (rng() % 3 == 0) f += std::to_string(rng() % 2000);
      }
    }
    return f;
  };
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    FilesStation s;
    if (round % 3 == 0) s.fill();
    // Copies, taken after fill() and before the load, so they hold what entry 0 must still be
    // afterwards.
    const text::Rec80 own_status = s.t().Statuses[0], own_station = s.t().Stations[0];
    s.write_file("BAKS/FUZZ.BK", random_file(round));
    // Rounds 0 and 1 of each four load, 2 and 3 append, so both modes meet both kinds of file.
    // With every third station filled, all combinations come up within twelve rounds.
    const ReloadMode mode = round % 4 < 2 ? ReloadMode::Load : ReloadMode::Append;
    read_backup(s.z, "BAKS\\FUZZ.BK", mode);
    expect_within_bounds(s, own_status, own_station);
    // Left out after Append, as the helper itself reads back with Load.
    if (mode == ReloadMode::Load) expect_saves_and_loads_unchanged(s);
    // Stops at the first bad round, whose number SCOPED_TRACE has put into the message.
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace zorv
