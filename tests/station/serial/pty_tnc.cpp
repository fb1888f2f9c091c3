/*
 * Connects the simulated TNC to the master side of a pseudo-terminal whose other side the station
 * opens as its port. The platform's waits drive it: each one moves the station's bytes into the
 * simulator and writes the answer back before the station sleeps. A system call that fails during
 * set-up or while writing the answer throws, so a test stops there.
 */
#include "pty_tnc.hpp"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace zorv::testing {

namespace {

constexpr int kStationWriteMs = 5;     // how long a station's write may take to reach the TNC
constexpr int kAnswerArrivesMs = 500;  // how long the TNC's answer may take to reach the station

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what + ": " + std::strerror(errno));
}

bool readable(int fd, int wait_ms) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, wait_ms) > 0 && (p.revents & POLLIN);
}

}  // namespace

PtyTnc::PtyTnc(platform::Platform& p, tncsim::TncOptions options,
               std::vector<tncsim::FeedLine> feed)
    : tnc(p.clock(), std::move(feed), std::move(options)), p_(p) {
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) fail("no pseudo-terminal");
  path_ = ptsname(master_);
  // Opened before the station's own descriptor, so raw mode is set in time to keep the terminal
  // from echoing bytes or changing CR to LF.
  watch_ = ::open(path_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (watch_ < 0) fail("cannot open " + path_);
  termios t{};
  if (::tcgetattr(watch_, &t) != 0) fail("no terminal settings");
  ::cfmakeraw(&t);
  ::tcsetattr(watch_, TCSANOW, &t);
  ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
  p_.add_wait_source(*this);
}

PtyTnc::~PtyTnc() {
  p_.remove_wait_source(*this);
  ::close(watch_);
  ::close(master_);
}

void PtyTnc::serve(int wait_ms) {
  std::string got;
  if (readable(master_, wait_ms)) {
    char buf[4096];
    // The master does not block, so the loop ends when nothing more is waiting.
    for (ssize_t n; (n = ::read(master_, buf, sizeof buf)) > 0;) {
      got.append(buf, static_cast<std::size_t>(n));
    }
  }
  received_ += got;
  // The bytes are counted as received even when silent, but the simulator does not see them.
  if (!silent) tnc.input(got);
  tnc.run();
  std::string answer = tnc.take_output();
  if (silent || answer.empty()) return;
  for (std::string_view rest = answer; !rest.empty();) {
    ssize_t n = ::write(master_, rest.data(), rest.size());
    if (n <= 0) fail("cannot write to the pseudo-terminal");
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
  // Waits until the answer can be read on the station's side, as the kernel may deliver it a
  // little after the write.
  readable(watch_, kAnswerArrivesMs);
}

const std::string& PtyTnc::received() {
  serve(kStationWriteMs);
  return received_;
}

void PtyTnc::prepare_wait(platform::WaitSet& w) {
  serve(kStationWriteMs);
  w.add_fd(master_);
  double due = tnc.next_due() - p_.clock().now();
  // An infinite due time means that the simulator has nothing planned, so no deadline is set.
  if (std::isfinite(due)) w.due_in(due);
}

void PtyTnc::after_wait() {
  serve(0);
}

}  // namespace zorv::testing
