/*
 * Checks a backup's whole path: the lines a station's tables turn into, the file they are saved
 * to, the dialogue that names it, and the reload that fills the tables again. Expected texts and
 * counts mostly rest on FilesStation::fill(), so a change to its data changes the numbers here.
 * Files pass between two stations by a copy on disk, because each station works in a directory of
 * its own. What the code under test hands on to the history, the log or the display is read from
 * handoffs().
 */
#include "station/files/backup_file.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "files_station.hpp"

namespace zorv {
namespace {

namespace fs = std::filesystem;
using testing::FilesStation;
using testing::handoffs;
using testing::record;

std::vector<std::string> lines_of(const Zorv& z) {
  std::vector<std::string> out;
  backup_lines(z, [&](std::string_view l) { out.emplace_back(l); });
  return out;
}

// The tags of the lines, one letter each, with runs shown once: "clstpa" and so on.
std::string tag_runs(const std::vector<std::string>& lines) {
  std::string runs;
  for (const std::string& l : lines) {
    if (runs.empty() || runs.back() != l[0]) runs += l[0];
  }
  return runs;
}

TEST(BackupLines, TagOrderAndTheirForms) {
  FilesStation s;
  s.fill();
  std::vector<std::string> l = lines_of(s.z);
  EXPECT_EQ(tag_runs(l), "clstparh");
  ASSERT_EQ(l.size(), 1u + 4 + 2 + 2 + 3 + 2 + 23 + 4);
  EXPECT_EQ(l[0], "c, 38.95 , 76.5 , 64 ");
  EXPECT_EQ(l[1], "l," + s.t().Statuses[0].trimmed()) << "the own status comes first";
  EXPECT_EQ(l[2], "l,W3ABC-9   121111 >Status 1") << "records lose their trailing blanks";
  EXPECT_EQ(l[5], "s,To K3XYZ    :See you at the meeting{1");
  EXPECT_EQ(l[8], "t,W3ABC-9  :Where are you?{3");
  EXPECT_EQ(l[11], "p," + s.t().Stations[3].trimmed());
  EXPECT_EQ(l[13], "a,K3XYZ     121112 :N0CALL   :Hello{1");
  // fill() leaves MessagePairRow at 5, so row 6 is the oldest: rows 6 to 23 stand at indexes 14 to
  // 31, then rows 1 to 5 at 32 to 36.
  EXPECT_EQ(l[14], "r,ROW 6") << "the buffer starts after the row written last";
  EXPECT_EQ(l[31], "r,ROW 23");
  EXPECT_EQ(l[32], "r,ROW 1");
  EXPECT_EQ(l[36], "r,ROW 5");
  EXPECT_EQ(l[37], "h,TIME      , 13  14  15 , 999");
  EXPECT_EQ(l[38], "h,W3ABC-9   , 11  12  13 , 999");
  EXPECT_EQ(l[40], "h,OBJ1      , 31  32  33 , 999");
}

// A station with empty tables still writes its view, own status, buffer rows and the TIME row.
// Numbers take the form of a BASIC PRINT: a blank or a minus in front, a blank behind and no zero
// before the point, so 0.125 becomes " .125 ".
TEST(BackupLines, NumbersInPrintFormAndAnEmptyStation) {
  FilesStation s;
  s.z.settings.ViewLat = -33.875f, s.z.settings.ViewLon = -151.2f, s.z.settings.ViewRange = 0.125f;
  std::vector<std::string> l = lines_of(s.z);
  EXPECT_EQ(tag_runs(l), "clrh");
  EXPECT_EQ(l[0], "c,-33.875 ,-151.2 , .125 ");
  EXPECT_EQ(l.back(), "h,TIME      ,, 999") << "no hour slots in use";
}

// Saves the filled station and loads the file into a fresh one with the same own call.
struct RoundTrip {
  FilesStation saved, loaded;
  RoundTrip() {
    saved.fill();
    save_backup(saved.z, "BAKS\\RT.BK");
    fs::copy_file(saved.dir / "BAKS" / "RT.BK", loaded.dir / "BAKS" / "RT.BK");
    read_backup(loaded.z, "BAKS\\RT.BK", ReloadMode::Load);
  }
};

TEST(BackupRoundTrip, EveryTableComesBack) {
  RoundTrip r;
  const StationTables &a = r.saved.t(), &b = r.loaded.t();
  EXPECT_EQ(r.loaded.z.settings.ViewLat, 38.95f);
  EXPECT_EQ(r.loaded.z.settings.ViewLon, 76.5f);
  EXPECT_EQ(r.loaded.z.settings.ViewRange, 64);
  ASSERT_EQ(b.StatusCount, 3) << "the own status line of the own file is not an entry";
  ASSERT_EQ(b.PositCount, 3);
  ASSERT_EQ(b.TrafficCount, 2);
  ASSERT_EQ(b.HourSlots, 3);
  // Entry 0 is compared too: Statuses[0] is the own status, equal because both stations have the
  // same call, and HourCounts[slot][0] holds the hours 13, 14 and 15.
  for (int i = 0; i <= 3; ++i) {
    EXPECT_EQ(b.Statuses[i], a.Statuses[i]) << i;
    for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(b.HourCounts[slot][i], a.HourCounts[slot][i]);
  }
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(b.Stations[i], a.Stations[i]) << i;
    EXPECT_EQ(b.Traffic[i], a.Traffic[i]) << i;
  }
  text::Rec80 object = a.Stations[3];
  // Column 18 comes after the call, the time and the blanks behind them. The object's '+' from
  // fill() is a '*' there after the reload.
  object.set(18, '*');
  EXPECT_EQ(b.Stations[3], object) << "an own object being sent comes back kept only";
  // The reload fills the rows from 1 up, so the last one written is 23 and not the saved 5. Saved
  // ROW 6 now stands in row 1, which is why the rings are compared and not the rows.
  EXPECT_EQ(b.MessagePairRow, 23);
  EXPECT_EQ(r.loaded.buffer_ring(), r.saved.buffer_ring()) << "oldest to newest as before";
  const MessageQueues &ma = r.saved.z.messages, &mb = r.loaded.z.messages;
  ASSERT_EQ(mb.OutgoingCount, 2);
  ASSERT_EQ(mb.IncomingCount, 2);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(mb.Outgoing[i], ma.Outgoing[i]);
    EXPECT_EQ(mb.Incoming[i], ma.Incoming[i]);
  }
}

