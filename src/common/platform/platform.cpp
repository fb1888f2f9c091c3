/*
 * Joins clock, display and speaker in one object and turns each wait of the program into one poll
 * over all its inputs. Both wait and wait_io go through start_wait, which checks the run limit,
 * shows the picture and takes events, and then sleep, which collects descriptors and due times,
 * polls, and lets the sources take their input. For wait alone, script steps run before and after
 * the sleep and feed the same keyboard queue as the display. The option parser fills the structure
 * from which the public constructor builds all this.
 */
#include "common/platform/platform.hpp"

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "common/platform/font.hpp"

namespace zorv::platform {

namespace {

// The run limit is measured on this clock, so neither a simulated clock nor a change of the system
// time moves it.
double monotonic() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string read_script(const std::string& from) {
  std::ostringstream s;
  if (from == "-") {
    s << std::cin.rdbuf();
  } else {
    std::ifstream f(from, std::ios::binary);
    if (!f) throw std::runtime_error("cannot read the key script " + from);
    s << f.rdbuf();
  }
  return s.str();
}

}  // namespace

int take_platform_option(int argc, char** argv, int i, PlatformOptions& o) {
  std::string a = argv[i];
  auto value = [&]() -> std::string {
    if (i + 1 >= argc) throw std::invalid_argument(a + " needs a value");
    return argv[i + 1];
  };
  if (a == "--headless") {
    o.headless = true;
    return 1;
  }
  if (a == "--keys") return o.keys = value(), 2;
  if (a == "--snapshot") return o.snapshot = value(), 2;
  if (a == "--sound-log") return o.sound_log = value(), 2;
  if (a == "--home") return o.home = value(), 2;
  if (a == "--port") {
    std::string v = value();
    // Setting bit 0x20 turns an ASCII capital into its small letter, so "COM2=x" and "com2=x" both
    // pass. Six characters are the least that leave one for the device.
    if (v.size() < 6 || (v[0] | 0x20) != 'c' || (v[1] | 0x20) != 'o' || (v[2] | 0x20) != 'm' ||
        v[3] < '1' || v[3] > '4' || v[4] != '=') {
      throw std::invalid_argument("bad --port " + v + " (COMn=DEVICE, n from 1 to 4)");
    }
    o.ports.push_back(v);
    return 2;
  }
  if (a == "--clock") {
    o.clock = value();
    parse_civil_time(o.clock);  // rejects a bad time now rather than at start-up
    return 2;
  }
  if (a == "--max-seconds") {
    std::string v = value();
    char* end = nullptr;
    o.max_seconds = std::strtod(v.c_str(), &end);
    if (v.empty() || *end || o.max_seconds <= 0) throw std::invalid_argument("bad --max-seconds " + v);
    return 2;
  }
  return 0;
}

Platform::Platform(std::unique_ptr<Clock> clock, std::unique_ptr<Display> display,
                   std::unique_ptr<Speaker> speaker)
    : clock_(std::move(clock)), display_(std::move(display)), speaker_(std::move(speaker)) {}

Platform::Platform(const PlatformOptions& o) {
  // The fonts are needed for every text; a missing package is reported before any window opens.
  Font::cells14();
  Font::cells8();
  // The clock must come first, as the speaker below is given a reference to it.
  clock_ = o.clock.empty() ? std::make_unique<RealClock>() : std::make_unique<RealClock>(o.clock);
  if (o.headless) {
    display_ = make_headless_display();
    speaker_ = std::make_unique<LogSpeaker>(*clock_, o.sound_log);
  } else {
    display_ = make_sdl_display(o.title);
    speaker_ = make_sdl_speaker(*clock_, o.sound_log);
  }
  display_->pump(keyboard, mouse);  // the window's mouse is there before the station asks
  if (!o.keys.empty()) set_script(parse_key_script(read_script(o.keys)));
  snapshot_ = o.snapshot;
  if (o.max_seconds > 0) deadline_ = monotonic() + o.max_seconds;
}

std::unique_ptr<Platform> Platform::for_tests(const std::string& start,
                                             const std::string& sound_log) {
  auto clock = std::make_unique<ManualClock>(start);
  // Moving the unique_ptr afterwards does not move the clock itself, so the speaker's reference
  // stays good.
  auto speaker = std::make_unique<LogSpeaker>(*clock, sound_log);
  return std::unique_ptr<Platform>(
      new Platform(std::move(clock), make_headless_display(), std::move(speaker)));
}

// Only the address is kept, so a source must be removed before it is destroyed.
void Platform::add_wait_source(WaitSource& s) { sources_.push_back(&s); }

void Platform::remove_wait_source(WaitSource& s) {
  sources_.erase(std::remove(sources_.begin(), sources_.end(), &s), sources_.end());
}

// Runs the steps that are due and stops after at most one key. True means that a key was put in
// the queue.
bool Platform::run_script() {
  bool delivered = false;
  while (!script_.empty()) {
    if (clock_->now() < script_due_) break;
    ScriptStep& s = script_.front();
    if (s.kind == ScriptStep::Key) {
      // A key still unread holds the script back, whether it came from the script or from the
      // display.
      if (delivered || keyboard.waiting()) break;
      keyboard.push(s.key);
      delivered = true;
    } else if (delivered) {
      break;  // pauses and dumps follow the key only once the program has handled it
    } else if (s.kind == ScriptStep::Wait) {
      // The pause itself is removed at once; the time it sets holds back the steps after it.
      // Reached at 100 with {wait 1.5}, the next step runs from 101.5 on.
      script_due_ = clock_->now() + s.seconds;
    } else if (s.kind == ScriptStep::Snap) {
      try {
        write_png(screen, s.key);
      } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';  // a failed picture never stops the run
      }
    } else {
      std::ofstream f(s.key, std::ios::binary | std::ios::trunc);
      f << screen.text_dump();
      if (!f) std::cerr << "cannot write the text dump " << s.key << '\n';
    }
    script_.pop_front();
  }
  return delivered;
}

