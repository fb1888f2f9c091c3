// tncsim: a TNC-2 style TNC without a radio, for running the station without one.
//   tncsim [--feed FILE] [--rate LINES_PER_MIN] [--loop] [--echo DIGI] [--log FILE]
//          [--pty | --stdio]
// --pty serves a pseudo-terminal and prints the path of its other side, the device to give
// the station (for example --port COM1=/dev/pts/7); --stdio, the default, talks on standard
// input and output (on a terminal in raw mode, where Ctrl-] ends it). It runs until it is
// interrupted or standard input ends.
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "common/platform/clock.hpp"
#include "tools/tncsim/tnc_sim.hpp"

using zorv::tncsim::Tnc;

namespace {

volatile std::sig_atomic_t stop_requested = 0;
void request_stop(int) {
  stop_requested = 1;
}

constexpr char kCtrlBracket = 0x1d;

struct Options {
  std::string feed;
  zorv::tncsim::TncOptions tnc;
  bool pty = false;
};

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::invalid_argument(a + " needs a value");
      return argv[++i];
    };
    if (a == "--feed") {
      o.feed = value();
    } else if (a == "--rate") {
      std::string v = value();
      char* end = nullptr;
      o.tnc.rate = std::strtod(v.c_str(), &end);
      if (v.empty() || *end || !(o.tnc.rate > 0)) throw std::invalid_argument("bad --rate " + v);
    } else if (a == "--loop") {
      o.tnc.loop = true;
    } else if (a == "--echo") {
      o.tnc.echo = value();
    } else if (a == "--log") {
      o.tnc.log = value();
    } else if (a == "--pty") {
      o.pty = true;
    } else if (a == "--stdio") {
      o.pty = false;
    } else {
      throw std::invalid_argument("unknown option " + a);
    }
  }
  return o;
}

std::vector<zorv::tncsim::FeedLine> read_feed(const std::string& path) {
  if (path.empty()) return {};
  std::ifstream f(path, std::ios::binary);
  if (!f) throw std::runtime_error("cannot read the feed " + path);
  std::ostringstream s;
  s << f.rdbuf();
  return zorv::tncsim::parse_feed(s.str());
}

void make_raw(int fd) {
  termios t{};
  if (tcgetattr(fd, &t) != 0) return;
  cfmakeraw(&t);
  tcsetattr(fd, TCSANOW, &t);
}

// The pseudo-terminal: its master side, and its slave side held open so that the master
// never sees a hang-up while the station is away.
struct Pty {
  int master = -1, held = -1;
  std::string path;
  Pty() {
    master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
      throw std::runtime_error(std::string("no pseudo-terminal: ") + std::strerror(errno));
    }
    path = ptsname(master);
    held = open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (held < 0) throw std::runtime_error("cannot open " + path + ": " + std::strerror(errno));
    make_raw(held);  // no echo and no line editing by the terminal driver
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  }
  ~Pty() {
    close(held);
    close(master);
  }
};

// Standard input in raw mode while tncsim runs, when it is a terminal.
struct RawInput {
  termios saved{};
  bool terminal = isatty(0) && tcgetattr(0, &saved) == 0;
  RawInput() {
    if (terminal) make_raw(0);
  }
  ~RawInput() {
    if (terminal) tcsetattr(0, TCSANOW, &saved);
  }
};

// Runs the TNC between the two descriptors until asked to stop or the input ends.
void serve(Tnc& tnc, const zorv::platform::Clock& clock, int in, int out, bool terminal) {
  std::string pending;
  bool input_open = true;
  while (!stop_requested && (input_open || !pending.empty())) {
    tnc.run();
    pending += tnc.take_output();
    if (pending.size() > Tnc::kMaxOutput) pending.erase(0, pending.size() - Tnc::kMaxOutput);
    while (!pending.empty()) {
      ssize_t n = write(out, pending.data(), pending.size());
      if (n <= 0) break;  // the other side is not reading now
      pending.erase(0, static_cast<std::size_t>(n));
    }
    double due = tnc.next_due() - clock.now();
    int timeout = std::isinf(due) ? -1 : static_cast<int>(std::ceil(std::max(0.0, due) * 1000));
    pollfd fds[2] = {{input_open ? in : -1, POLLIN, 0}, {out, POLLOUT, 0}};
    int r = poll(fds, pending.empty() ? 1 : 2, pending.empty() ? timeout : std::min(timeout, 1000));
    if (r < 0 && errno != EINTR) throw std::runtime_error(std::strerror(errno));
    if (r > 0 && (fds[0].revents & (POLLIN | POLLHUP))) {
      char buf[512];
      ssize_t n = read(in, buf, sizeof buf);
      if (n > 0) {
        std::string_view got(buf, static_cast<std::size_t>(n));
        if (terminal && got.find(kCtrlBracket) != got.npos) return;
        tnc.input(got);
      } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
        input_open = false;
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Options o = parse(argc, argv);
    zorv::platform::RealClock clock;
    Tnc tnc(clock, read_feed(o.feed), o.tnc);
    struct sigaction sa {};
    sa.sa_handler = request_stop;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    if (o.pty) {
      Pty pty;
      std::cout << pty.path << std::endl;
      serve(tnc, clock, pty.master, pty.master, false);
    } else {
      RawInput raw;
      if (raw.terminal) std::cerr << "tncsim: Ctrl-] ends\r\n";
      serve(tnc, clock, 0, 1, raw.terminal);
    }
  } catch (const std::invalid_argument& e) {
    std::cerr << "tncsim: " << e.what() << "\n"
              << "usage: tncsim [--feed FILE] [--rate LINES_PER_MIN] [--loop] [--echo DIGI]"
                 " [--log FILE] [--pty | --stdio]\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "tncsim: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