// The new row numbers do not show in the file, because its buffer lines start at the oldest row
// both times. The object's mark is the one difference, so the expected lines are changed first.
TEST(BackupRoundTrip, SavingTheLoadedStationWritesTheSameFile) {
  RoundTrip r;
  save_backup(r.loaded.z, "BAKS\\AGAIN.BK");
  std::vector<std::string> first = r.saved.lines("BAKS/RT.BK");
  for (std::string& l : first) {
    if (l.starts_with("p,OBJ1")) l[2 + 17] = '*';  // "p," and column 18
  }
  EXPECT_EQ(r.loaded.lines("BAKS/AGAIN.BK"), first);
}

TEST(BackupSave, FileEndsInCrLfTheNoticeCueAndTheFrame) {
  FilesStation s;
  s.fill();
  save_backup(s.z, "BAKS\\X.BK");
  std::string bytes = s.file("BAKS/X.BK");
  ASSERT_FALSE(bytes.empty());
  EXPECT_TRUE(bytes.ends_with(", 999\r\n"));
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'),
            std::count(bytes.begin(), bytes.end(), '\r'));
  EXPECT_EQ(text::trim(s.row(s.bottom() - 2)), "SAVING BAKS\\X.BK");
  EXPECT_EQ(s.screen().point(0, 0), 14) << "the top frame line";
  EXPECT_EQ(s.screen().point(639, 13), 14);
  // History, log, and nothing else: no NMEA log is open.
  std::vector<std::string> want = {"history", "log save-all"};
  EXPECT_EQ(handoffs().calls, want);
  EXPECT_FALSE(s.z.backup.save_all) << "only while the history and log are written";
}

// The log gets the save-all flag unless the name ends in BACKUP.BK or DAT, in capitals or not.
// BACKUP2.BK shows that the whole ending has to match.
TEST(BackupSave, TheSaveAllFlagFollowsTheName) {
  struct Case {
    const char* name;
    const char* log;
  } cases[] = {{"BAKS\\BACKUP.BK", "log"},
               {"BAKS\\backup.bk", "log"},
               {"NET\\ZORV.DAT", "log"},
               {"BAKS\\MY.DAT", "log"},
               {"BAKS\\BK121200.BK", "log save-all"},
               {"BAKS\\BACKUP2.BK", "log save-all"}};
  for (const Case& c : cases) {
    FilesStation s;
    s.z.gps.nmea_log_open = true;
    save_backup(s.z, c.name);
    std::vector<std::string> want = {"history", c.log, "close nmea"};
    EXPECT_EQ(handoffs().calls, want) << c.name;
  }
}

