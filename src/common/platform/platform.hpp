// Everything the station and the editor get from the machine: the screen, keyboard, mouse,
// speaker and clock, one back end (window or headless) behind them, and waiting that sleeps
// until input arrives or a time is due (never spinning).
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "common/platform/clock.hpp"
#include "common/platform/display.hpp"
#include "common/platform/key_script.hpp"
#include "common/platform/keyboard.hpp"
#include "common/platform/mouse.hpp"
#include "common/platform/screen.hpp"
#include "common/platform/speaker.hpp"

namespace zorv::platform {

// What a wait sleeps on: descriptors to watch and the longest time to sleep.
struct WaitSet {
  std::vector<int> fds;
  double timeout;
  void add_fd(int fd) {
    if (fd >= 0) fds.push_back(fd);
  }
  void due_in(double seconds) {
    if (seconds < timeout) timeout = seconds < 0 ? 0 : seconds;
  }
};

// Anything that can wake a wait (serial ports, simulated devices, a running shell). After
// every sleep each source takes what has arrived, so a readable descriptor never makes the
// next wait return at once.
class WaitSource {
 public:
  virtual ~WaitSource() = default;
  virtual void prepare_wait(WaitSet& w) = 0;
  virtual void after_wait() {}
};

// The command-line options that every program shares.
struct PlatformOptions {
  std::string title = "ZORV";
  bool headless = false;
  std::string keys;         // --keys FILE or "-" for standard input
  std::string snapshot;     // --snapshot FILE.png, saved at exit
  double max_seconds = 0;   // --max-seconds N (0: no limit)
  std::string clock;        // --clock "YYYY-MM-DD HH:MM:SS"
  std::string sound_log;    // --sound-log FILE
  std::string home;         // --home DIR, the station directory
  std::vector<std::string> ports;  // --port COMn=DEVICE, in the order given
};

// Takes the shared option at argv[i] (and its value); returns how many arguments it used,
// 0 when argv[i] is not one of them. Throws std::invalid_argument for a missing or bad value.
int take_platform_option(int argc, char** argv, int i, PlatformOptions& o);

// Thrown by a wait once the --max-seconds of the run have passed.
struct RunTimeOver {};

class Platform {
 public:
  // The real back ends chosen by the options. Throws std::runtime_error when the window or the
  // fonts cannot be had, with a message for the operator.
  explicit Platform(const PlatformOptions& options);
  // A headless platform on a manual clock, for tests; the tones go to the sound log when one
  // is named.
  static std::unique_ptr<Platform> for_tests(const std::string& start = "2026-01-12 12:00:00",
                                             const std::string& sound_log = "");

  Screen screen;
  Keyboard keyboard;
  Mouse mouse;
  Clock& clock() { return *clock_; }
  Speaker& speaker() { return *speaker_; }
  Display& display() { return *display_; }

  void add_wait_source(WaitSource& s);
  void remove_wait_source(WaitSource& s);

  // Shows the picture, then sleeps until a key, a mouse report, a wait source's input or the
  // given number of seconds. Script steps run here, one key at a time once the keyboard is
  // empty, so each key is typed when the program has finished with the one before.
  void wait(double seconds);
  // Like wait, but a key does not end the sleep (keys still reach the keyboard): for pauses
  // and for reads that wait on a device or on the time alone.
  void wait_io(double seconds);
  void set_script(std::vector<ScriptStep> steps) { script_.assign(steps.begin(), steps.end()); }
  bool script_done() const { return script_.empty(); }

  // Saves the --snapshot picture, if one was asked for. Call once at exit.
  void finish();

 private:
  Platform(std::unique_ptr<Clock> clock, std::unique_ptr<Display> display,
           std::unique_ptr<Speaker> speaker);
  bool run_script();
  // Shows the picture, takes events and (for a wait for input) runs the script; true: a key
  // came from the script.
  bool start_wait(bool script);
  void sleep(double seconds, bool script);

  std::unique_ptr<Clock> clock_;
  std::unique_ptr<Display> display_;
  std::unique_ptr<Speaker> speaker_;
  std::vector<WaitSource*> sources_;
  std::deque<ScriptStep> script_;
  double script_due_ = 0;
  std::string snapshot_;
  double deadline_ = 0;  // monotonic seconds; 0 for none
};

}  // namespace zorv::platform
