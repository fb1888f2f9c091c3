/*
 * Tests the two devices that lead out of the program, the printer and the operator's shell. A
 * Printer takes its destination as text: a leading "|" pipes the lines to a command until end_job,
 * and a plain name appends them to a file resolved through Files. run_shell starts a shell on a
 * given terminal in the station directory and reports trouble as a returned message.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>

#include "common/platform/printer.hpp"
#include "common/platform/shell.hpp"
#include "test_support.hpp"

namespace zorv::platform {
namespace {

namespace fs = std::filesystem;
using testing::error_of;

std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

class DevicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so it needs a string it can modify.
    std::string templ = ::testing::TempDir() + "zorv_devices_XXXXXX";
    root = mkdtemp(templ.data());
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

// Case, one trailing colon and surrounding blanks do not matter, but an extension makes it an
// ordinary file name.
TEST_F(DevicesTest, PrinterNames) {
  for (const char* n : {"LPT1", "lpt1:", " PRN ", "Lpt1"}) EXPECT_TRUE(is_printer_name(n)) << n;
  for (const char* n : {"LPT2", "LPT1.TXT", "PRINT.TXT", ""}) EXPECT_FALSE(is_printer_name(n)) << n;
}

TEST_F(DevicesTest, APrinterFileGetsEachLineAppended) {
  Files files(root);
  std::ofstream(root / "Printout.txt", std::ios::binary) << "earlier\r\n";
  Printer printer(files, "PRINTOUT.TXT");
  printer.write_line("N0CALL   ! 121200 first");
  printer.write_line("W3ABC    > 121201 second");
  // Nothing has ended the job or destroyed the printer yet, so write_line itself must have put the
  // lines on disk.
  EXPECT_EQ(slurp(root / "Printout.txt"),
            "earlier\r\nN0CALL   ! 121200 first\r\nW3ABC    > 121201 second\r\n");
}

TEST_F(DevicesTest, APrinterCommandGetsOneJobPerRunOfLines) {
  Files files(root);
  fs::path out = root / "job.txt";
  Printer printer(files, "|tee " + out.string());
  printer.write_line("line one");
  printer.write_line("line two");
  // end_job has to wait for the command to finish, or the file might be read before tee has
  // written it.
  printer.end_job();
  EXPECT_EQ(slurp(out), "line one\nline two\n");
  // tee empties its file on starting, so finding this line alone proves that a second process was
  // started.
  printer.write_line("the next job");
  printer.end_job();
  EXPECT_EQ(slurp(out), "the next job\n");
}

TEST_F(DevicesTest, AMissingOrFailingPrinterIsADeviceFault) {
  Files files(root);
  struct Case {
    const char* destination;
    int error;
  } cases[] = {
      {"", err::kDeviceFault},
      {"|", err::kDeviceFault},
      {"|no-such-printer-command-here", err::kDeviceFault},
      {"NOPE\\OUT.TXT", err::kPathNotFound},
  };
  for (const Case& c : cases) {
    // A bad destination passes the constructor; the error comes with the first line written.
    Printer printer(files, c.destination);
    EXPECT_EQ(error_of([&] { printer.write_line("x"); }), c.error) << c.destination;
  }
  Printer failing(files, "|false");
  // The command ends with a failure status, which may show while writing or at the end of the job,
  // so both calls share one check.
  EXPECT_EQ(error_of([&] {
              failing.write_line("x");
              failing.end_job();
            }),
            err::kDeviceFault);
}

TEST_F(DevicesTest, WithoutATerminalTheShellGivesAMessageInstead) {
  auto p = Platform::for_tests();
  Files files(root);
  std::string message = run_shell(*p, files, (root / "no-terminal").string());
  EXPECT_NE(message.find("terminal"), std::string::npos) << message;
}

TEST_F(DevicesTest, TheShellRunsInTheStationDirectoryOnTheTerminal) {
  PlatformOptions o;
  o.headless = true;
  Platform p(o);
  Files files(root);
  int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  // grantpt and unlockpt must come before the other end of the pseudo-terminal can be opened.
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  std::string terminal = ptsname(master);
  // Typed ahead: the shell reads it once it has started.
  std::string typed = "pwd > where.txt; exit\n";
  ASSERT_EQ(write(master, typed.data(), typed.size()), ssize_t(typed.size()));
  const char* old = std::getenv("SHELL");
  std::string saved = old ? old : "";
  // A fixed shell keeps the result independent of the one set up for the person running the tests.
  setenv("SHELL", "/bin/sh", 1);
  EXPECT_EQ(run_shell(p, files, terminal), "");
  setenv("SHELL", saved.c_str(), 1);
  close(master);
  // The temporary directory may be reached through a symbolic link, so the resolved path is
  // compared.
  EXPECT_EQ(slurp(root / "where.txt"), fs::canonical(root).string() + "\n");
}

}  // namespace
}  // namespace zorv::platform
