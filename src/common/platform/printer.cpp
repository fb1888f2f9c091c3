/*
 * Sends printed lines either to a file or down a pipe to a command. The first line of a job starts
 * the command, later lines reuse the pipe, and end_job() closes it and checks the exit status.
 */
#include "common/platform/printer.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "common/platform/spawn.hpp"
#include "common/text/basic.hpp"

namespace zorv::platform {

namespace {

[[noreturn]] void fault(const std::string& why) {
  throw BasicError(err::kDeviceFault, "printer: " + why);
}

// Runs of blanks separate words and quotes mean nothing: "lpr -P office" gives three words.
std::vector<std::string> split_words(std::string_view s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t j = std::min(s.find_first_of(" \t", i), s.size());
    if (j > i) out.emplace_back(s.substr(i, j - i));
    i = j + 1;
  }
  return out;
}

}  // namespace

bool is_printer_name(std::string_view name) {
  std::string n = text::ucase(text::trim(name));
  return n == "LPT1" || n == "LPT1:" || n == "PRN";
}

Printer::Printer(const Files& files, std::string destination)
    : files_(files), destination_(text::trim(destination)) {}

Printer::~Printer() {
  try {
    end_job();
  } catch (const BasicError&) {
    // A job that fails while the program ends has nobody left to tell.
  }
}

void Printer::write_line(std::string_view text) {
  if (destination_.empty()) fault("no printer is set up (LPT1 in SYSTEM\\PORTS.SYS)");
  if (destination_[0] != '|') {
    // Opened and closed for each line, so end_job() has nothing to do for a file.
    OutputFile f = files_.open_append(destination_);
    f.write_line(text);
    f.close();
    return;
  }
  if (pipe_ < 0) {
    auto argv = split_words(destination_.substr(1));
    if (argv.empty()) fault("no command after |");
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) fault(std::strerror(errno));
    std::signal(SIGPIPE, SIG_IGN);  // a command that quits early shows as a failed write
    pid_ = spawn(argv, fds[0], -1, -1);
    // Saved at once, since close() may change errno.
    int e = errno;
    ::close(fds[0]);
    if (pid_ < 0) {
      ::close(fds[1]);
      fault(argv[0] + ": " + std::strerror(e));
    }
    pipe_ = fds[1];
  }
  std::string line = std::string(text) + "\n";
  for (std::string_view rest = line; !rest.empty();) {
    ssize_t n = ::write(pipe_, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // When the command exited with an error, end_job() throws its own fault; the next line is
      // reached after an exit status of 0.
      end_job();
      fault(std::strerror(EPIPE));
    }
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
}

void Printer::end_job() {
  // Closing the pipe is what gives the command its end of input, so it has to come before the
  // wait.
  if (pipe_ < 0) return;
  ::close(pipe_);
  // Reset before a fault can be thrown, so that a second call, such as the destructor's, returns
  // at once.
  pipe_ = -1;
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) fault(destination_.substr(1) + " failed");
}

}  // namespace zorv::platform
