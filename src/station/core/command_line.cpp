/*
 * Walks the arguments once, offering each to the platform's option reader first and treating
 * whatever it declines as the single / switch.
 */
#include "station/core/command_line.hpp"

#include <stdexcept>

#include "common/text/basic.hpp"

namespace zorv {

StartOptions parse_command_line(int argc, char** argv) {
  StartOptions o;
  bool switched = false;
  for (int i = 1; i < argc;) {
    if (int used = platform::take_platform_option(argc, argv, i, o.platform)) {
      i += used;
      continue;
    }
    std::string a = argv[i++];
    if (a.size() < 2 || a[0] != '/') throw std::invalid_argument("unknown option " + a);
    if (switched) throw std::invalid_argument("only one / switch may be given: " + a);
    switched = true;
    std::string rest = text::ucase(a.substr(1));
    if (rest == "B") {
      o.reload_backup = true;
    } else {
      // "/gps1" selects GPS; B alone is taken, so it cannot name an extension.
      o.extension = text::left(rest, 3);
    }
  }
  return o;
}

}  // namespace zorv
