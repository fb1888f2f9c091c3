// The operator's shell: $SHELL (else /bin/sh) in the station directory, on the terminal the
// program was started from, while the window stays open and drawn.
#pragma once

#include <string>

#include "common/platform/files.hpp"
#include "common/platform/platform.hpp"

namespace zorv::platform {

// Runs the shell and returns when it ends, sleeping meanwhile; keys typed into the window
// are dropped. Returns an empty text, or the message to show instead when there is no
// terminal or the shell cannot be started.
std::string run_shell(Platform& p, const Files& files, const std::string& terminal = "/dev/tty");

}  // namespace zorv::platform
