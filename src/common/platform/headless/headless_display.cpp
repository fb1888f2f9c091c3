// The headless back end: nothing is shown and no events arrive; the frame buffers are the
// same as in the window, so snapshots show what the window would.
#include "common/platform/display.hpp"

namespace zorv::platform {

namespace {

class HeadlessDisplay : public Display {
 public:
  void present(const Screen&) override {}
  void pump(Keyboard&, Mouse&) override {}
};

}  // namespace

std::unique_ptr<Display> make_headless_display() { return std::make_unique<HeadlessDisplay>(); }

}  // namespace zorv::platform
