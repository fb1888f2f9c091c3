/*
 * Drives the quit command and the file menu through queued keys and checks the screen, the TNC
 * line and the files they leave behind. quit_command() returns true when the station is to end;
 * before that it restores the TNC and then runs the save dialogue, so the keys must be queued in
 * that order. The menu tests start with the letter of the menu entry, followed by the answers to
 * its questions.
 */
#include "station/files/quit.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "files_station.hpp"
#include "station/files/file_menu.hpp"
#include "station/tables/status_lines.hpp"

namespace zorv {
namespace {

namespace fs = std::filesystem;
using testing::FilesStation;
using testing::handoffs;

// A missing RESTORE.TNC is reported while the quit screen is up, and the screen is otherwise the
// same.
TEST(Quit, TheQuitScreen) {
  for (bool restore_file : {true, false}) {
    SCOPED_TRACE(restore_file ? "with RESTORE.TNC" : "without RESTORE.TNC");
    FilesStation s;
    if (restore_file) s.write_file("SYSTEM/RESTORE.TNC", "*mine\r\nECHO OFF\r\n");
    s.type("{Enter}");
    quit_command(s.z);
    EXPECT_EQ(s.row(1), std::string(80, ' '));
    EXPECT_EQ(text::rtrim(s.row(2)),
              " All current data will be saved in BACKUP.BK for re-Load using the FILE-LOAD");
    EXPECT_EQ(text::rtrim(s.row(5)),
              " and HST files are saved.   Default filenames include  date/time as follows:");
    EXPECT_EQ(text::rtrim(s.row(7)),
              "       BKddhhmm.BK,      BLddhhmm.LOG     and     TKddhhmm.HST");
    EXPECT_EQ(text::rtrim(s.row(10)), " Hit RETURN to go back to program.  Hit Q to quit..");
    EXPECT_EQ(s.screen().point(0, 9 * 14), 10) << "boxed in colour 10";
    const std::string missing = "File SYSTEM\\RESTORE.TNC not found!...";
    EXPECT_EQ(s.row(s.bottom() - 4).substr(1, missing.size()),
              restore_file ? std::string(missing.size(), ' ') : missing);
  }
}

TEST(Quit, AnyKeyButQResumesAndSendsNothing) {
  for (const char* key : {"{Enter}", "x", "{Esc}", "{F1}", "{Alt-Q}"}) {
    SCOPED_TRACE(key);
    FilesStation s;
    s.fill();
    auto tnc = s.memory_tnc();
    s.type(key);
    EXPECT_FALSE(quit_command(s.z));
    EXPECT_EQ(text::trim(s.row(s.bottom() - 2)),
              "ZORV HAS RESUMED PROCESSING... Enter next ZORV command...");
    EXPECT_EQ(s.row(s.bottom()), std::string(80, ' '));
    EXPECT_EQ(tnc->from_port, "") << "nothing is sent to the TNC";
    EXPECT_TRUE(handoffs().calls.empty()) << "nothing is saved";
    EXPECT_TRUE(fs::is_empty(s.dir / "BAKS"));
  }
}

// The number typed after Q goes into the "B E" command, and 120 is used when none is typed. The
// lines of RESTORE.TNC follow without those that start with "*". Answering N skips the save, but
// the TNC is still restored and the station still ends.
TEST(Quit, QRestoresTheTncThenSavesThroughTheDialogue) {
  struct Case {
    std::string keys;  // the quit key and the BText answer
    std::string answer;
    // In the cases "\x03" is a literal of its own, because a hex escape takes in all hex digits
    // after it and would swallow the B of "B E".
    std::string restored;  // what the TNC is sent
    bool saved;
  } cases[] = {
      {"Q{Enter}", "{Enter}",
       "\x03"
       "B E 120\rECHO OFF\rAUTOLF ON\r\n",
       true},
      {"q0{Enter}", "{Enter}",
       "\x03"
       "B E 0\rECHO OFF\rAUTOLF ON\r\n",
       true},
      {"Q{Enter}", "N{Enter}",
       "\x03"
       "B E 120\rECHO OFF\rAUTOLF ON\r\n",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys + c.answer);
    FilesStation s;
    s.fill();
    s.write_file("SYSTEM/RESTORE.TNC", "*the operator's settings\r\nECHO OFF\r\n");
    auto tnc = s.memory_tnc();
    s.type(c.keys + s.screen_dump() + c.answer);
    EXPECT_TRUE(quit_command(s.z));
    EXPECT_EQ(tnc->from_port, c.restored);
    EXPECT_NE(s.dumped().find(" Enter (N)ONE or filename if other than (BACKUP.BK)? _"),
              std::string::npos);
    std::vector<std::string> calls, want;  // without the TNC's paced pauses
    std::copy_if(handoffs().calls.begin(), handoffs().calls.end(), std::back_inserter(calls),
                 [](const std::string& call) { return !call.starts_with("pause"); });
    if (c.saved) want = {"history", "log"};
    EXPECT_EQ(calls, want) << "no save-all flag for BACKUP.BK";
    EXPECT_EQ(fs::exists(s.dir / "BAKS" / "BACKUP.BK"), c.saved);
    if (c.saved) {
      EXPECT_TRUE(s.file("BAKS/BACKUP.BK").starts_with("c, 38.95 , 76.5 , 64 \r\nl,N0CALL"));
    }
  }
}

// The shell of the test is /bin/true: it ends at once (or there is no terminal for it).
TEST(DosShell, TheStationComesBackAfterTheShell) {
  for (platform::ScreenMode mode : {platform::ScreenMode::Ega350, platform::ScreenMode::Ega200}) {
    FilesStation s;
    const char* shell = getenv("SHELL");
    // The value is copied because setenv may invalidate the pointer from getenv. Afterwards the
    // pointer serves only to tell whether SHELL was set.
    std::string saved_shell = shell ? shell : "";
    setenv("SHELL", "/bin/true", 1);
    s.z.display.mode = mode;
    s.screen().set_mode(mode);
    // Rows, pixel and palette are set to values the station does not use, so the checks below show
    // that the screen was set up afresh and not just left alone.
    s.screen().set_text_rows(43);
    s.screen().pset(100, 100, 5);
    s.screen().palette(6, 20);
    s.type("D");
    file_menu(s.z);
    if (shell) {
      setenv("SHELL", saved_shell.c_str(), 1);
    } else {
      unsetenv("SHELL");
    }
    EXPECT_EQ(s.screen().mode(), mode);
    EXPECT_EQ(s.screen().text_rows(), 25);
    EXPECT_EQ(s.screen().point(100, 100), 0) << "the graphics screen is selected again";
    if (mode == platform::ScreenMode::Ega350) {
      EXPECT_EQ(s.screen().palette_of(6), 6);
    }
    EXPECT_EQ(s.row(s.bottom() - 1).substr(0, 80), text::pad(second_status_line(s.z.settings), 80));
    EXPECT_TRUE(s.z.loop.redraw_needed) << "the map is drawn again";
    EXPECT_TRUE(handoffs().calls.empty());
  }
}

// An empty answer means different things to the two questions: it clears the path but keeps the
// period.
TEST(FileMenu, TheNetFileQuestions) {
  FilesStation s;
  s.z.settings.BackupPeriod = 300;
  s.type("N\\net\\{Enter}{Enter}");
  file_menu(s.z);
  EXPECT_EQ(s.z.settings.BackupPath, "\\NET\\");
  EXPECT_EQ(s.z.settings.BackupPeriod, 300) << "an empty answer keeps the period";
  s.type("N{Enter}60{Enter}");
  file_menu(s.z);
  EXPECT_EQ(s.z.settings.BackupPath, "");
  EXPECT_EQ(s.z.settings.BackupPeriod, 60);
}

TEST(FileMenu, SaveLoadAndAppendFromTheMenu) {
  FilesStation s;
  s.fill();
  s.type("Sone{Enter}");
  file_menu(s.z);
  ASSERT_TRUE(fs::exists(s.dir / "BAKS" / "ONE.BK"));
  s.type("Lone{Enter}");
  // Emptied so that the 3 after the Load can come only from the file. The Append then adds the
  // same stations again, 3 + 3 = 6.
  s.t().PositCount = 0;
  file_menu(s.z);
  EXPECT_EQ(s.t().PositCount, 3);
  s.type("Aone{Enter}");
  file_menu(s.z);
  EXPECT_EQ(s.t().PositCount, 6);
}

}  // namespace
}  // namespace zorv