TEST(BackupSave, AMissingDirectoryStopsWithTheMessageAndWritesNothing) {
  FilesStation s;
  s.fill();
  fs::remove(s.dir / "BAKS");
  save_backup(s.z, "BAKS\\X.BK");
  EXPECT_EQ(s.z.errors.error_state, 76);
  // From column 52 there is room for 29 characters, exactly this much of the message; the rest
  // runs on into the next row.
  EXPECT_EQ(s.row(1).substr(51), "ERROR! Check your ZORV SUBDIR") << "and on, past the row";
  EXPECT_TRUE(handoffs().calls.empty()) << "no history and no log";
  EXPECT_EQ(std::distance(fs::directory_iterator(s.dir), fs::directory_iterator()), 2)
      << "only SYSTEM and NET";
}

// A save that fails on the way (here the file size limit is reached) leaves the earlier file.
TEST(BackupSave, AnInterruptedSaveKeepsThePreviousFile) {
  FilesStation s;
  // This save is made before fill(), so its bytes differ from those of the second save and a
  // replaced file would show.
  save_backup(s.z, "BAKS\\X.BK");
  const std::string before = s.file("BAKS/X.BK");
  ASSERT_FALSE(before.empty());
  s.fill();
  for (int i = 4; i <= 90; ++i) {
    s.t().Stations[i] = testing::report("ST" + std::to_string(i), "3900.00N", "07700.00W");
  }
  s.t().PositCount = 90;
  s.type("{Enter}");  // the operator's answer to the error report
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  // Going over the file size limit raises SIGXFSZ, which ends the process by default. With the
  // signal ignored the write returns an error instead, and the save has to report that error.
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // The soft limit alone is lowered, since a process without privileges cannot raise its hard
  // limit again and the restore below would fail.
  small.rlim_cur = 2000;
  setrlimit(RLIMIT_FSIZE, &small);
  bool resumed = false;
  try {
    save_backup(s.z, "BAKS\\X.BK");
  } catch (const ResumeMainLoop&) {
    // The error report ends in this exception. It is caught so that the limit and the signal
    // handler, which hold for the whole test process, are put back before the checks.
    resumed = true;
  }
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_TRUE(resumed) << "the failing write is reported";
  EXPECT_EQ(s.file("BAKS/X.BK"), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(s.dir / "BAKS"), fs::directory_iterator()), 1)
      << "no temporary file is left";
}

// The answer is put in capitals and completed to a name in BAKS, with .BK if it has no ending. A
// leading backslash starts from the station's directory instead. An empty answer takes the offered
// name, and n or None means no file.
TEST(SaveDialogue, NamesFromTheAnswer) {
  struct Case {
    const char* keys;
    const char* file;  // "" when nothing is to be written
  } cases[] = {
      {"{Enter}", "BAKS/BK121200.BK"},
      {"mine{Enter}", "BAKS/MINE.BK"},
      {"\\top{Enter}", "TOP.BK"},
      {"\\net\\a.dat{Enter}", "NET/A.DAT"},
      {"n{Enter}", ""},
      {"None{Enter}", ""},
      {"net\\a.dat{Enter}", ""},  // BAKS\NET\A.DAT: no such directory
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    FilesStation s;
    s.type(s.screen_dump() + c.keys);
    file_save_command(s.z);
    EXPECT_NE(s.dumped().find(" Enter (N)ONE or filename if other than (BK121200.BK)? _"),
              std::string::npos);
    if (*c.file) {
      EXPECT_FALSE(s.file(c.file).empty());
      EXPECT_TRUE(handoffs().called("history"));
    } else {
      // The last case ends here too: its save fails for want of BAKS\NET and must leave out the
      // history and the log as well.
      EXPECT_EQ(std::distance(fs::directory_iterator(s.dir / "BAKS"), fs::directory_iterator()), 0);
      EXPECT_FALSE(fs::exists(s.dir / "NONE.BK"));
      EXPECT_TRUE(handoffs().calls.empty()) << "no history and no log either";
    }
  }
}

