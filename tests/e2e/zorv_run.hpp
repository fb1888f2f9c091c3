// The real zorv program run headless on a key script in a station directory of its own. The
// test target defines ZORV_PROGRAM, the path of the program.
#pragma once

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace zorv::e2e {

// Q, Q again on the quit screen, the TNC's BText interval kept, and N(ONE) for the backup.
inline constexpr const char* kQuitSavingNothing = "QQ{Enter}N{Enter}";

struct ZorvRun {
  std::filesystem::path home;
  ZorvRun() {
    std::string t = (std::filesystem::temp_directory_path() / "zorv_e2e_XXXXXX").string();
    if (!mkdtemp(t.data())) throw std::runtime_error("mkdtemp");
    home = t;
  }
  ~ZorvRun() { std::filesystem::remove_all(home); }

  // Runs zorv on a key script with the given arguments; returns its exit status. The serial
  // ports are silent TNC simulators, so no test reaches a serial device of the machine (a
  // --port among the arguments comes later and wins).
  int zorv(const std::string& keys, const std::string& args) {
    std::ofstream(home / "keys.txt") << keys;
    std::string cmd =
        std::string(ZORV_PROGRAM) + " --headless --max-seconds 60 --home '" +
        (home / "station").string() + "' --keys '" + (home / "keys.txt").string() +
        "' --port COM1=sim: --port COM2=sim: --port COM3=sim: --port COM4=sim: " + args + " >'" +
        (home / "out.txt").string() + "' 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string file(const std::string& name) {
    std::ifstream f(home / "station" / name, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }
};

}  // namespace zorv::e2e
