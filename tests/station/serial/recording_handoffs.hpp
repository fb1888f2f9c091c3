// Test versions of the TNC link's hand-offs: they record the calls and give the answers a
// test sets up.
#pragma once

#include <string>
#include <vector>

namespace zorv {
struct Zorv;
}

namespace zorv::testing {

struct TncHandoffs {
  std::string locator = "FN42mm";  // what the grid-square plot gives
  std::string first_message;       // the first outgoing message ("" none)
  // Saved path that the alternate-path draw selects ("" none): it becomes WantedPath and is
  // programmed with change_path(z, false), as the transmitter does.
  std::string alternate;
  std::vector<std::string> calls;  // every hand-off in order
  std::vector<std::string> status_frames;
};
// Fresh for each test (the fixture resets it).
TncHandoffs& tnc_handoffs();

}  // namespace zorv::testing