// Files of another station (its own status line first) and of this one, loaded and appended.
struct ReloadCase {
  const char* name;
  // False puts another call into the file's first status line, by which the reload tells whose
  // file it is.
  bool own_file;
  bool tables_filled;  // the station has heard stations already
  ReloadMode mode;
  // Counts after the reload. With two old entries, appending the own file gives 2 + 3 = 5 status
  // entries; another station's file brings its own status as well, 2 + 1 + 3 = 6.
  int status_count, posit_count, outgoing;
  const char* status1;  // the call of status entry 1 afterwards
};

// Messages are taken from an own file on a Load, or on an Append to empty tables. In the other
// cases none comes in: the filled station keeps its one message and the empty one stays at 0.
TEST(BackupReload, OwnFilesForeignFilesLoadAndAppend) {
  const ReloadCase cases[] = {
      {"own file, Load", true, false, ReloadMode::Load, 3, 3, 2, "W3ABC-9"},
      {"own file, Load over filled tables", true, true, ReloadMode::Load, 3, 3, 2, "W3ABC-9"},
      {"own file, Append", true, true, ReloadMode::Append, 5, 5, 1, "OLD1"},
      {"own file, Append to empty tables", true, false, ReloadMode::Append, 3, 3, 2, "W3ABC-9"},
      {"other station, Load", false, false, ReloadMode::Load, 4, 3, 0, "K9OTH"},
      {"other station, Append", false, true, ReloadMode::Append, 6, 5, 1, "OLD1"},
  };
  for (const ReloadCase& c : cases) {
    SCOPED_TRACE(c.name);
    FilesStation from;
    from.fill();
    if (!c.own_file) from.t().Statuses[0] = record("K9OTH", "121000", ">Other station");
    save_backup(from.z, "BAKS\\IN.BK");
    FilesStation s;
    fs::copy_file(from.dir / "BAKS" / "IN.BK", s.dir / "BAKS" / "IN.BK");
    if (c.tables_filled) {
      for (int i = 1; i <= 2; ++i) {
        std::string call = "OLD" + std::to_string(i);
        s.t().Statuses[i] = record(call, "120000", ">old");
        s.t().Stations[i] = testing::report(call, "3800.00N", "07600.00W");
      }
      s.t().StatusCount = s.t().PositCount = 2;
      s.z.messages.OutgoingCount = 1;
      s.z.messages.Outgoing[1] = "To OLD1     :kept{1";
    }
    read_backup(s.z, "BAKS\\IN.BK", c.mode);
    EXPECT_EQ(s.t().StatusCount, c.status_count);
    EXPECT_EQ(s.t().PositCount, c.posit_count);
    EXPECT_EQ(s.z.messages.OutgoingCount, c.outgoing);
    EXPECT_EQ(s.t().Statuses[1].col(1, 9), text::pad(c.status1, 9));
    EXPECT_EQ(s.t().Statuses[0].col(1, 6), "N0CALL") << "the own entries never change";
    if (c.status_count == 4) {
      EXPECT_EQ(s.t().Statuses[1].trimmed(), "K9OTH     121000 >Other station");
    }
  }
}

TEST(BackupReload, AppendKeepsTheBufferTheHoursAndTheTrafficAlreadyThere) {
  FilesStation from;
  from.fill();
  save_backup(from.z, "BAKS\\IN.BK");
  FilesStation s;
  s.fill();
  s.t().MessagePairs[3] = "MINE";
  s.t().HourSlots = 2;
  // Sixty entries are more than the 48 a Load stops at. An Append must not fall back to that cap:
  // the file's traffic ends up in the one entry 61, which is left holding the second of its two
  // lines.
  s.t().TrafficCount = 60;
  for (int i = 1; i <= 60; ++i) s.t().Traffic[i] = "T" + std::to_string(i);
  fs::copy_file(from.dir / "BAKS" / "IN.BK", s.dir / "BAKS" / "IN.BK");
  read_backup(s.z, "BAKS\\IN.BK", ReloadMode::Append);
  EXPECT_EQ(s.t().MessagePairs[3].trimmed(), "MINE");
  EXPECT_EQ(s.t().MessagePairRow, 5);
  EXPECT_EQ(s.t().HourSlots, 2);
  EXPECT_EQ(s.t().StatusCount, 6);
  for (int i = 1; i <= 60; ++i) EXPECT_EQ(s.t().Traffic[i].trimmed(), "T" + std::to_string(i));
  EXPECT_EQ(s.t().TrafficCount, 61) << "no line of the list is overwritten";
  EXPECT_EQ(s.t().Traffic[61], from.t().Traffic[2]);
  EXPECT_FALSE(handoffs().called("clear dx"));
}

