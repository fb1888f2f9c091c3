// Starting other programs: the printer command and the operator's shell.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace zorv::platform {

// The path of a program: a name with a "/" as it stands when it can be run, else the first
// match on $PATH; empty when there is none.
std::string find_program(const std::string& name);

// Starts argv[0] (looked up on $PATH) with the given descriptors as its standard input,
// output and error (-1: /dev/null), default signal handling, and `dir` as its working
// directory when not empty. Returns the process id, or -1 with errno set.
pid_t spawn(const std::vector<std::string>& argv, int in, int out, int err,
            const std::string& dir = {});

}  // namespace zorv::platform
