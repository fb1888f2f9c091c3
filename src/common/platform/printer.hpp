// The printer "LPT1": lines go to a command (one print job per run of lines, ended by
// end_job() or when the printer is dropped) or are appended to a file in the station
// directory, as PortMap::printer() names it. A printer that is not there or fails raises
// BasicError 25 (device fault).
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

#include "common/platform/files.hpp"

namespace zorv::platform {

// True for the names that mean the printer rather than a file: "LPT1", "LPT1:", "PRN".
bool is_printer_name(std::string_view name);

class Printer {
 public:
  // destination: "|command args", a file name, or empty for no printer.
  Printer(const Files& files, std::string destination);
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // Prints one line (a command gets it with LF, a file with CR LF).
  void write_line(std::string_view text);
  // Hands the lines printed since the last job to the command and waits for it to take them.
  void end_job();

 private:
  const Files& files_;
  std::string destination_;
  int pipe_ = -1;  // the running command's standard input
  pid_t pid_ = -1;
};

}  // namespace zorv::platform