// A file of one kind of line, repeated: the caps and the entry that the surplus overwrites.
struct CapCase {
  char tag;
  int lines, kept;
};

// Lines past a cap are written over the last entry and not dropped. With 100 l lines and a cap of
// 94, entry 93 holds X93 and entry 94 ends up with X100. Buffer rows do not wrap either: of 30
// lines, row 23 holds the last.
TEST(BackupReload, TablesStopAtTheirCapsAndTheLastEntryTakesTheSurplus) {
  const CapCase cases[] = {{'l', 100, 94}, {'p', 100, 94}, {'a', 60, 48},
                           {'r', 30, 23},  {'s', 12, 8},   {'t', 30, 22}};
  for (const CapCase& c : cases) {
    SCOPED_TRACE(std::string(1, c.tag));
    FilesStation s;
    // s and t lines are taken from the own file only: its first status line says so.
    std::string file = "l," + s.t().Statuses[0].trimmed() + "\r\n";
    for (int n = 1; n <= c.lines; ++n) {
      file += std::string(1, c.tag) + ",X" + std::to_string(n) + " line\r\n";
    }
    s.write_file("BAKS/CAPS.BK", file);
    read_backup(s.z, "BAKS\\CAPS.BK", ReloadMode::Load);
    const StationTables& t = s.t();
    const MessageQueues& m = s.z.messages;
    int count = c.tag == 'l'   ? t.StatusCount
                : c.tag == 'p' ? t.PositCount
                : c.tag == 'a' ? t.TrafficCount
                : c.tag == 'r' ? t.MessagePairRow
                : c.tag == 's' ? m.OutgoingCount
                               : m.IncomingCount;
    const text::Rec80& last = c.tag == 'l'   ? t.Statuses[c.kept]
                              : c.tag == 'p' ? t.Stations[c.kept]
                              : c.tag == 'a' ? t.Traffic[c.kept]
                              : c.tag == 'r' ? t.MessagePairs[c.kept]
                              : c.tag == 's' ? m.Outgoing[c.kept]
                                             : m.Incoming[c.kept];
    const text::Rec80& before = c.tag == 'l'   ? t.Statuses[c.kept - 1]
                                : c.tag == 'p' ? t.Stations[c.kept - 1]
                                : c.tag == 'a' ? t.Traffic[c.kept - 1]
                                : c.tag == 'r' ? t.MessagePairs[c.kept - 1]
                                : c.tag == 's' ? m.Outgoing[c.kept - 1]
                                               : m.Incoming[c.kept - 1];
    EXPECT_EQ(count, c.kept);
    EXPECT_EQ(last.trimmed(), "X" + std::to_string(c.lines) + " line");
    EXPECT_EQ(before.trimmed(), "X" + std::to_string(c.kept - 1) + " line");
  }
}

// The numbers of a row are parted by blanks or commas, and empty places between commas are
// skipped. 999 ends the row, and so does 2000. The comma inside C,C belongs to the name field and
// does not start the numbers.
TEST(BackupReload, HourLines) {
  FilesStation s;
  std::string own = "l," + s.t().Statuses[0].trimmed() + "\r\n";
  std::string numbers30;
  for (int n = 1; n <= 30; ++n) numbers30 += " " + std::to_string(n) + " ";
  s.write_file("BAKS/H.BK", own +
                                "l,AAA       120000 >a\r\n"
                                "l,BBB       120000 >b\r\n"
                                "l,C,C       120000 >c\r\n"
                                "h,TIME      ," +
                                numbers30 +
                                ", 999\r\n"
                                "h,AAA       , 5  6 , 999  7 \r\n"  // the numbers end at 999
                                "h,BBB       , 8 ,9,, 10  2000  11\r\n"
                                "h,C,C       , 3  4 , 999\r\n"  // a comma in the name field
                                "h,DDD       , 44 , 999\r\n");  // beyond the status entries
  // No line of the file holds 77, so it tells an entry left alone from one that was cleared or
  // written.
  s.t().HourCounts[1][4] = 77;
  read_backup(s.z, "BAKS\\H.BK", ReloadMode::Load);
  const StationTables& t = s.t();
  // Of the 30 numbers in the TIME row 24 go into the table, but the count is cut to 22, so two
  // slots hold values beyond those in use.
  EXPECT_EQ(t.HourSlots, 22) << "at most 22 slots in use after a reload";
  for (int slot = 1; slot <= 24; ++slot) EXPECT_EQ(t.HourCounts[slot][0], slot) << "24 read";
  EXPECT_EQ(t.HourCounts[25][0], 0);
  EXPECT_EQ(t.HourCounts[1][1], 5);
  EXPECT_EQ(t.HourCounts[2][1], 6);
  EXPECT_EQ(t.HourCounts[3][1], 0);
  EXPECT_EQ(t.HourCounts[1][2], 8);
  EXPECT_EQ(t.HourCounts[2][2], 9);
  EXPECT_EQ(t.HourCounts[3][2], 10);
  EXPECT_EQ(t.HourCounts[4][2], 0) << "2000 ends the row";
  EXPECT_EQ(t.HourCounts[1][3], 3);
  EXPECT_EQ(t.HourCounts[2][3], 4);
  EXPECT_EQ(t.HourCounts[1][4], 77) << "the row past the status entries is not taken";
}

