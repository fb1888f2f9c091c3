#include "recording_loop_handoffs.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "station/core/main_loop.hpp"
#include "station/core/main_loop_handoffs.hpp"

namespace zorv {

using testing::loop_handoffs;

namespace {
// The time comes from the station's own clock, so under the manual clock it is simulated time of
// day and not real time.
void log(Zorv& z, const std::string& name) {
  loop_handoffs().calls.push_back({name, z.platform.clock().timer()});
}
}  // namespace

void send_status_beacon(Zorv& z) {
  log(z, "status beacon");
}
void send_position_report(Zorv& z) {
  log(z, "position report");
}
void object_cycle(Zorv& z) {
  log(z, "object cycle");
}
void message_cycle(Zorv& z) {
  log(z, "message cycle");
}
void space_transmit_checks(Zorv& z) {
  log(z, "space checks");
}
void send_pending_queries(Zorv& z) {
  log(z, "queries");
}
void restart_message_schedule(Zorv& z) {
  log(z, "restart messages");
}
bool new_bulletin_waiting(Zorv&) {
  return loop_handoffs().bulletin;
}
int message_line_count(Zorv&) {
  return loop_handoffs().message_lines;
}
bool gps_step(Zorv& z) {
  log(z, "gps");
  return loop_handoffs().gps_reads;
}
void clear_gps_sentence_flag(Zorv& z) {
  log(z, "gps flag");
}
// The marker fills columns 45 to 52, where a test can find it again once the reading has become
// the own record.
void read_weather_station(Zorv& z, text::Rec80& record) {
  log(z, "weather read");
  record.set(45, "_weather");
}
// The elapsed time is cut to whole seconds, so 4.7 is recorded as "df read 1 4"; tests that don't
// depend on it match the start of the name.
void read_df_unit(Zorv& z, text::Rec80&, float since, int channel) {
  log(z, "df read " + std::to_string(channel) + " " + std::to_string(static_cast<int>(since)));
}
void show_own_weather(Zorv& z) {
  log(z, "own weather");
}
void sort_dx_spots(Zorv& z) {
  log(z, "dx sort");
}
void write_shared_data_file(Zorv& z) {
  log(z, "shared file");
}
void write_log(Zorv& z) {
  log(z, "log");
}
bool quit_dialogue(Zorv& z) {
  log(z, "quit");
  return loop_handoffs().quit;
}
std::string map_mouse(Zorv& z, const platform::Mouse::State&) {
  log(z, "mouse");
  return loop_handoffs().mouse_key;
}
// The key is recorded before the test's action runs, because that action may throw and the key
// must still be on the list.
bool map_display_key(Zorv& z, const std::string& key) {
  loop_handoffs().map_keys.push_back(key);
  if (loop_handoffs().on_map_key) loop_handoffs().on_map_key(z, key);
  return true;
}
void recentre_map_on_cursor(Zorv& z) {
  log(z, "recentre");
}
void clear_cursor_selection(Zorv& z) {
  log(z, "clear selection");
}
void refresh_view_page(Zorv& z) {
  log(z, "view page");
}

namespace testing {

// Names must match in full, so "gps" does not count "gps flag".
std::vector<float> LoopHandoffs::times(const std::string& name) const {
  std::vector<float> t;
  for (const LoopCall& c : calls) {
    if (c.name == name) t.push_back(c.time);
  }
  return t;
}

// The hand-offs are free functions with no way to reach a test's objects, so they share this one
// record. Only one station at a time can use it meaningfully.
LoopHandoffs& loop_handoffs() {
  static LoopHandoffs h;
  return h;
}

// The reset comes before start_main_loop, so the record holds nothing from an earlier station.
LoopStation::LoopStation(const std::string& time, const std::string& log)
    : Station(time, log), sound_log(log) {
  loop_handoffs() = {};
  handoffs().context.page = "OTHR";
  z.settings.TncBaud = "9600";
  start_main_loop(z);
}

LoopStation::~LoopStation() {
  std::filesystem::remove(sound_log);
}

std::string LoopStation::new_sound_log() {
  std::string t = (std::filesystem::temp_directory_path() / "zorv_sounds_XXXXXX").string();
  // mkstemp writes the unique name into t and creates the file, so only the name is needed
  // afterwards.
  int fd = mkstemp(t.data());
  if (fd < 0) throw std::runtime_error("cannot make a sound log");
  close(fd);
  return t;
}

std::vector<Tone> LoopStation::tones() const {
  std::ifstream f(sound_log);
  std::vector<Tone> t;
  Tone tone;
  while (f >> tone.time >> tone.frequency >> tone.ticks) t.push_back(tone);
  return t;
}

void LoopStation::set_clock(const std::string& time) {
  static_cast<platform::ManualClock&>(platform->clock()).set(time);
}

// The caller shares the line with the port, and can add input or change DSR while the loop runs.
std::shared_ptr<platform::MemoryLine> LoopStation::memory_tnc() {
  auto line = std::make_shared<platform::MemoryLine>();
  z.settings.TncPresent = kOn;
  z.tnc.port = std::make_unique<platform::SerialPort>(*platform, platform::memory_device(line));
  return line;
}

int LoopStation::run_for(double seconds, double longest, const std::function<void()>& before) {
  platform::Clock& clock = platform->clock();
  const double end = clock.now() + seconds;
  int passes = 0, without_sleep = 0;
  while (clock.now() < end) {
    if (before) before();
    main_loop_pass(z);
    ++passes;
    const double was = clock.now();
    // Capping the wait at end - now stops the clock at the end time even when the next work is due
    // later.
    platform->wait(std::min({seconds_to_next_pass(z), longest, end - clock.now()}));
    // A pass that leaves the clock unmoved counts towards the limit, and one real sleep starts the
    // count again, so short bursts of work are allowed.
    without_sleep = clock.now() == was ? without_sleep + 1 : 0;
    if (without_sleep > 50) {
      ADD_FAILURE() << "the loop keeps running without sleeping at " << clock.timer();
      break;
    }
  }
  return passes;
}

}  // namespace testing
}  // namespace zorv
