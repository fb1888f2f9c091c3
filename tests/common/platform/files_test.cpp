/*
 * Runs the DOS-style file layer against a temporary station directory on the real file system.
 * Files turns a DOS name into a host path under its root, matching existing names without regard
 * to case, and opens, lists, removes or renames what it finds; the InputFile and OutputFile it
 * hands out do the reading and writing. Failures are raised as numbered errors, which error_of
 * catches for comparison. The last tests cover how a station directory is chosen and how it is
 * filled from a shared one.
 */
#include "common/platform/files.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "common/platform/station_dir.hpp"
#include "test_support.hpp"

namespace zorv::platform {
namespace {

namespace fs = std::filesystem;
using testing::error_of;

fs::path make_temp_dir() { return testing::make_temp_dir("zorv_files"); }
using testing::slurp;

// Creates missing parent directories and replaces an existing file. Binary mode keeps the line
// ends as given, and the temporary stream closes at the end of its statement, so the content is on
// disk before the code under test looks.
void put(const fs::path& p, const std::string& content) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << content;
}

// The names mix upper and lower case on purpose, since the tests compare the case found on disk
// with the case asked for. The listing test names the exact contents of MAPS, so a file added here
// changes its expected results.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = make_temp_dir();
    put(root / "MAPS" / "BALT.MAP", "balt");
    put(root / "MAPS" / "dc.map", "dc");
    put(root / "MAPS" / "README", "readme");
    put(root / "MAPS" / "notes.txt", "notes");
    put(root / "MAPS" / "A.B.TXT", "ab");
    // The dot file and the directory SUB.MAP both fit *.MAP, yet neither may turn up in a listing.
    put(root / "MAPS" / ".hidden.map", "hidden");
    fs::create_directories(root / "MAPS" / "SUB.MAP");
    put(root / "SYSTEM" / "initTAPR.tnc", "init");
    put(root / "CFIG785.HF", "config");
  }
  void TearDown() override { fs::remove_all(root); }

  fs::path root;
  Files station() const { return Files(root); }
};

