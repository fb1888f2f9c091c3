// ZORV: the station program.
#include <iostream>
#include <stdexcept>
#include <utility>

#include "common/platform/station_dir.hpp"
#include "station/core/main_loop.hpp"
#include "station/core/start_up.hpp"
#include "station/core/zorv.hpp"
#include "station/serial/tnc_link.hpp"

// Returns 0 after a normal end, EndProgram included, 1 for an exception that reaches the outer
// handler, 2 for a bad command line and 3 when the run time is over.
int main(int argc, char** argv) {
  using namespace zorv;
  StartOptions options;
  try {
    options = parse_command_line(argc, argv);
  } catch (const std::invalid_argument& e) {
    std::cerr << "zorv: " << e.what()
              << "\nusage: zorv [/B | /XXX] [--home DIR] [--headless] "
                 "[--port COMn=DEVICE]... [--keys FILE|-] [--snapshot FILE.png] "
                 "[--max-seconds N] [--clock \"YYYY-MM-DD HH:MM:SS\"] [--sound-log FILE]\n";
    return 2;
  }
  try {
    platform::Files files = platform::open_station_dir(options.platform.home);
    // The platform is made before the state, which keeps a reference to it, and so outlives it.
    platform::Platform p(options.platform);
    Zorv z(p, std::move(files));
    try {
      // A ResumeMainLoop thrown here skips the remaining set-up steps, and the program still goes
      // on to the main loop.
      try {
        guarded(z, [&] { start_up(z, options); });
        open_ports(z, options.platform.ports);
        settle_tnc_port(z);
      } catch (const ResumeMainLoop&) {
      }
      run_main_loop(z);
    } catch (const EndProgram&) {
    } catch (const platform::RunTimeOver&) {
      p.finish();
      return 3;
    }
    p.finish();
  } catch (const std::exception& e) {
    std::cerr << "zorv: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