TEST(BackupReload, AnotherStationsHourRowsFollowItsEntries) {
  FilesStation from;
  from.fill();
  from.t().Statuses[0] = record("K9OTH", "121000", ">Other station");
  save_backup(from.z, "BAKS\\IN.BK");
  FilesStation s;
  fs::copy_file(from.dir / "BAKS" / "IN.BK", s.dir / "BAKS" / "IN.BK");
  read_backup(s.z, "BAKS\\IN.BK", ReloadMode::Load);
  ASSERT_EQ(s.t().StatusCount, 4);
  for (int slot = 1; slot <= 3; ++slot) {
    EXPECT_EQ(s.t().HourCounts[slot][1], 0) << "the other station's own entry has no counts";
    for (int i = 1; i <= 3; ++i) {
      // The other station's own status takes entry 1, so the rows move up by one with their
      // entries: the 12 that W3ABC-9 has in slot 2 goes from index 1 to index 2.
      EXPECT_EQ(s.t().HourCounts[slot][i + 1], from.t().HourCounts[slot][i]) << slot << " " << i;
    }
  }
}

// A line is taken when a known lower-case tag stands before a comma. The three c lines fail in
// turn by having two numbers, by being all zero, and by a first number of 100, more than a
// latitude can be.
TEST(BackupReload, UnknownTagsAndLinesWithoutACommaAreSkipped) {
  FilesStation s;
  s.write_file("BAKS/U.BK",
               "x,whatever\r\np\r\nP,UPPER CASE\r\n\r\n  p ,W1AAA     121200 @\r\nnothing here\r\n"
               "p,W2BBB     121200 @\r\nc, 1 , 2\r\nc,0,0,0\r\nc, 100 , 2 , 3 \r\n");
  float lat = s.z.settings.ViewLat, lon = s.z.settings.ViewLon, range = s.z.settings.ViewRange;
  read_backup(s.z, "BAKS\\U.BK", ReloadMode::Load);
  ASSERT_EQ(s.t().PositCount, 2);
  EXPECT_EQ(s.t().Stations[1].col(1, 5), "W1AAA") << "blanks round a tag do not matter";
  EXPECT_EQ(s.t().Stations[2].col(1, 5), "W2BBB");
  EXPECT_EQ(s.z.settings.ViewLat, lat) << "no view line made a view";
  EXPECT_EQ(s.z.settings.ViewLon, lon);
  EXPECT_EQ(s.z.settings.ViewRange, range);
}