TEST_F(FilesTest, DosNamesFindTheFileWhateverTheirCaseSeparatorsAndBlanks) {
  Files f = station();
  // Covers the steps of name matching: a drive letter and leading separators are dropped, both
  // slashes separate parts, trailing blanks go, and ".." stops at the root instead of climbing out
  // of it. The last case is a full host path below the root, which is also matched without regard
  // to case.
  struct Case {
    std::string name;
    fs::path want;
  } cases[] = {
      {"MAPS\\BALT.MAP", root / "MAPS" / "BALT.MAP"},
      {"maps\\balt.map", root / "MAPS" / "BALT.MAP"},
      {"\\MAPS\\BALT.MAP", root / "MAPS" / "BALT.MAP"},
      {"C:\\MAPS\\BALT.MAP", root / "MAPS" / "BALT.MAP"},
      {"MAPS/Balt.Map", root / "MAPS" / "BALT.MAP"},
      {"MAPS\\.\\..\\MAPS\\BALT.MAP", root / "MAPS" / "BALT.MAP"},
      {"..\\..\\..\\MAPS\\BALT.MAP", root / "MAPS" / "BALT.MAP"},
      {"MAPS \\BALT.MAP  ", root / "MAPS" / "BALT.MAP"},
      {"system\\INITtapr.TNC", root / "SYSTEM" / "initTAPR.tnc"},
      {"\\CFIG785.HF ", root / "CFIG785.HF"},
      {"cfig785.hf", root / "CFIG785.HF"},
      {(root / "maps" / "dc.MAP").string(), root / "MAPS" / "dc.map"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(f.find(c.name), c.want) << c.name;
    // Comparing contents as well shows that open_input resolves the name the same way as find.
    EXPECT_EQ(slurp(f.open_input(c.name).path()), slurp(c.want)) << c.name;
  }
}

TEST_F(FilesTest, MissingDirectoriesMissingFilesAndBadNamesRaiseTheirNumbers) {
  Files f = station();
  // The number tells which part failed: a missing or non-directory part before the last gives
  // kPathNotFound, a missing last part kFileNotFound. Wildcards, an empty or blank name and a name
  // without a file part give kBadFileName.
  struct Case {
    std::string name;
    int error;
  } cases[] = {
      {"NOPE\\X.MAP", err::kPathNotFound},
      {"MAPS\\NOPE\\X.MAP", err::kPathNotFound},
      {"MAPS\\BALT.MAP\\X", err::kPathNotFound},  // a file is no directory
      {"MAPS\\NOPE.MAP", err::kFileNotFound},
      {"\\NOPE.ZOR", err::kFileNotFound},
      {"MAPS\\", err::kBadFileName},
      {"", err::kBadFileName},
      {"   ", err::kBadFileName},
      {"MA*S\\BALT.MAP", err::kBadFileName},
      {"MAPS\\B?LT.MAP", err::kBadFileName},
      {"BAD|NAME", err::kBadFileName},
      {"COM1:", err::kBadFileName},
      {"MAPS\\SUB.MAP", err::kPathFileAccess},  // a directory is no file
  };
  for (const Case& c : cases) {
    EXPECT_EQ(error_of([&] { f.open_input(c.name); }), c.error) << c.name;
    // exists answers false for a malformed name instead of raising, and true for a directory,
    // although a directory cannot be opened as a file.
    EXPECT_EQ(f.exists(c.name), c.error == err::kPathFileAccess) << c.name;
  }
  // Writing and appending do not create the directory; it has to be there beforehand.
  EXPECT_EQ(error_of([&] { f.open_output("NOPE\\X.BK"); }), err::kPathNotFound);
  EXPECT_EQ(error_of([&] { f.open_append("LOGS\\X.LOG"); }), err::kPathNotFound);
  EXPECT_EQ(error_of([&] { f.open_output("MAPS\\SUB.MAP"); }), err::kPathFileAccess);
}

TEST_F(FilesTest, NewFilesKeepTheNameAsWrittenAndExistingOnesTheirOwn) {
  Files f = station();
  // The directory part takes the case found on disk, while a new file keeps the case asked for,
  // less its trailing blank.
  EXPECT_EQ(f.place("maps\\New.Map "), root / "MAPS" / "New.Map");
  // An existing file wins over the spelling asked for; otherwise dc.map and DC.MAP could end up
  // side by side.
  EXPECT_EQ(f.place("maps\\DC.MAP"), root / "MAPS" / "dc.map");
  OutputFile out = f.open_output("\\CFIG785.ZOR");
  out.write_line("x");
  out.close();
  EXPECT_TRUE(fs::exists(root / "CFIG785.ZOR"));
  EXPECT_TRUE(f.exists("cfig785.zor"));
}

struct ItemCase {
  const char* what;
  std::string content;
  std::vector<std::string> items;
};

// Quoted items keep their commas and blanks, unquoted ones lose the blanks around them but not
// those inside, as in "x y". A line end closes an item like a comma does, and an empty line yields
// no item, whereas two commas in a row yield an empty one.
TEST_F(FilesTest, ItemsAreReadAsBasicReadsThem) {
  ItemCase cases[] = {
      {"configuration line",
       "\"N0CALL   \",\"MAPLIST.USA\",-1,0,\"4800\"\r\n",
       {"N0CALL   ", "MAPLIST.USA", "-1", "0", "4800"}},
      {"commas inside quotes",
       "\"Baltimore, MD\",39.28,\"a,b\"\n",
       {"Baltimore, MD", "39.28", "a,b"}},
      {"blanks around unquoted items", "  x y  ,   z\t,\"q\"  ,w\r\n", {"x y", "z", "q", "w"}},
      {"empty items between commas", "a,,b\r\n", {"a", "", "b"}},
      {"items run on over line ends", "1,2\r\n\r\n3\n4", {"1", "2", "3", "4"}},
      {"a quote left open ends at the line end", "\"open\r\nnext", {"open", "next"}},
      {"a map list entry",
       "BALT.MAP, 39.3, 76.6, 64 ,Baltimore\r\n",
       {"BALT.MAP", "39.3", "76.6", "64", "Baltimore"}},
  };
  for (const ItemCase& c : cases) {
    put(root / "ITEMS.TXT", c.content);
    // The Files object is a temporary that is gone after this statement, so the InputFile has to
    // work without it.
    InputFile in = station().open_input("ITEMS.TXT");
    std::vector<std::string> got;
    while (!in.eof()) got.push_back(in.read_item());
    EXPECT_EQ(got, c.items) << c.what;
    // The final line end must not count as one more item: eof is already true there, and a further
    // read raises an error rather than returning an empty text.
    EXPECT_EQ(error_of([&] { in.read_item(); }), err::kInputPastEnd) << c.what;
  }
}

// Unlike read_item, read_number also stops at a blank, so "-3.5E1 7" gives -35 and 7. &H1F is
// hexadecimal for 31, and the quoted "8" reads as 0.
TEST_F(FilesTest, NumbersEndAtBlanksAsWell) {
  put(root / "NUM.TXT", " 12 , -3.5E1 7\r\n&H1F,\"8\", 2.5");
  InputFile in = station().open_input("NUM.TXT");
  std::vector<double> got;
  while (!in.eof()) got.push_back(in.read_number());
  EXPECT_EQ(got, (std::vector<double>{12, -35, 7, 31, 0, 2.5}));
  EXPECT_EQ(error_of([&] { in.read_number(); }), err::kInputPastEnd);
}

// CR LF counts as one line end, so no empty line appears between the two characters. A last line
// without a line end is still returned, and a closing line end adds no further line.
TEST_F(FilesTest, LinesEndInCrLfLfOrCrAndCtrlZEndsTheFile) {
  struct Case {
    std::string content;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"one\r\n\r\nthree\r\n", {"one", "", "three"}},
      {"kept, \"as\" is  \r\n", {"kept, \"as\" is  "}},
      {"dos\r\n\x1a garbage after the end", {"dos"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    put(root / "LINES.TXT", c.content);
    InputFile in = station().open_input("LINES.TXT");
    std::vector<std::string> got;
    while (!in.eof()) got.push_back(in.read_line());
    EXPECT_EQ(got, c.lines) << c.content;
    EXPECT_EQ(error_of([&] { in.read_line(); }), err::kInputPastEnd);
  }
}

// The first read returns kMaxText characters and the next one goes on where it stopped, with the
// remaining 10. The line end belongs to that last piece, so no empty line comes before "end".
TEST_F(FilesTest, OverlongLinesAreCutIntoPiecesInsteadOfGrowing) {
  std::string longline(InputFile::kMaxText + 10, 'x');
  put(root / "LONG.TXT", longline + "\r\nend\r\n");
  InputFile in = station().open_input("LONG.TXT");
  EXPECT_EQ(in.read_line().size(), InputFile::kMaxText);
  EXPECT_EQ(in.read_line(), std::string(10, 'x'));
  EXPECT_EQ(in.read_line(), "end");
  EXPECT_TRUE(in.eof());
}

TEST_F(FilesTest, WritingReplacesTheOldFileOnlyWhenClosed) {
  Files f = station();
  put(root / "BAKS" / "BACKUP.BK", "old\r\n");
  {
    OutputFile out = f.open_output("baks\\backup.bk");
    out.write("first ");
    out.write_line("line");
    out.write_line();
    // While the writer is open, the old content stays readable and the listing shows no second
    // file; close is what puts the new content in place.
    EXPECT_EQ(slurp(root / "BAKS" / "BACKUP.BK"), "old\r\n");
    EXPECT_EQ(f.list("BAKS\\*.*"), std::vector<std::string>{"BACKUP.BK"});
    out.close();
  }
  EXPECT_EQ(slurp(root / "BAKS" / "BACKUP.BK"), "first line\r\n\r\n");
  {
    OutputFile broken = f.open_output("BAKS\\BACKUP.BK");
    broken.write_line("half a backup");
  }  // dropped without close, as when an error cut the writer short
  EXPECT_EQ(slurp(root / "BAKS" / "BACKUP.BK"), "first line\r\n\r\n");
  // The directory is counted directly because list leaves dot files out and could miss a leftover.
  int entries = 0;
  for (auto& e : fs::directory_iterator(root / "BAKS")) entries += e.exists();
  EXPECT_EQ(entries, 1) << "no temporary file is left behind";
}

TEST_F(FilesTest, AppendAddsToTheEndAndMakesAMissingFile) {
  Files f = station();
  EXPECT_EQ(error_of([&] { f.open_append("\\LOGS\\BL121200.LOG"); }), err::kPathNotFound);
  fs::create_directories(root / "LOGS");
  for (const char* line : {"one", "two"}) {
    // No close is called here: an appended line survives the end of the OutputFile, in contrast to
    // open_output, where dropping the file discards the text.
    OutputFile out = f.open_append("\\LOGS\\BL121200.LOG");
    out.write_line(line);
  }
  EXPECT_EQ(slurp(root / "LOGS" / "BL121200.LOG"), "one\r\ntwo\r\n");
}

// Names come back in their own case, sorted without regard to it. "*.*" also takes README, which
// has no dot, while "*." takes nothing else. In A.B.TXT the extension starts at the last dot.
TEST_F(FilesTest, ListingsFollowDosWildcards) {
  Files f = station();
  using V = std::vector<std::string>;
  struct Case {
    std::string pattern;
    V names;
  } cases[] = {
      {"MAPS\\*.MAP", {"BALT.MAP", "dc.map"}},
      {"maps\\*.*", {"A.B.TXT", "BALT.MAP", "dc.map", "notes.txt", "README"}},
      {"MAPS\\", {"A.B.TXT", "BALT.MAP", "dc.map", "notes.txt", "README"}},
      {"MAPS\\*", {"A.B.TXT", "BALT.MAP", "dc.map", "notes.txt", "README"}},
      {"MAPS\\*.TXT", {"A.B.TXT", "notes.txt"}},
      {"MAPS\\B???.MAP", {"BALT.MAP"}},
      {"MAPS\\D???????.*", {"dc.map"}},  // "?" matches nothing at the end of a part
      {"MAPS\\*.", {"README"}},
      {"MAPS\\*.XYZ", {}},
      {"\\SYSTEM\\init*.TNC", {"initTAPR.tnc"}},
  };
  for (const Case& c : cases) EXPECT_EQ(f.list(c.pattern), c.names) << c.pattern;
  // A pattern without a match gives an empty list, but a missing directory is an error.
  EXPECT_EQ(error_of([&] { f.list("NOPE\\*.*"); }), err::kPathNotFound);
}

TEST_F(FilesTest, RemoveAndRename) {
  Files f = station();
  EXPECT_EQ(error_of([&] { f.remove("STREETS.GPS"); }), err::kFileNotFound);
  put(root / "STREETS.GPS", "old");
  put(root / "Temp.pos", "new");
  // rename does not replace an existing target, even one that differs in case, so the caller has
  // to remove it first.
  EXPECT_EQ(error_of([&] { f.rename("temp.pos", "streets.gps"); }), err::kFileExists);
  f.remove("streets.gps");
  f.rename("TEMP.POS", "STREETS.GPS");
  EXPECT_EQ(slurp(root / "STREETS.GPS"), "new");
  EXPECT_FALSE(fs::exists(root / "Temp.pos"));
  // Matching without regard to case finds the source itself as the target, and that must not count
  // as kFileExists.
  f.rename("streets.gps", "Streets.Gps");  // only the case changes
  EXPECT_EQ(f.list("*.GPS"), std::vector<std::string>{"Streets.Gps"});
  EXPECT_EQ(error_of([&] { f.rename("Streets.Gps", "NOPE\\X"); }), err::kPathNotFound);
  EXPECT_EQ(error_of([&] { f.rename("GONE.GPS", "X.GPS"); }), err::kFileNotFound);
}

// Starts from an empty base, so that a test decides for itself what the shared directory and the
// station hold beforehand.
class StationDirTest : public ::testing::Test {
 protected:
  void SetUp() override { base = make_temp_dir(); }
  void TearDown() override { fs::remove_all(base); }
  fs::path base;
};

TEST_F(StationDirTest, ANewDirectoryIsSeededAndGetsEverySubdirectory) {
  put(base / "share" / "SYSTEM" / "initTAPR.tnc", "* init\r\n");
  put(base / "share" / "MAPLISTS" / "MAPLIST.USA", "list");
  // Neither new nor zorv exists yet, so the whole path has to be made.
  fs::path home = base / "new" / "zorv";
  prepare_station_dir(home, base / "share");
  EXPECT_EQ(slurp(home / "SYSTEM" / "initTAPR.tnc"), "* init\r\n");
  EXPECT_EQ(slurp(home / "MAPLISTS" / "MAPLIST.USA"), "list");
  for (auto sub : kStationSubdirs) EXPECT_TRUE(fs::is_directory(home / sub)) << sub;
}

// An existing "system" stands for SYSTEM: its file is kept, and no second directory is created
// beside it, while missing ones such as BAKS are still added.
TEST_F(StationDirTest, AStationInUseIsNotOverwrittenAndItsOwnCaseCounts) {
  put(base / "share" / "SYSTEM" / "initTAPR.tnc", "shipped");
  put(base / "home" / "system" / "initTAPR.tnc", "the operator's own");
  prepare_station_dir(base / "home", base / "share");
  EXPECT_EQ(slurp(base / "home" / "system" / "initTAPR.tnc"), "the operator's own");
  EXPECT_FALSE(fs::exists(base / "home" / "SYSTEM"));
  EXPECT_TRUE(fs::is_directory(base / "home" / "BAKS"));
}

TEST_F(StationDirTest, TheOptionComesBeforeTheEnvironmentAndTheHomeDirectory) {
  // The environment is shared by the whole process, so both values are copied before setenv can
  // invalidate the pointers and are put back at the end. The checks are EXPECT, not ASSERT, so a
  // failure still reaches the restoring lines.
  std::string old_zorv = getenv("ZORV_HOME") ? getenv("ZORV_HOME") : "";
  std::string old_home = getenv("HOME") ? getenv("HOME") : "";
  setenv("HOME", (base / "user").c_str(), 1);
  unsetenv("ZORV_HOME");
  EXPECT_EQ(station_dir_path(""), base / "user" / ".local" / "share" / "zorv");
  setenv("ZORV_HOME", (base / "env").c_str(), 1);
  EXPECT_EQ(station_dir_path(""), base / "env");
  EXPECT_EQ(station_dir_path((base / "opt").string()), base / "opt");
  setenv("HOME", old_home.c_str(), 1);
  if (old_zorv.empty()) {
    unsetenv("ZORV_HOME");
  } else {
    setenv("ZORV_HOME", old_zorv.c_str(), 1);
  }
}

}  // namespace
}  // namespace zorv::platform
