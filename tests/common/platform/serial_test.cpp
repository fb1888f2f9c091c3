/*
 * Exercises the serial port layer from the text of an open statement down to the bytes, with a
 * pseudo-terminal, a loopback TCP socket, a shared memory line or the simulated TNC at the far
 * end. A PortMap turns a COM number into a device name, and a SerialPort opens that device and
 * buffers what comes in. Tests with real file descriptors run on the real clock and poll through
 * wait_for, while the others read the platform's own clock and can compare times exactly. Failures
 * arrive as BASIC error numbers through error_of, where 0 means that nothing was raised.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>

#include "common/platform/serial_port.hpp"
#include "test_support.hpp"

namespace zorv::platform {
namespace {

namespace fs = std::filesystem;
using testing::error_of;

fs::path make_temp_dir() {
  fs::path dir = testing::make_temp_dir("zorv_serial");
  // The simulator test logs to LOGS\SIM.LOG, so the directory is there before a port opens.
  fs::create_directories(dir / "LOGS");
  return dir;
}

std::string slurp(const fs::path& p) {
  // A missing file reads as an empty string, so a search in it fails the expectation instead of
  // throwing.
  std::ifstream f(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// A headless platform on the real clock, for devices that answer in their own time.
std::unique_ptr<Platform> real_time_platform() {
  PlatformOptions o;
  o.headless = true;
  return std::make_unique<Platform>(o);
}

// Waits (sleeping in the platform) until the condition holds or a few seconds have passed.
bool wait_for(Platform& p, const std::function<bool()>& done, double seconds = 3) {
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // The condition is tested before the time limit, so one that already holds returns without
  // sleeping. An error raised inside the condition is not caught here and leaves wait_for.
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    p.wait_io(0.02);
  }
  return true;
}

// The master side of a pseudo-terminal; the port opens the slave side by its path.
struct Pty {
  // -1 means closed.
  int master = -1;
  std::string slave;
  Pty() {
    // O_NOCTTY keeps the terminal from becoming the controlling terminal of the test process.
    master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    EXPECT_GE(master, 0);
    // The slave cannot be opened by its path until access is granted and the pair is unlocked.
    EXPECT_EQ(grantpt(master), 0);
    EXPECT_EQ(unlockpt(master), 0);
    // ptsname returns a static buffer that a later call may overwrite, so the name is copied into
    // the string.
    slave = ptsname(master);
  }
  ~Pty() { close_master(); }
  void close_master() {
    if (master >= 0) ::close(master);
    // Forgetting the descriptor lets the destructor run after an explicit close without closing a
    // reused number.
    master = -1;
  }
  void send(std::string_view s) const {
    // A fatal assertion needs a function that returns void, and it ends only send, not the calling
    // test.
    ASSERT_EQ(::write(master, s.data(), s.size()), ssize_t(s.size()));
  }
  // What the port wrote, as far as it has arrived within a second.
  std::string received(std::size_t want) const {
    std::string got;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (got.size() < want && std::chrono::steady_clock::now() < until) {
      pollfd p{master, POLLIN, 0};
      // The short poll lets the loop look at the deadline again. One read takes up to 256 bytes,
      // so the result can be longer than asked for, which exposes surplus output.
      if (::poll(&p, 1, 50) == 1) {
        char buf[256];
        ssize_t n = ::read(master, buf, sizeof buf);
        if (n > 0) got.append(buf, static_cast<std::size_t>(n));
      }
    }
    return got;
  }
};

TEST(SerialOpenText, SettingsComeFromTheBasicOpenText) {
  // Fields left out or empty take defaults: "COM4:" means 300,E,7,1, and the gap in "COM3:1200,,8"
  // leaves parity E. Letters in lower case are accepted and parity comes back in upper case. RB512
  // replaces the default buffer size.
  struct Case {
    const char* text;
    int port, baud;
    char parity;
    int data, stop;
    std::size_t buffer;
  } cases[] = {
      {"COM1:4800,N,8,1,CS0,DS0,CD0", 1, 4800, 'N', 8, 1, kReceiveBuffer},
      {"com2:9600,e,7,1,cs0,ds0,cd0", 2, 9600, 'E', 7, 1, kReceiveBuffer},
      {"COM4:", 4, 300, 'E', 7, 1, kReceiveBuffer},
      {"COM3:1200,,8", 3, 1200, 'E', 8, 1, kReceiveBuffer},
      {"COM1:300,O,7,2,RS,RB512", 1, 300, 'O', 7, 2, 512},
  };
  for (const Case& c : cases) {
    LineSettings s = parse_open_text(c.text);
    EXPECT_EQ(s.port, c.port) << c.text;
    EXPECT_EQ(s.baud, c.baud) << c.text;
    EXPECT_EQ(s.parity, c.parity) << c.text;
    EXPECT_EQ(s.data_bits, c.data) << c.text;
    EXPECT_EQ(s.stop_bits, c.stop) << c.text;
    EXPECT_EQ(s.buffer, c.buffer) << c.text;
  }
  // A wrong device name, a port above 4 or a missing colon is a bad file name. A bad value after
  // the colon is an illegal function call.
  struct Bad {
    const char* text;
    int error;
  } bad[] = {
      {"COM5:", err::kBadFileName},
      {"LPT1:", err::kBadFileName},
      {"COM1", err::kBadFileName},
      {"COM1:4801", err::kIllegalFunctionCall},
      {"COM1:9600,X", err::kIllegalFunctionCall},
      {"COM1:9600,N,9", err::kIllegalFunctionCall},
      {"COM1:9600,N,8,3", err::kIllegalFunctionCall},
      {"COM1:9600,N,8,1,XX0", err::kIllegalFunctionCall},
      {"COM1:9600,N,8,1,RB0", err::kIllegalFunctionCall},
  };
  for (const Bad& b : bad) EXPECT_EQ(error_of([&] { parse_open_text(b.text); }), b.error) << b.text;
}

class SerialTest : public ::testing::Test {
 protected:
  // Ports local to a test body are destroyed before this runs, so their files are closed when the
  // directory goes.
  void TearDown() override { fs::remove_all(root); }
  void put(const std::string& name, const std::string& content) {
    // The temporary stream closes at the end of the statement, so the content is on disk before a
    // port reads it. Directories in the name must already exist.
    std::ofstream(root / name, std::ios::binary) << content;
  }
  // Must stay ahead of files, which is built from it: members are initialised in the order of
  // declaration.
  fs::path root = make_temp_dir();
  Files files{root};
};

TEST_F(SerialTest, PortsFileAndOptionsNameTheDevices) {
  fs::create_directories(root / "SYSTEM");
  put("SYSTEM/PORTS.SYS",
      "* the TNC on a USB adapter\r\n"
      "com1: /dev/ttyUSB0\r\n"
      "COM2:\t tcp:radio.local:4001  \r\n"
      "# COM3: /dev/ttyS9\r\n"
      "COM9: /dev/null\r\n"
      "LPT1: |lpr -P office\r\n");
  // An option outranks the file, as COM2 shows. COM3 is commented out in the file and falls back
  // to /dev/ttyS2, one below its own number.
  PortMap ports(files, {"COM2=sim:FEED.TXT,loop", "com4=/dev/ttyACM0"});
  EXPECT_EQ(ports.com(1), "/dev/ttyUSB0");
  EXPECT_EQ(ports.com(2), "sim:FEED.TXT,loop");
  EXPECT_EQ(ports.com(3), "/dev/ttyS2");
  EXPECT_EQ(ports.com(4), "/dev/ttyACM0");
  EXPECT_EQ(ports.printer(), "|lpr -P office");
  PortMap defaults(files);
  EXPECT_EQ(defaults.com(1), "/dev/ttyUSB0");
  fs::remove(root / "SYSTEM" / "PORTS.SYS");
  EXPECT_EQ(PortMap(files).com(1), "/dev/ttyS0");
}

TEST_F(SerialTest, APortThatCannotBeOpenedIsADeviceFault) {
  auto p = Platform::for_tests();
  // The feed exists, so "sim:FEED.TXT,bogus" can only fail for its unknown option.
  put("FEED.TXT", "A>B:c\n");
  for (const char* device :
       {"/nonexistent/ttyUSB7", "ttyNOSUCH", "/dev/null", "tcp:127.0.0.1:1", "tcp:nohostname",
        "sim:NOPE.TXT", "sim:FEED.TXT,bogus", "sim:,rate=0"}) {
    PortMap ports(files, {std::string("COM1=") + device});
    EXPECT_EQ(error_of([&] { SerialPort port(*p, ports, "COM1:4800,N,8,1"); }), err::kDeviceFault)
        << device;
  }
}

TEST_F(SerialTest, BytesGoBothWaysOverAPseudoTerminal) {
  auto p = real_time_platform();
  Pty pty;
  PortMap ports(files, {"COM1=" + pty.slave});
  SerialPort port(*p, ports, "COM1:4800,N,8,1,CS0,DS0,CD0");
  EXPECT_EQ(port.loc(), 0u);
  pty.send("N0CALL>ZORV:hi\r\nW1AW>ZORV:yo\r");
  // 16 bytes up to the first line feed and 13 after it make 29, so CR and LF both arrive unchanged
  // and are counted.
  ASSERT_TRUE(wait_for(*p, [&] { return port.loc() == 29; })) << port.loc();
  EXPECT_EQ(port.read_line(), "N0CALL>ZORV:hi");
  // Starting at "W1AW" shows that read_line consumed the LF along with the CR.
  EXPECT_EQ(port.read(4), "W1AW");
  EXPECT_EQ(port.read_waiting(), ">ZORV:yo\r");
  EXPECT_EQ(port.loc(), 0u);
  // The literal is split because "\x03c" would take the c as another hex digit.
  port.write(
      "\x03"
      "conv\r");
  EXPECT_EQ(pty.received(6),
            "\x03"
            "conv\r");
  // A pseudo-terminal has no modem lines: the port keeps what it was told and DSR reads on.
  port.set_modem_control(kRts);
  EXPECT_EQ(port.modem_control(), kRts);
  EXPECT_TRUE(port.dsr());
}

TEST_F(SerialTest, AFullBufferLosesTheRestAndSaysSoOnce) {
  auto p = real_time_platform();
  Pty pty;
  PortMap ports(files, {"COM1=" + pty.slave});
  SerialPort port(*p, ports, "COM1:9600,N,8,1,RB64");
  std::string sent;
  for (int i = 0; sent.size() < 100; ++i) sent += static_cast<char>('A' + i % 26);
  pty.send(sent);
  // The port takes what arrives while the program waits, whatever it waits for.
  for (int i = 0; i < 10; ++i) p->wait_io(0.02);
  // Of the 100 characters 64 fit and 36 are lost. The error leaves the kept ones in place, and the
  // next call counts them.
  EXPECT_EQ(error_of([&] { port.loc(); }), err::kCommOverflow);
  EXPECT_EQ(port.loc(), 64u);
  EXPECT_EQ(port.read_waiting(), sent.substr(0, 64));
  EXPECT_EQ(error_of([&] { port.loc(); }), 0);
  // More than the 64-byte buffer can hold could never be satisfied, so it is refused instead of
  // waited for.
  EXPECT_EQ(error_of([&] { port.read(65); }), err::kIllegalFunctionCall);
}

TEST_F(SerialTest, ATtyThatDisappearsGivesDeviceErrorsUntilItIsBack) {
  auto p = real_time_platform();
  auto pty = std::make_unique<Pty>();
  // A new pseudo-terminal may get another path, so the port opens a link that can be pointed at
  // the replacement.
  fs::path link = root / "ttyTNC";
  fs::create_symlink(pty->slave, link);
  PortMap ports(files, {"COM2=" + link.string()});
  SerialPort port(*p, ports, "COM2:4800,N,8,1");
  port.set_modem_control(kRts);
  pty->close_master();  // unplugged: the device and its name are gone
  fs::remove(link);
  p->wait_io(0.05);
  EXPECT_EQ(error_of([&] { port.loc(); }), err::kDeviceIo);
  auto t0 = std::chrono::steady_clock::now();
  EXPECT_EQ(error_of([&] { port.loc(); }), err::kDeviceIo);
  EXPECT_EQ(error_of([&] { port.write("x"); }), err::kDeviceIo);
  // Attempts to open it again come a second apart, sleeping between them.
  EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(950));

  pty = std::make_unique<Pty>();  // plugged in again
  fs::create_symlink(pty->slave, link);
  EXPECT_EQ(port.loc(), 0u);
  // kRts alone differs from the kDtr | kRts set at opening, so it must have been remembered across
  // the reopening.
  EXPECT_EQ(port.modem_control(), kRts);
  pty->send("back\r");
  ASSERT_TRUE(wait_for(*p, [&] { return port.loc() == 5; }));
  EXPECT_EQ(port.read_line(), "back");
}

TEST_F(SerialTest, ModemLinesAndDsrReachTheOtherEndOfTheLine) {
  auto p = Platform::for_tests();
  // The test and the port's device share this object, so the test sees and sets the far end
  // directly.
  auto line = std::make_shared<MemoryLine>();
  SerialPort port(*p, memory_device(line));
  EXPECT_EQ(line->modem_control, kDtr | kRts);  // raised when the port opens
  // HSP: DTR cleared hands the port to the GPS, both set hand it back to the TNC.
  port.set_modem_control(port.modem_control() & ~kDtr);
  EXPECT_EQ(line->modem_control, kRts);
  port.set_modem_control(port.modem_control() | kDtr | kRts);
  EXPECT_EQ(line->modem_control, kDtr | kRts);
  line->dsr = false;
  EXPECT_FALSE(port.dsr());
  line->dsr = true;
  EXPECT_TRUE(port.dsr());
}

TEST_F(SerialTest, LineReadsTakeCrLfLfOrCrEvenWhenTheLfComesLater) {
  auto p = Platform::for_tests();
  auto line = std::make_shared<MemoryLine>();
  // The last argument is the buffer size, which the overflow below relies on.
  SerialPort port(*p, memory_device(line), 24);
  line->to_port = "$GPGGA,1\r";
  EXPECT_EQ(port.read_line(), "$GPGGA,1");
  // The leading LF completes the CR already read, so it must not produce an empty line.
  line->to_port = "\n$GPVTG,2\n12345,678,3\r\n";
  EXPECT_EQ(port.read_line(), "$GPVTG,2");
  EXPECT_EQ(port.read_line(), "12345,678,3");
  EXPECT_EQ(port.loc(), 0u);
  // 25 characters for a buffer of 24: the final O is lost.
  line->to_port = "0123456789ABCDEFGHIJKLMNO";
  EXPECT_EQ(error_of([&] { port.loc(); }), err::kCommOverflow);
  EXPECT_EQ(port.read_line(), "0123456789ABCDEFGHIJKLMN");  // a full buffer without a line end
}

TEST_F(SerialTest, AnUnpluggedLineIsRetriedOnTheClockAndGetsItsModemLinesBack) {
  auto p = Platform::for_tests();
  auto line = std::make_shared<MemoryLine>();
  SerialPort port(*p, memory_device(line));
  port.set_modem_control(kDtr);
  line->unplugged = true;
  EXPECT_EQ(error_of([&] { port.write("lost"); }), err::kDeviceIo);
  double t0 = p->clock().now();
  EXPECT_EQ(error_of([&] { port.loc(); }), err::kDeviceIo);
  EXPECT_EQ(error_of([&] { port.loc(); }), err::kDeviceIo);
  EXPECT_DOUBLE_EQ(p->clock().now() - t0, 1.0);  // the second attempt slept a second first
  line->unplugged = false;
  // Clearing the lines makes the last check meaningful: kDtr can only be back if the port set it
  // again.
  line->modem_control = 0;
  line->to_port = "ok";
  EXPECT_EQ(port.read_waiting(), "ok");
  EXPECT_EQ(line->modem_control, kDtr);
}

TEST_F(SerialTest, TheSimulatedTncWakesWaitsAtItsOwnTimesOnly) {
  auto p = Platform::for_tests();
  // Each delay counts from the line before, so the two are due at 2 and 2 + 3 = 5 seconds.
  put("FEED.TXT", "+2 A>ZORV:a\n+3 B>ZORV:b\n");
  PortMap ports(files, {"COM3=sim:feed.txt,echo=wide1,log=LOGS\\SIM.LOG"});
  SerialPort port(*p, ports, "COM3:9600,N,8,1");
  double t0 = p->clock().now();
  // Arriving data ends the wait early, long before the 100 seconds are over.
  p->wait(100);
  EXPECT_DOUBLE_EQ(p->clock().now() - t0, 2);
  EXPECT_EQ(port.read_line(), "A>ZORV:a");
  p->wait(100);
  EXPECT_DOUBLE_EQ(p->clock().now() - t0, 5);
  EXPECT_EQ(port.read_line(), "B>ZORV:b");
  p->wait(100);
  EXPECT_DOUBLE_EQ(p->clock().now() - t0, 105);  // nothing more is due

  port.write(
      "\x03"
      "ECHO OFF\r"
      "UN ZORV\r"
      "K\r"
      "hello\r");
  // ECHO OFF is still echoed because echo is on while it is typed; UN ZORV and K are not. K leaves
  // command mode, so hello goes out as a packet.
  EXPECT_EQ(port.read_waiting(), "\r\ncmd:ECHO OFF\r\nECHO was ON\r\ncmd:UNPROTO was CQ\r\ncmd:");
  p->wait(100);
  // The digipeated copy comes back one second after sending. The log holds the packet as sent,
  // without WIDE1*.
  EXPECT_DOUBLE_EQ(p->clock().now() - t0, 106);
  EXPECT_EQ(port.read_line(), "NOCALL>ZORV,WIDE1*:hello");
  EXPECT_NE(slurp(root / "LOGS" / "SIM.LOG").find("tx: NOCALL>ZORV:hello\n"), std::string::npos);
}

TEST_F(SerialTest, ACountedReadSleepsUntilTheCharactersHaveCome) {
  auto p = Platform::for_tests();
  put("FEED.TXT", "+4 ABCDEFGH>ZORV:x\n");
  PortMap ports(files, {"COM1=sim:FEED.TXT"});
  SerialPort port(*p, ports, "COM1:");
  double t0 = p->clock().now();
  // No wait is called: the read itself moves the clock to the feed's fourth second.
  EXPECT_EQ(port.read(5), "ABCDE");
  EXPECT_DOUBLE_EQ(p->clock().now() - t0, 4);
}

TEST_F(SerialTest, ANetworkedPortPassesBytesAndReconnects) {
  auto p = real_time_platform();
  int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port number is still zero, so the system picks a free one, and getsockname fetches it for
  // the device name.
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  // Listening comes first because the system completes connections into the backlog, which lets
  // the port connect before this same thread calls accept.
  ASSERT_EQ(::listen(listener, 4), 0);
  socklen_t len = sizeof a;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len);
  PortMap ports(files, {"COM2=tcp:127.0.0.1:" + std::to_string(ntohs(a.sin_port))});
  SerialPort port(*p, ports, "COM2:9600,N,8,1");
  int peer = ::accept(listener, nullptr, nullptr);
  ASSERT_GE(peer, 0);
  ASSERT_EQ(::send(peer, "W3ABC>ZORV:x\r", 13, 0), 13);
  ASSERT_TRUE(wait_for(*p, [&] { return port.loc() == 13; }));
  EXPECT_EQ(port.read_line(), "W3ABC>ZORV:x");
  port.write("MYCALL N0CALL\r");
  // Zero filling ends the 14 received bytes as a C string.
  char buf[64] = {};
  EXPECT_EQ(::recv(peer, buf, sizeof buf, 0), 14);
  EXPECT_EQ(std::string(buf), "MYCALL N0CALL\r");

  ::close(peer);  // the server drops the connection
  // error_of sits inside the condition so that the error counts as the awaited result instead of
  // escaping from wait_for.
  EXPECT_TRUE(wait_for(*p, [&] { return error_of([&] { port.loc(); }) == err::kDeviceIo; }));
  EXPECT_EQ(port.loc(), 0u);  // connected again
  peer = ::accept(listener, nullptr, nullptr);
  ASSERT_GE(peer, 0);
  ASSERT_EQ(::send(peer, "again\r", 6, 0), 6);
  ASSERT_TRUE(wait_for(*p, [&] { return port.loc() == 6; }));
  EXPECT_EQ(port.read_line(), "again");
  ::close(peer);
  ::close(listener);
}

}  // namespace
}  // namespace zorv::platform
