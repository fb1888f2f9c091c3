// The devices reached through a descriptor: ttys and networked serial ports.
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/platform/basic_error.hpp"
#include "common/platform/serial_devices.hpp"

namespace zorv::platform {

namespace {

// Limits one wait for room, not the whole send: a device that keeps taking a few characters within
// each 5 seconds never times out.
constexpr int kSendTimeoutMs = 5000;
constexpr int kConnectTimeoutMs = 3000;

[[noreturn]] void cannot_open(const std::string& what, int e) {
  throw BasicError(err::kDeviceFault, what + ": " + std::strerror(e));
}

// Moves characters through a non-blocking descriptor; the end of the stream or an error other
// than "nothing now" means the device is gone.
class FdDevice : public SerialDevice {
 public:
  FdDevice(int fd, std::string name, bool socket)
      : fd_(fd), name_(std::move(name)), socket_(socket) {}
  ~FdDevice() override { ::close(fd_); }
  int fd() const override { return fd_; }

  // Reads until nothing is waiting, even when room has run out, so that the surplus is taken off
  // the device and counted. With room for 10 and 25 characters waiting, 10 are appended and 15
  // returned as dropped.
  std::size_t receive(std::string& to, std::size_t room) override {
    std::size_t dropped = 0;
    char buf[4096];
    for (;;) {
      ssize_t n = ::read(fd_, buf, sizeof buf);
      if (n > 0) {
        std::size_t take = std::min(room, static_cast<std::size_t>(n));
        to.append(buf, take);
        room -= take;
        dropped += static_cast<std::size_t>(n) - take;
      } else if (n == 0) {
        throw DeviceLost{name_ + ": the device has gone"};
      } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
        return dropped;
      } else if (errno != EINTR) {
        lost();
      }
    }
  }

  void send(std::string_view text) override {
    while (!text.empty()) {
      // MSG_NOSIGNAL turns a write to a closed connection into an error return; without it SIGPIPE
      // would by default end the process. A tty has to go through write() because send() works
      // only on sockets.
      ssize_t n = socket_ ? ::send(fd_, text.data(), text.size(), MSG_NOSIGNAL)
                          : ::write(fd_, text.data(), text.size());
      if (n >= 0) {
        text.remove_prefix(static_cast<std::size_t>(n));
      } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
        pollfd p{fd_, POLLOUT, 0};
        // An interrupted poll matches neither test below, so the loop simply tries the write
        // again.
        int r = ::poll(&p, 1, kSendTimeoutMs);
        if (r == 0) throw BasicError(err::kDeviceTimeout, name_ + ": the device takes nothing");
        if (r > 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL))) lost();
      } else if (errno != EINTR) {
        lost();
      }
    }
  }

 protected:
  [[noreturn]] void lost() const { throw DeviceLost{name_ + ": " + std::strerror(errno)}; }

  int fd_;
  std::string name_;
  bool socket_;
};

// Modem lines through the modem-control ioctls. A tty without them (a pseudo-terminal) keeps
// the bits it was given and reads DSR as on.
class TtyDevice : public FdDevice {
 public:
  using FdDevice::FdDevice;

  int modem_control() override {
    int m = 0;
    if (!ioctl_ok(::ioctl(fd_, TIOCMGET, &m))) return kept_;
    return (m & TIOCM_DTR ? kDtr : 0) | (m & TIOCM_RTS ? kRts : 0);
  }
  void set_modem_control(int bits) override {
    // Kept before the ioctls, so that a tty without modem lines reads back through modem_control()
    // what was last set.
    kept_ = bits & (kDtr | kRts);
    int on = (bits & kDtr ? TIOCM_DTR : 0) | (bits & kRts ? TIOCM_RTS : 0);
    // TIOCMBIS and TIOCMBIC touch only the bits they are given, so each line goes into one of the
    // two masks: with DTR alone wanted, on holds DTR and off holds RTS.
    int off = (TIOCM_DTR | TIOCM_RTS) & ~on;
    if (ioctl_ok(::ioctl(fd_, TIOCMBIS, &on))) ioctl_ok(::ioctl(fd_, TIOCMBIC, &off));
  }
  bool dsr() override {
    int m = 0;
    if (!ioctl_ok(::ioctl(fd_, TIOCMGET, &m))) return true;
    return m & TIOCM_DSR;
  }

 private:
  // False when the tty has no modem lines; throws when the device is gone.
  bool ioctl_ok(int r) const {
    if (r == 0) return true;
    if (errno == ENOTTY || errno == EINVAL) return false;
    lost();
  }
  int kept_ = kDtr | kRts;
};

// A networked serial port: bytes pass through unchanged; the modem lines are kept here.
class TcpDevice : public FdDevice {
 public:
  using FdDevice::FdDevice;
  int modem_control() override { return kept_; }
  void set_modem_control(int bits) override { kept_ = bits & (kDtr | kRts); }
  bool dsr() override { return true; }

