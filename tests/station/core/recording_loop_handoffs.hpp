// Test versions of the main loop's hand-offs: they record every call with the time of day it
// came at, and give the answers a test sets up. The loop station runs the real loop on the
// manual clock, with the recording hand-offs of the tables.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../tables/recording_handoffs.hpp"
#include "common/platform/serial_device.hpp"

namespace zorv::testing {

struct LoopCall {
  std::string name;
  float time = 0;  // the PC timer when it was called
};

struct LoopHandoffs {
  std::vector<LoopCall> calls;
  bool quit = true;                   // the quit dialogue ends the station
  bool bulletin = false;              // a new bulletin waits
  int message_lines = 0;              // message lines above the status lines
  std::string mouse_key;              // the key the map mouse handler produces
  bool gps_reads = false;             // the GPS step reads (the tick follows)
  std::vector<std::string> map_keys;  // keys the map display was offered
  std::function<void(Zorv&, const std::string&)> on_map_key;  // what a map key does

  // The times of the calls of that name, in order.
  std::vector<float> times(const std::string& name) const;
  int count(const std::string& name) const { return static_cast<int>(times(name).size()); }
};
LoopHandoffs& loop_handoffs();

// A tone the speaker played: when, its frequency and its length in clock ticks.
struct Tone {
  float time = 0, frequency = 0, ticks = 0;
};

struct LoopStation : Station {
  explicit LoopStation(const std::string& time = "2026-01-12 12:00:00",
                       const std::string& sound_log = new_sound_log());
  ~LoopStation();
  static std::string new_sound_log();

  // Passes of the main loop with the sleeps between them until the clock has moved on by
  // `seconds`; no sleep lasts longer than `longest` (input that the test makes arrive in the
  // meantime is seen that soon). `before_pass` runs before each pass. Gives the number of
  // passes; a loop that keeps finding work without sleeping fails the test.
  int run_for(double seconds, double longest = 3600, const std::function<void()>& before_pass = {});
  // COM1 on a line in memory, as the TNC port.
  std::shared_ptr<platform::MemoryLine> memory_tnc();
  float timer() { return platform->clock().timer(); }
  void set_clock(const std::string& time);
  // The tones played so far.
  std::vector<Tone> tones() const;

  std::string sound_log;
};

}  // namespace zorv::testing
