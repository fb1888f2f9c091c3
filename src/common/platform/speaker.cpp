/*
 * Writes each requested tone as a line of text to a log file, or does nothing when no log is open.
 */
#include "common/platform/speaker.hpp"

#include "common/platform/clock.hpp"
#include "common/text/basic.hpp"

namespace zorv::platform {

LogSpeaker::LogSpeaker(const Clock& clock, const std::string& path) : clock_(clock) {
  if (!path.empty()) log_.open(path, std::ios::binary | std::ios::trunc);
}

void LogSpeaker::sound(double frequency, double ticks) {
  if (!log_.is_open()) return;
  log_ << text::number_text(clock_.timer()) << ' ' << text::number_text(static_cast<float>(frequency))
       << ' ' << text::number_text(static_cast<float>(ticks)) << '\n';
  // Flushing per tone lets a reader follow the log while the program runs.
  log_.flush();
}

}  // namespace zorv::platform
