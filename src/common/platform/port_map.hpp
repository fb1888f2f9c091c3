// Which device stands behind each port name: COMn on /dev/ttyS(n-1) and LPT1 on `lpr` (when it
// is installed) unless SYSTEM\PORTS.SYS in the station directory or a --port option says
// otherwise (the options win). Lines of PORTS.SYS:
//   COM1: /dev/ttyUSB0        a device text as serial_device.hpp lists them
//   LPT1: |lpr -P office      a command that printed lines are piped to (no shell)
//   LPT1: PRINTER.TXT         a file that printed lines are appended to
// Lines starting with "*" or "#" are comments; names are matched without regard to case and
// lines naming anything else are skipped.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/platform/files.hpp"

namespace zorv::platform {

class PortMap {
 public:
  // The options are "COMn=DEVICE" texts as --port takes them.
  explicit PortMap(const Files& files, const std::vector<std::string>& port_options = {});
  // The device of COMn (n from 1 to 4).
  const std::string& com(int n) const { return com_.at(static_cast<std::size_t>(n - 1)); }
  // The printer: "|command args", a file name, or empty for none.
  const std::string& printer() const { return printer_; }
  const Files& files() const { return files_; }

 private:
  void set(std::string name, std::string device);

  const Files& files_;
  std::array<std::string, 4> com_{"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS3"};
  std::string printer_;
};

}  // namespace zorv::platform
