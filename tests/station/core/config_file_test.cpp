/*
 * Reads and writes the configuration file in the directory of a test station. Most tests take one
 * fixture, replace a line or cut it short, put it in the station directory and compare the
 * settings read from it with fixed values or with a default Settings. Saving first asks for an
 * extension, so a test has to type its keys before it calls write_configuration.
 */
#include "station/core/config_file.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "station/tables/status_lines.hpp"
#include "test_station.hpp"

namespace zorv {
namespace {

using testing::TestStation;

std::string fixture() {
  // Binary mode leaves the CR LF pairs as they lie in the file. The helpers below search for them,
  // and the write-back test compares the whole file byte for byte.
  std::ifstream f(std::string(ZORV_TEST_DATA) + "/config/CFIG785.ZOR", std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The file with one line (1-based) replaced.
std::string with_line(std::string file, int n, const std::string& text) {
  // Each pass moves past one line end, so n - 1 passes reach the start of line n, and n = 1 stays
  // at 0. The line's own CR LF is kept. The file needs at least n - 1 line ends: a failed find
  // gives npos, and npos + 2 wraps round to 1.
  std::size_t at = 0;
  for (int i = 1; i < n; ++i) at = file.find("\r\n", at) + 2;
  return file.replace(at, file.find("\r\n", at) - at, text);
}

// Keeps the first n lines with their line ends, so the cut falls between two lines and not inside
// one; n = 0 gives an empty text.
std::string first_lines(const std::string& file, int n) {
  std::size_t at = 0;
  for (int i = 0; i < n; ++i) at = file.find("\r\n", at) + 2;
  return file.substr(0, at);
}

TEST(ConfigFile, ReadsEveryLineAndWritesTheSameFileBack) {
  TestStation st("2026-01-12 12:00:00");  // the own record's heard time in the fixture
  st.write_file("CFIG785.ZOR", fixture());
  // The 12th at 12:00 gives the stamp 121200 that the fixture carries. It is set from the clock
  // before reading, as the file written back must match to the byte.
  time_stamp_refresh(st.z);
  ASSERT_TRUE(read_configuration(st.z));
  const Settings& s = st.z.settings;
  EXPECT_EQ(s.MyCall, "K3ABC-9  ");
  EXPECT_EQ(st.z.own.status.trimmed(), "K3ABC-9   121200 >121200/On the air with ZORV");
  EXPECT_EQ(s.MapListName, "MAPLIST.EUR");
  EXPECT_EQ(s.TncPortName, "COM2:");
  EXPECT_EQ(s.TncType, -1);
  EXPECT_EQ(s.DualBandTnc, 2);
  EXPECT_EQ(s.TncBaud, "9600");
  // The fractions tested here, such as .25, .5 and .875, are exact in binary, so the floats can be
  // compared with EXPECT_EQ.
  EXPECT_EQ(s.ViewLon, 76.25f);
  EXPECT_EQ(s.MaxBeaconInterval, 900);
  EXPECT_EQ(s.UnprotoPath, " VIA WIDE2-2");
  EXPECT_EQ(s.HfMode, kOn);
  EXPECT_EQ(s.AuxPortName, "COM1:");
  EXPECT_EQ(s.WxStation, -4);
  EXPECT_EQ(s.DfPortUnit, 55);
  EXPECT_EQ(s.TimeZone, -8);
  EXPECT_EQ(s.CwSpeed, 20);
  EXPECT_EQ(s.WxLowTemp, -5.5f);
  EXPECT_EQ(s.WxAlarmRange, 0.5f);
  EXPECT_EQ(s.VhfAlias, "RELAY2");
  EXPECT_EQ(s.AltNetAddress, "ALTNET");
  EXPECT_EQ(s.WxDisplayKind, 9);
  EXPECT_EQ(s.NetRole, 1);
  EXPECT_EQ(s.BackupPath, "BAKS\\");
  EXPECT_EQ(s.HomeLon, -76.25f);
  EXPECT_EQ(s.DeadReckoning, kOff);
  EXPECT_EQ(s.TwoPortTnc, kOn);
  EXPECT_EQ(s.GpsSentences, 7);
  EXPECT_EQ(s.SavedPaths[4], "MD VIA WIDE2-1,MD");
  EXPECT_EQ(s.AltPaths[2], "WW");
  EXPECT_EQ(s.AltPathPercent[1], 25);
  EXPECT_EQ(s.SavedViews[7].lat, -33.875f);
  EXPECT_EQ(s.SavedViews[9].range, 1024);

  // Enter alone keeps the ZOR extension, so the save goes over the file that was just read.
  st.type("{Enter}");
  write_configuration(st.z);
  EXPECT_EQ(st.file("CFIG785.ZOR"), fixture());
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(st.dir)) files += e.is_regular_file();
  EXPECT_EQ(files, 1) << "no temporary file is left behind";
}

TEST(ConfigFile, LoadingRules) {
  struct Case {
    int line;
    const char* text;
    void (*check)(const Settings&);
  };
  const Case cases[] = {
      {8, " 300 , Maximum seconds between packets",
       [](const Settings& s) { EXPECT_EQ(s.MaxBeaconInterval, 1200); }},
      {8, " 600 , Maximum seconds between packets",
       [](const Settings& s) { EXPECT_EQ(s.MaxBeaconInterval, 600); }},
      {3, "MYLIST.EUR", [](const Settings& s) { EXPECT_EQ(s.MapListName, "MAPLIST.USA"); }},
      {3, "MAPLIST.GER", [](const Settings& s) { EXPECT_EQ(s.MapListName, "MAPLIST.GER"); }},
      // The screen decides whether 43 rows can be had.
      {26, "\"RELAY\",43,\"\"", [](const Settings& s) { EXPECT_EQ(s.TextRows, 25); }},
      {26, "\"RELAY\",12,\"\"", [](const Settings& s) { EXPECT_EQ(s.TextRows, 25); }},
  };
  for (const Case& c : cases) {
    TestStation st;
    st.write_file("CFIG785.ZOR", with_line(fixture(), c.line, c.text));
    ASSERT_TRUE(read_configuration(st.z));
    c.check(st.z.settings);
  }
}

TEST(ConfigFile, ADamagedFileGivesWhatItHoldsAndTheDefaultsForTheRest) {
  // A fresh Settings supplies the expected defaults, so the cases need not repeat them and still
  // hold when a default is changed.
  const Settings defaults;
  struct Case {
    const char* what;
    std::string file;
    void (*check)(const Settings&, const Settings& defaults);
  };
  const Case cases[] = {
      {"empty", "",
       [](const Settings& s, const Settings& d) {
         EXPECT_EQ(s.MapListName, d.MapListName);
         EXPECT_EQ(s.TncBaud, d.TncBaud);
         EXPECT_EQ(s.UnprotoPath, d.UnprotoPath);
       }},
      {"short", first_lines(fixture(), 6),
       [](const Settings& s, const Settings& d) {
         EXPECT_EQ(s.MyCall, "K3ABC-9  ");
         EXPECT_EQ(s.TncBaud, "9600");
         EXPECT_EQ(s.ViewRange, d.ViewRange);
         EXPECT_EQ(s.UnprotoPath, d.UnprotoPath);
         EXPECT_EQ(s.SavedPaths[12], d.SavedPaths[12]);
         EXPECT_EQ(s.WxHighTemp, d.WxHighTemp);
       }},
      {"cut in the middle of a line", fixture().substr(0, fixture().find("-5.5")),
       [](const Settings& s, const Settings& d) {
         // The cut falls just before -5.5, so the line still yields its first field, 95. The field
         // after it and the lines that would follow have no data and keep their defaults.
         EXPECT_EQ(s.WxHighTemp, 95);
         EXPECT_EQ(s.WxLowTemp, d.WxLowTemp);
         EXPECT_EQ(s.VhfAlias, d.VhfAlias);
       }},
      {"texts where numbers belong", with_line(fixture(), 25, "\"hot\",\"cold\",\"\",x,y,z"),
       [](const Settings& s, const Settings& d) {
         EXPECT_EQ(s.WxHighTemp, d.WxHighTemp);
         EXPECT_EQ(s.WxLowTemp, d.WxLowTemp);
         EXPECT_EQ(s.WxAlarmRange, d.WxAlarmRange);
         EXPECT_EQ(s.VhfAlias, "RELAY2") << "the lines after it are still read";
       }},
      {"numbers where texts belong", with_line(fixture(), 6, "-1,9600,1234"),
       [](const Settings& s, const Settings&) {
         EXPECT_EQ(s.TncBaud, "9600");
         // An unquoted number is accepted as text, digit for digit. ViewLat then shows that the
         // reader is still in step with the file.
         EXPECT_EQ(s.HfAlias, "1234");
         EXPECT_EQ(s.ViewLat, 39.5f);
       }},
      {"garbage",
       std::string("\x01\x02\"\"\",,,\r\n\xff\xfe garbage\r\n,,,,\"\r\n", 24) +
           std::string(5000, 'x') + "\x1a after the end",
       [](const Settings& s, const Settings& d) {
         EXPECT_EQ(s.MaxBeaconInterval, d.MaxBeaconInterval);
         EXPECT_EQ(s.SavedViews[9].range, d.SavedViews[9].range);
       }},
  };
  for (const Case& c : cases) {
    TestStation st;
    st.write_file("CFIG785.ZOR", c.file);
    // Even the empty file counts as read; the false result is for a file that cannot be found, as
    // the next test shows.
    EXPECT_TRUE(read_configuration(st.z)) << c.what;
    c.check(st.z.settings, defaults);
    EXPECT_EQ(st.file("CFIG785.ZOR"), c.file) << "reading never writes: " << c.what;
  }
}

TEST(ConfigFile, AMissingFileIsReportedAndNothingIsRead) {
  TestStation st;
  st.z.config.name = config_file_name("GPS");
  EXPECT_FALSE(read_configuration(st.z));
  EXPECT_EQ(st.z.errors.error_state, 53);
  // Index 51 is column 52, where the error handler starts its message. The name is shown with its
  // leading backslash.
  EXPECT_EQ(text::rtrim(st.row(1).substr(51)), "\\CFIG785.GPS-NotFound");
  EXPECT_EQ(st.z.settings.TncBaud, "4800");
}

TEST(ConfigFile, SavingUnderAnotherExtension) {
  struct Case {
    const char* answer;
    const char* name;  // as held, padded to three characters
    const char* file;  // as it lies in the station directory
  };
  // The answer is put in capitals, loses a leading slash and is cut to three characters, so MOBILE
  // gives MOB. The blank that pads a short extension is part of the held name but not of the name
  // on disk.
  const Case cases[] = {
      {"hf", "\\CFIG785.HF ", "CFIG785.HF"},
      {"/gps", "\\CFIG785.GPS", "CFIG785.GPS"},
      {"MOBILE", "\\CFIG785.MOB", "CFIG785.MOB"},
      {"", "\\CFIG785.ZOR", "CFIG785.ZOR"},
  };
  for (const Case& c : cases) {
    TestStation st;
    st.z.own.station = "K3ABC     121200 @121200/0000.00N/00000.00W/NewUser-786-";
    st.type(std::string(c.answer) + "{Enter}");
    write_configuration(st.z);
    EXPECT_EQ(st.z.config.name, c.name);
    std::string saved = st.file(c.file);
    // The count of line feeds equals the count of lines only because the last line is ended as
    // well.
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), kConfigLines) << c.file;
    EXPECT_TRUE(saved.starts_with("K3ABC     121200 @")) << c.file;
    EXPECT_NE(saved.find("\r\nMAPLIST.USA\r\n\"\",\"TNC\"\r\n"), std::string::npos) << c.file;
    // The status line is found by counting from the bottom, so the check does not depend on the
    // number of text rows.
    int b = st.bottom();
    EXPECT_EQ(st.row(b - 2), text::pad(first_status_line(st.z.settings), 80))
        << "the status lines are drawn again";
  }
}

TEST(ConfigFile, SavingIsRefusedWhileAnErrorIsSet) {
  TestStation st;
  // The state that a failed read leaves behind, set by hand. While it stands, nothing is written
  // under the typed extension or the current name, and the typed keys stay unread.
  st.z.errors.error_state = 53;
  st.type("HF{Enter}");
  write_configuration(st.z);
  EXPECT_EQ(st.file("CFIG785.HF"), "");
  EXPECT_EQ(st.file("CFIG785.ZOR"), "");
  EXPECT_FALSE(st.platform->script_done()) << "nothing was asked";
}

TEST(ConfigFile, TextsThatWouldBreakTheFileAreKeptOnTheirLine) {
  TestStation st;
  st.z.settings.BackupPath = "a\"b";
  st.z.settings.UnprotoPath = " VIA X\r\nY";
  std::vector<std::string> lines = config_lines(st.z.settings, st.z.own);
  ASSERT_EQ(lines.size(), 51u);
  EXPECT_EQ(lines[27], "0,0,\"ab\"");
  EXPECT_EQ(lines[8], " VIA XY");
}

}  // namespace
}  // namespace zorv
