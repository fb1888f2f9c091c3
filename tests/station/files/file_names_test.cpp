/*
 * Checks how a typed name is completed with a directory and an ending, and how the ending of a
 * name is compared.
 */
#include "station/files/file_names.hpp"

#include <gtest/gtest.h>

namespace zorv {
namespace {

// The directory is left out when the name starts with a drive, a slash, a backslash or "..". The
// ending is left out when a "." stands at the third character or later, so "AB." stays as it is.
// An empty name gives the directory and a backslash alone.
TEST(FileNames, ThePathRule) {
  struct Case {
    const char *name, *dir, *ext, *want;
  } cases[] = {
      {"BACKUP.BK", "BAKS", "BK", "BAKS\\BACKUP.BK"},
      {"BACKUP", "BAKS", "BK", "BAKS\\BACKUP.BK"},
      {"NONE", "BAKS", "BK", "BAKS\\NONE.BK"},
      {"X", "BAKS", "BK", "BAKS\\X.BK"},
      {".X", "BAKS", "BK", "BAKS\\.X.BK"},  // a "." before the third character does not count
      {"AB.", "BAKS", "BK", "BAKS\\AB."},
      {"MY.DAT", "BAKS", "BK", "BAKS\\MY.DAT"},
      {"C:SAVE", "BAKS", "BK", "C:SAVE.BK"},
      {"D:\\NET\\ZORV", "BAKS", "BK", "D:\\NET\\ZORV.BK"},
      {"\\TOP", "BAKS", "BK", "\\TOP.BK"},
      {"..\\UP", "BAKS", "BK", "..\\UP.BK"},
      {"/tmp/x", "BAKS", "BK", "/tmp/x.BK"},
      {"SUB\\X", "BAKS", "BK", "BAKS\\SUB\\X.BK"},
      {"", "BAKS", "BK", "BAKS\\"},
      {"", "HSTS", "HST", "HSTS\\"},
      {"GPS", "", "DOS", "\\GPS.DOS"},
      {"TK121200", "HSTS", "HST", "HSTS\\TK121200.HST"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(complete_file_name(c.name, c.dir, c.ext), c.want) << c.name;
  }
}

TEST(FileNames, EndingsIgnoreCase) {
  EXPECT_TRUE(name_ends_with("baks\\backup.bk", "BACKUP.BK"));
  EXPECT_TRUE(name_ends_with("NET\\ZORV.DAT", "DAT"));
  EXPECT_FALSE(name_ends_with("BAKS\\MYBACKUP.BK ", "BACKUP.BK"));
  // A name shorter than the ending must give false.
  EXPECT_FALSE(name_ends_with("AT", "DAT"));
}

}  // namespace
}  // namespace zorv
