// The PC speaker: tones of a frequency (Hz) and a duration in clock ticks of 1/18.2 second,
// played in the background one after the other. Frequencies above hearing are silences.
#pragma once

#include <fstream>
#include <string>

namespace zorv::platform {

class Clock;

class Speaker {
 public:
  static constexpr double kTicksPerSecond = 18.2;
  static constexpr double kSilence = 20000;  // at or above this a tone is inaudible

  virtual ~Speaker() = default;
  virtual void sound(double frequency, double ticks) = 0;
  // Drops the tones that have not been played yet.
  virtual void stop() {}
};

// A speaker that plays nothing and, when given a file, writes one line per tone:
// the time of day in seconds, the frequency and the duration in ticks.
class LogSpeaker : public Speaker {
 public:
  LogSpeaker(const Clock& clock, const std::string& path);
  void sound(double frequency, double ticks) override;

 private:
  const Clock& clock_;
  std::ofstream log_;
};

}  // namespace zorv::platform