 private:
  int kept_ = kDtr | kRts;
};

speed_t speed_of(int baud) {
  switch (baud) {
    case 75:
      return B75;
    case 110:
      return B110;
    case 150:
      return B150;
    case 300:
      return B300;
    case 600:
      return B600;
    case 1200:
      return B1200;
    case 1800:
      return B1800;
    case 2400:
      return B2400;
    case 4800:
      return B4800;
    case 19200:
      return B19200;
    case 38400:
      return B38400;
    case 57600:
      return B57600;
    case 115200:
      return B115200;
    // An unlisted rate falls back to 9600 baud without an error.
    default:
      return B9600;
  }
}

}  // namespace

std::unique_ptr<SerialDevice> open_tty(const std::string& path, const LineSettings& line) {
  // O_NOCTTY keeps the line from becoming the controlling terminal, and receive() needs O_NONBLOCK
  // to come back when nothing is waiting.
  int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) cannot_open(path, errno);
  // Built before the settings are made, so that each throw below closes the descriptor.
  auto dev = std::make_unique<TtyDevice>(fd, path, false);
  termios t{};
  if (::tcgetattr(fd, &t) != 0) cannot_open(path + " is not a serial device", errno);
  ::cfmakeraw(&t);
  t.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
  t.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
  // CLOCAL makes the line work without a carrier signal, and CREAD turns the receiver on.
  t.c_cflag |= CLOCAL | CREAD;
  t.c_cflag |= line.data_bits == 5   ? CS5
               : line.data_bits == 6 ? CS6
               : line.data_bits == 7 ? CS7
                                     : CS8;
  // PARENB alone means even parity, so a letter other than N or O gives even.
  if (line.parity != 'N') t.c_cflag |= PARENB | (line.parity == 'O' ? PARODD : 0);
  if (line.stop_bits == 2) t.c_cflag |= CSTOPB;
  t.c_cc[VMIN] = 1;  // with O_NONBLOCK: "nothing now" is EAGAIN, and 0 is a hang-up
  t.c_cc[VTIME] = 0;
  ::cfsetispeed(&t, speed_of(line.baud));
  ::cfsetospeed(&t, speed_of(line.baud));
  // The input flush after this discards what arrived under the old settings.
  if (::tcsetattr(fd, TCSANOW, &t) != 0) cannot_open(path, errno);
  ::tcflush(fd, TCIFLUSH);
  return dev;
}

std::unique_ptr<SerialDevice> open_tcp(const std::string& host_port) {
  std::string what = "tcp:" + host_port;
  // The last colon separates the port, since an IPv6 host has colons of its own: [::1]:4001 gives
  // port 4001 and, without its brackets, host ::1.
  std::size_t colon = host_port.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == host_port.size()) {
    throw BasicError(err::kDeviceFault, what + ": not HOST:PORT");
  }
  std::string host = host_port.substr(0, colon), port = host_port.substr(colon + 1);
  if (host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (int r = ::getaddrinfo(host.c_str(), port.c_str(), &hints, &found); r != 0) {
    throw BasicError(err::kDeviceFault, what + ": " + ::gai_strerror(r));
  }
  // Each failed address overwrites this, so the error raised at the end is that of the last one
  // tried.
  int e = ECONNREFUSED;
  for (addrinfo* a = found; a; a = a->ai_next) {
    int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) {
      e = errno;
      continue;
    }
    int r = ::connect(fd, a->ai_addr, a->ai_addrlen);
    // A non-blocking connect normally ends up here. Once the socket turns writable, SO_ERROR tells
    // whether the connection was made or why it failed; r becomes 0 only on success, and otherwise
    // the socket is closed and the next address tried.
    if (r != 0 && errno == EINPROGRESS) {
      pollfd p{fd, POLLOUT, 0};
      // The limit holds for each address, so a host with three silent ones takes about 9 seconds
      // to fail.
      int ready = ::poll(&p, 1, kConnectTimeoutMs), so = 0;
      socklen_t len = sizeof so;
      if (ready == 0) {
        e = ETIMEDOUT;
      } else if (ready < 0 || ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &so, &len) != 0) {
        e = errno;
      } else if (so != 0) {
        e = so;
      } else {
        r = 0;
      }
    } else if (r != 0) {
      e = errno;
    }
    if (r == 0) {
      ::freeaddrinfo(found);
      // Without TCP_NODELAY short writes could be held back until earlier ones are acknowledged.
      int one = 1;
      ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
      return std::make_unique<TcpDevice>(fd, what, true);
    }
    ::close(fd);
  }
  ::freeaddrinfo(found);
  cannot_open(what, e);
}

}  // namespace zorv::platform
