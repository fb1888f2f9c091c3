// What a back end does for the platform: shows the visible page, turns window events into
// keys and mouse reports, and names the descriptor that wakes a wait when events arrive.
#pragma once

#include <memory>
#include <string>

#include "common/platform/speaker.hpp"

namespace zorv::platform {

class Screen;
class Keyboard;
class Mouse;
class Clock;

class Display {
 public:
  virtual ~Display() = default;
  // Shows the screen's visible page when it changed since the last call (or when forced by
  // the window system).
  virtual void present(const Screen& screen) = 0;
  // Moves the waiting window events into the keyboard and the mouse.
  virtual void pump(Keyboard& keys, Mouse& mouse) = 0;
  // A descriptor that becomes readable when window events arrive, or -1.
  virtual int wait_fd() const { return -1; }
  // The longest sleep that keeps the window responsive when there is no descriptor.
  virtual double max_sleep() const { return 1e9; }
  // True once the operator has asked the window to close.
  virtual bool close_requested() const { return false; }
};

// The window back end (SDL2). Throws std::runtime_error when there is no display, with a
// message that suggests --headless or xvfb-run.
std::unique_ptr<Display> make_sdl_display(const std::string& title);
// The speaker of the window back end (SDL2 audio); a silent log speaker when there is no
// audio device.
std::unique_ptr<Speaker> make_sdl_speaker(const Clock& clock, const std::string& log_path);

// No window: the same frame buffers, nothing shown.
std::unique_ptr<Display> make_headless_display();

// Writes the visible page of a screen as an indexed PNG with its palette; throws
// std::runtime_error when the file cannot be written.
void write_png(const Screen& screen, const std::string& path);

}  // namespace zorv::platform
