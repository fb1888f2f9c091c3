// The PC clock: seconds since midnight (the timer), the DOS date and time texts and the day of
// month, all in the station's local time. A real clock may start at a chosen date and time;
// a manual clock is moved by hand (tests) and by every wait.
#pragma once

#include <string>

namespace zorv::platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // Local civil time in seconds since 1970-01-01 00:00 (no time zone applied afterwards).
  virtual double now() const = 0;
  // True for a clock that only moves when told to (waits then advance it instead of sleeping).
  virtual bool manual() const { return false; }
  virtual void advance(double /*seconds*/) {}

  // Seconds since midnight, as the PC timer gives it.
  float timer() const;
  // "MM-DD-YYYY" and "HH:MM:SS", as DOS gives them.
  std::string date() const;
  std::string time() const;
  int day() const;
};

class RealClock : public Clock {
 public:
  RealClock() = default;
  // Runs from the given start ("YYYY-MM-DD HH:MM:SS") on; throws std::invalid_argument for a
  // text that is not such a time.
  explicit RealClock(const std::string& start);
  double now() const override;

 private:
  double offset_ = 0;
};

class ManualClock : public Clock {
 public:
  explicit ManualClock(const std::string& start = "2026-01-12 12:00:00");
  double now() const override { return t_; }
  bool manual() const override { return true; }
  void advance(double seconds) override { t_ += seconds; }
  void set(const std::string& start);

 private:
  double t_ = 0;
};

// Parses "YYYY-MM-DD HH:MM:SS" into civil seconds since 1970; throws std::invalid_argument.
double parse_civil_time(const std::string& text);

}  // namespace zorv::platform