// Reloading BAKS\BACKUP.BK leaves the fade filter on, and the other names turn it off before
// anything else. BackupPath decides between the closing calls "latest" and "maps", while the
// clearing of the map page depends on two_pages.
TEST(BackupReload, WhatIsShownAfterwardsAndTheFadeFilter) {
  struct Case {
    const char* name;
    std::string path;
    bool two_pages;
    std::vector<std::string> calls;
    Flag fade;
  } cases[] = {
      {"BAKS\\BACKUP.BK", "", false, {"clear dx", "latest"}, kOn},
      {"BAKS\\OTHER.BK", "", false, {"fade off", "clear dx", "latest"}, kOff},
      {"BAKS\\BACKUP.BK", "NET\\", true, {"clear dx", "maps"}, kOn},
      {"NET\\ZORV.DAT", "NET\\", false, {"fade off", "clear dx", "maps"}, kOff},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + c.path);
    FilesStation s;
    s.fill();
    save_backup(s.z, c.name);
    // Drops the calls made by the save, so that the list holds those of the reload alone.
    handoffs().calls.clear();
    s.z.settings.BackupPath = c.path;
    s.z.display.two_pages = c.two_pages;
    // The pixel on page 1 shows whether the reload clears that page. Page 0 is selected again
    // first, so the reload has to reach page 1 by itself.
    s.screen().set_pages(1, 0);
    s.screen().pset(5, 5, 9);
    s.screen().set_pages(0, 0);
    read_backup(s.z, c.name, ReloadMode::Load);
    EXPECT_EQ(handoffs().calls, c.calls);
    EXPECT_EQ(s.z.settings.FadeGray, c.fade);
    s.screen().set_pages(1, 0);
    EXPECT_EQ(s.screen().point(5, 5), c.two_pages ? 0 : 9) << "the map page is cleared";
    EXPECT_EQ(s.z.loop.redraw_needed, c.two_pages) << "and marked for redraw";
    s.screen().set_pages(0, 0);
    if (!c.path.empty()) {
      EXPECT_EQ(s.row(1).substr(59, 20), text::left(" Getting " + std::string(c.name), 20));
    }
  }
}

// A Load has to find the file before it empties the tables, or a mistyped name would cost the
// operator the current data.
TEST(BackupReload, AMissingFileLoadsNothingAndSaysSo) {
  FilesStation s;
  s.fill();
  read_backup(s.z, "BAKS\\NOPE.BK", ReloadMode::Load);
  EXPECT_EQ(s.z.errors.error_state, 53);
  EXPECT_EQ(s.row(1).substr(51, 21), "BAKS\\NOPE.BK-NotFound");
  EXPECT_EQ(s.t().StatusCount, 3) << "nothing is cleared";
  EXPECT_EQ(s.t().PositCount, 3);
  EXPECT_TRUE(handoffs().calls.empty());
}

// b stands for BACKUP, an empty answer loads nothing, and the start-up reload asks no question, so
// its case has no keys.
TEST(BackupReload, TheFileQuestionAndTheStartUpReload) {
  FilesStation from;
  from.fill();
  save_backup(from.z, "BAKS\\BACKUP.BK");
  struct Case {
    const char* keys;
    bool start_up;
    int posits;
  } cases[] = {
      {"b{Enter}", false, 3}, {"backup{Enter}", false, 3}, {"{Enter}", false, 0}, {"", true, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    FilesStation s;
    fs::copy_file(from.dir / "BAKS" / "BACKUP.BK", s.dir / "BAKS" / "BACKUP.BK");
    s.write_file("BAKS/OTHER.BK", "");
    if (c.start_up) {
      reload_at_start(s.z);
    } else {
      s.type(s.screen_dump() + c.keys);
      reload_command(s.z, ReloadMode::Load);
      EXPECT_EQ(text::rtrim(s.row(1)), "BACKUP.BK       OTHER.BK") << "the BAKS directory";
      EXPECT_NE(s.dumped().find(" Enter file for reload (B for BACKUP or CR for none):? _"),
                std::string::npos);
    }
    EXPECT_EQ(s.t().PositCount, c.posits);
    EXPECT_EQ(s.z.settings.FadeGray, kOn);
  }
}

// The fade filter goes by directory and name together: a BACKUP.BK in NET turns it off, although
// that ending alone is enough to keep the save-all flag away.
TEST(BackupReload, TheStartUpReloadLooksInTheBackupPath) {
  FilesStation from;
  from.fill();
  save_backup(from.z, "\\NET\\BACKUP.BK");
  FilesStation s;
  fs::copy_file(from.dir / "NET" / "BACKUP.BK", s.dir / "NET" / "BACKUP.BK");
  s.z.settings.BackupPath = "\\NET\\";
  reload_at_start(s.z);
  EXPECT_EQ(s.t().PositCount, 3);
  EXPECT_EQ(s.z.settings.FadeGray, kOff) << "not the station's BAKS\\BACKUP.BK";
}

}  // namespace
}  // namespace zorv