void Platform::wait(double seconds) {
  if (start_wait(true) || keyboard.waiting()) return;
  sleep(seconds, true);
}

// A pause is not a wait for input: the script goes on only once the program asks again.
void Platform::wait_io(double seconds) {
  start_wait(false);
  sleep(seconds, false);
}

bool Platform::start_wait(bool script) {
  // The limit is tested only as a wait begins. A sleep is cut short at the deadline, and the next
  // wait then throws.
  if (deadline_ > 0 && monotonic() >= deadline_) throw RunTimeOver{};
  display_->present(screen);
  display_->pump(keyboard, mouse);
  return script && run_script();
}

void Platform::sleep(double seconds, bool script) {
  // Starts from the time asked for; everything below can only shorten it through due_in.
  WaitSet w{{}, std::max(0.0, seconds)};
  for (WaitSource* s : sources_) s->prepare_wait(w);
  // A script waits on the time only during its pauses; a key step waits for the keyboard.
  if (script && !script_.empty() && script_due_ > clock_->now()) {
    w.due_in(script_due_ - clock_->now());
  }
  if (deadline_ > 0) w.due_in(deadline_ - monotonic());
  w.add_fd(display_->wait_fd());
  w.due_in(display_->max_sleep());

  std::vector<pollfd> fds;
  for (int fd : w.fds) fds.push_back({fd, POLLIN, 0});
  if (clock_->manual()) {
    // Simulated time: look at the descriptors without sleeping, then move the clock on.
    if (poll(fds.data(), fds.size(), 0) <= 0) clock_->advance(w.timeout);
  } else {
    // Rounding up keeps a remainder such as 0.4 ms from becoming a timeout of 0, which would make
    // the caller spin. The cap of an hour keeps the value within an int.
    double ms = std::ceil(w.timeout * 1000);
    poll(fds.data(), fds.size(), static_cast<int>(std::min(ms, 3600e3)));
  }
  // The result of poll is not passed on: every source is called and must cope with finding
  // nothing.
  for (WaitSource* s : sources_) s->after_wait();
  display_->pump(keyboard, mouse);
  // A pause that ended during the sleep lets its next key in now, before the caller looks at the
  // keyboard.
  if (script) run_script();
}

void Platform::finish() {
  if (!snapshot_.empty()) write_png(screen, snapshot_);
}

}  // namespace zorv::platform
