/*
 * Keeps time as one count of local civil seconds, with the zone offset added once in local_now().
 * The timer, the date and time texts and the day are all derived from the virtual now(), so a
 * clock type only has to supply that count. civil() breaks it down with gmtime_r because
 * localtime_r would add the zone a second time.
 */
#include "common/platform/clock.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace zorv::platform {

namespace {

std::tm civil(double t) {
  std::time_t s = static_cast<std::time_t>(std::floor(t));
  std::tm tm{};
  gmtime_r(&s, &tm);
  return tm;
}

double local_now() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  double t = std::chrono::duration<double>(now).count();
  std::time_t s = static_cast<std::time_t>(t);
  std::tm tm{};
  localtime_r(&s, &tm);
  return t + static_cast<double>(tm.tm_gmtoff);
}

}  // namespace

double parse_civil_time(const std::string& text) {
  int y, mo, d, h, mi, s;
  char tail;
  // The extra %c catches trailing text: a seventh conversion makes the count 7, and the text is
  // refused.
  if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6 ||
      mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 ||
      s > 59) {
    throw std::invalid_argument("not a time of the form YYYY-MM-DD HH:MM:SS: " + text);
  }
  std::tm tm{};
  tm.tm_year = y - 1900, tm.tm_mon = mo - 1, tm.tm_mday = d;
  tm.tm_hour = h, tm.tm_min = mi, tm.tm_sec = s;
  return static_cast<double>(timegm(&tm));
}

float Clock::timer() const {
  double t = now();
  // Taking the floor keeps the result from going negative for times before 1970: -1 gives 86399.
  return static_cast<float>(t - 86400.0 * std::floor(t / 86400.0));
}

std::string Clock::date() const {
  std::tm tm = civil(now());
  char buf[40];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900);
  return buf;
}

std::string Clock::time() const {
  std::tm tm = civil(now());
  char buf[40];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buf;
}

int Clock::day() const { return civil(now()).tm_mday; }

// The offset is fixed here, so now() gives the start plus however far local time has moved since
// construction.
RealClock::RealClock(const std::string& start) : offset_(parse_civil_time(start) - local_now()) {}

double RealClock::now() const { return local_now() + offset_; }

ManualClock::ManualClock(const std::string& start) { set(start); }

void ManualClock::set(const std::string& start) { t_ = parse_civil_time(start); }

}  // namespace zorv::platform
