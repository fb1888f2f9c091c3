// ZORV's command line: the options every program shares and the station's one "/" switch.
#pragma once

#include <string>

#include "common/platform/platform.hpp"

namespace zorv {

struct StartOptions {
  platform::PlatformOptions platform;
  bool reload_backup = false;     // "/B": reload the last backup at start
  std::string extension = "ZOR";  // "/XXX": the configuration file's extension
};

// Reads the command line: the platform's options and one "/" switch ("/B" in any case, or
// up to three characters of extension). Throws std::invalid_argument for anything else.
StartOptions parse_command_line(int argc, char** argv);

}  // namespace zorv
