/*
 * Looks up executables and starts child processes without waiting for them, so reaping is left to
 * the caller; the two functions are independent, since spawn leaves its own path search to
 * posix_spawnp.
 */
#include "common/platform/spawn.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

extern char** environ;

namespace zorv::platform {

std::string find_program(const std::string& name) {
  if (name.empty()) return {};
  if (name.find('/') != std::string::npos) return ::access(name.c_str(), X_OK) == 0 ? name : "";
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  // The <= lets an empty last entry count as the current directory: with "/bin:" i reaches 5, the
  // size, and "./name" is still tried.
  for (std::size_t i = 0; i <= dirs.size();) {
    std::size_t j = std::min(dirs.find(':', i), dirs.size());
    std::string candidate = (j > i ? dirs.substr(i, j - i) : ".") + "/" + name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    i = j + 1;
  }
  return {};
}

pid_t spawn(const std::vector<std::string>& argv, int in, int out, int err,
            const std::string& dir) {
  if (argv.empty()) {
    errno = EINVAL;
    return -1;
  }
  posix_spawn_file_actions_t fa;
  posix_spawnattr_t attr;
  posix_spawn_file_actions_init(&fa);
  posix_spawnattr_init(&attr);
  const int fds[3] = {in, out, err};
  for (int target = 0; target < 3; ++target) {
    if (fds[target] >= 0) {
      posix_spawn_file_actions_adddup2(&fa, fds[target], target);
    } else {
      posix_spawn_file_actions_addopen(&fa, target, "/dev/null", target ? O_WRONLY : O_RDONLY, 0);
    }
  }
  if (!dir.empty()) posix_spawn_file_actions_addchdir_np(&fa, dir.c_str());
  sigset_t all, none;
  sigfillset(&all);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setsigmask(&attr, &none);
  // Without these flags both signal sets are ignored and the child inherits the caller's blocked
  // and ignored signals.
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  std::vector<char*> args;
  // The pointers borrow argv's strings, which outlive the call; posix_spawnp needs the closing
  // null.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  int r = posix_spawnp(&pid, args[0], &fa, &attr, args.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  posix_spawnattr_destroy(&attr);
  // posix_spawnp returns its error number; storing it after the clean-up keeps the destroy calls
  // from overwriting errno.
  if (r != 0) {
    errno = r;
    return -1;
  }
  return pid;
}

}  // namespace zorv::platform
