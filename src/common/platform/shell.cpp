#include "common/platform/shell.hpp"

#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "common/platform/spawn.hpp"

namespace zorv::platform {

namespace {

// Wakes a wait when the shell ends. Without a process descriptor the wait looks every
// quarter second.
class ShellWait : public WaitSource {
 public:
  ShellWait(Platform& p, pid_t pid) : p_(p), pid_(pid) {
    fd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    p_.add_wait_source(*this);
  }
  ~ShellWait() override {
    p_.remove_wait_source(*this);
    if (running()) {
      // The program is ending with the shell still open (its run time is over).
      ::kill(pid_, SIGHUP);
      while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
      }
    }
    if (fd_ >= 0) ::close(fd_);
  }
  void prepare_wait(WaitSet& w) override {
    if (fd_ >= 0) {
      w.add_fd(fd_);
    } else {
      w.due_in(0.25);
    }
  }
  bool running() {
    if (done_) return false;
    int status;
    pid_t r = ::waitpid(pid_, &status, WNOHANG);
    done_ = r == pid_ || (r < 0 && errno == ECHILD);
    return !done_;
  }

 private:
  Platform& p_;
  pid_t pid_;
  int fd_ = -1;
  bool done_ = false;
};

// Keeps the keyboard's interrupt and quit signals for the shell while it runs.
class SignalsForChild {
 public:
  SignalsForChild() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGINT, &ignore, &int_);
    ::sigaction(SIGQUIT, &ignore, &quit_);
  }
  ~SignalsForChild() {
    ::sigaction(SIGINT, &int_, nullptr);
    ::sigaction(SIGQUIT, &quit_, nullptr);
  }

 private:
  struct sigaction int_ {
  }, quit_{};
};

}  // namespace

std::string run_shell(Platform& p, const Files& files, const std::string& terminal) {
  int tty = ::open(terminal.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty < 0) {
    return "No terminal for a shell: start ZORV from a terminal window to use one.";
  }
  const char* env = std::getenv("SHELL");
  std::string shell = env && *env ? env : "/bin/sh";
  SignalsForChild signals;
  pid_t pid = spawn({shell}, tty, tty, tty, files.root().string());
  int e = errno;
  ::close(tty);
  if (pid < 0) return "Cannot start the shell " + shell + ": " + std::strerror(e);
  ShellWait shell_wait(p, pid);
  while (shell_wait.running()) {
    p.wait_io(3600);
    p.keyboard.clear();
  }
  return {};
}

}  // namespace zorv::platform
