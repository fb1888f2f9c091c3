/*
 * Fills a port table through one setter, so that a later source overwrites an earlier one:
 * built-in defaults, then the station file, then the options. Names the setter does not know are
 * dropped without an error.
 */
#include "common/platform/port_map.hpp"

#include "common/platform/spawn.hpp"
#include "common/text/basic.hpp"

namespace zorv::platform {

PortMap::PortMap(const Files& files, const std::vector<std::string>& port_options) : files_(files) {
  if (!find_program("lpr").empty()) printer_ = "|lpr";
  if (files.exists("SYSTEM\\PORTS.SYS")) {
    try {
      InputFile f = files.open_input("SYSTEM\\PORTS.SYS");
      while (!f.eof()) {
        std::string line = text::trim(f.read_line());
        if (line.empty() || line[0] == '*' || line[0] == '#') continue;
        std::size_t blank = line.find_first_of(" \t");
        // A line with a name alone has blank == npos, which makes this search give npos too, so
        // the line is skipped.
        std::size_t device = line.find_first_not_of(" \t", blank);
        if (device != std::string::npos) set(line.substr(0, blank), line.substr(device));
      }
    } catch (const BasicError&) {
      // An unreadable file leaves the ports as they were.
    }
  }
  for (const std::string& o : port_options) {
    std::size_t eq = o.find('=');
    if (eq != std::string::npos) set(o.substr(0, eq), o.substr(eq + 1));
  }
}

void PortMap::set(std::string name, std::string device) {
  name = text::ucase(name);
  if (!name.empty() && name.back() == ':') name.pop_back();
  while (!device.empty() && (device.back() == ' ' || device.back() == '\t')) device.pop_back();
  // "com3:" arrives here as "COM3" and sets index 2; "COM5" and "COM10" match nothing.
  if (name.size() == 4 && name.starts_with("COM") && name[3] >= '1' && name[3] <= '4') {
    com_[static_cast<std::size_t>(name[3] - '1')] = device;
  } else if (name == "LPT1" || name == "PRN") {
    // An empty device, as from the option "LPT1=", leaves no printer.
    printer_ = device;
  }
}

}  // namespace zorv::platform
