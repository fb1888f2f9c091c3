// The tncsim program served on a pseudo-terminal, talked to through the station's serial port.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>

#include "common/platform/serial_port.hpp"
#include "common/platform/spawn.hpp"

namespace zorv::platform {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Runs the real program for each test and learns from the first line of its standard output which
// terminal to open.
class TncsimProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string templ = ::testing::TempDir() + "zorv_tncsim_XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs a writable string.
    root = mkdtemp(templ.data());
    // The temporary stream closes at the end of the statement, so the feed is complete on disk
    // before the program starts.
    std::ofstream(root / "feed.txt") << "+2 N0ABC>APRS,WIDE*:!3900.00N/07600.00W>first\n"
                                     << "+0.2 W3XYZ>APRS:>second\n";
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    pid = spawn({TNCSIM_PROGRAM, "--pty", "--feed", (root / "feed.txt").string(), "--rate", "600",
                 "--echo", "WIDE1", "--log", (root / "tx.log").string()},
                -1, out[1], -1);
    // The parent must give up its copy of the write end; otherwise the read loop would never see
    // end of file if the program died before printing its line.
    close(out[1]);
    ASSERT_GT(pid, 0);
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') slave += c;
    close(out[0]);
  }
  void TearDown() override {
    // The check matters: kill() with -1 would signal every process it may reach.
    if (pid > 0) kill(pid, SIGTERM);
    if (pid > 0) waitpid(pid, nullptr, 0);
    fs::remove_all(root);
  }

  // Everything the TNC prints until the text ends with `end` (or three seconds have passed).
  std::string until(Platform& p, SerialPort& port, std::string_view end) {
    std::string got;
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!got.ends_with(end) && std::chrono::steady_clock::now() < limit) {
      got += port.read_waiting();
      // Waits at most 50 ms at a time, so the three-second limit is still noticed when nothing
      // arrives. On a timeout the partial text is returned and shows up in the failed comparison.
      if (!got.ends_with(end)) p.wait_io(0.05);
    }
    return got;
  }

  fs::path root;
  pid_t pid = -1;
  std::string slave;
};

TEST_F(TncsimProgram, AnswersCommandsAndPlaysTheFeedOverAPseudoTerminal) {
  ASSERT_TRUE(slave.starts_with("/dev/pts/")) << slave;
  PlatformOptions o;
  o.headless = true;
  Platform p(o);
  Files files(root);
  // The station keeps using its COM1 name; the map points it at the program's terminal.
  PortMap ports(files, {"COM1=" + slave});
  SerialPort port(p, ports, "COM1:9600,N,8,1,CS0,DS0,CD0");

  port.write("\x03");
  EXPECT_EQ(until(p, port, "cmd:"), "\r\ncmd:");
  port.write("ECHO OFF\r");
  EXPECT_EQ(until(p, port, "cmd:"), "ECHO OFF\r\nECHO was ON\r\ncmd:");
  struct Exchange {
    const char* sent;
    const char* answer;
  } exchanges[] = {
      {"AUTOLF OFF\r", "AUTOLF was ON\rcmd:"},
      {"MYCALL N0CALL\r", "MYCALL was NOCALL\rcmd:"},
      {"UN ZORV VIA RELAY,WIDE\r", "UNPROTO was CQ\rcmd:"},
      {"UN\r", "UNPROTO ZORV VIA RELAY,WIDE\rcmd:"},
      {"MCOM OFF\r", "MCOM was OFF\rcmd:"},
      {"SOMETHING ELSE\r", "cmd:"},
  };
  for (const Exchange& e : exchanges) {
    port.write(e.sent);
    EXPECT_EQ(until(p, port, "cmd:"), e.answer) << e.sent;
  }
  port.write("K\r");
  // The feed was held during the commands, so its first line appears only now. The second follows
  // 0.2 s later, by its own delay.
  EXPECT_EQ(until(p, port, "first\r"), "N0ABC>APRS,WIDE*:!3900.00N/07600.00W>first\r");
  port.write("!3900.00N/07600.00W>hello\r");
  // ECHO is off, so the text ending in "hello" is not the typed line but the frame heard back by
  // way of WIDE1, after the second feed line.
  EXPECT_EQ(until(p, port, "hello\r"),
            "W3XYZ>APRS:>second\rN0CALL>ZORV,WIDE1*:!3900.00N/07600.00W>hello\r");
  EXPECT_NE(slurp(root / "tx.log").find(" tx: N0CALL>ZORV,RELAY,WIDE:!3900.00N/07600.00W>hello\n"),
            std::string::npos);

  kill(pid, SIGTERM);
  int status = -1;
  waitpid(pid, &status, 0);
  // The child has been reaped, so TearDown must not signal or wait for that id again.
  pid = -1;
  // SIGTERM has to lead to an orderly exit with status 0; a program killed by the signal would
  // fail WIFEXITED.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
}  // namespace zorv::platform
