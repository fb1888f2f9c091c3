// The mouse as the station's mouse driver offered it: reset (present or not), buttons and
// position in 640x350 screen coordinates, and setting the position.
#pragma once

namespace zorv::platform {

class Mouse {
 public:
  static constexpr int kLeft = 1, kRight = 2;
  struct State {
    int buttons = 0;
    int x = 0, y = 0;
  };

  // True when a mouse is present.
  bool reset() { return present_; }
  State read() const { return state_; }
  // Moves the pointer (the window's own pointer is not moved; the next real motion wins).
  void set_position(int x, int y) { state_.x = x, state_.y = y; }

  // Fed by the back end.
  void set_present(bool p) { present_ = p; }
  void moved(int x, int y) { state_.x = x, state_.y = y; }
  void button(int mask, bool down) { state_.buttons = down ? state_.buttons | mask : state_.buttons & ~mask; }

 private:
  bool present_ = false;
  State state_;
};

}  // namespace zorv::platform
