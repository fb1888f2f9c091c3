// A TNC-2 style terminal node controller in converse mode with monitoring on, without a radio.
// It prints monitor lines from a feed at their times, takes commands after Ctrl-C ("cmd:"),
// turns every CR-ended line typed in converse mode into a transmitted frame (logged, and
// heard back through a digipeater when one is set), and echoes what is typed while ECHO is on.
// Output lines end in CR, or CR LF while AUTOLF is on (as after a TNC's power-up).
//
// Monitor lines wait while the TNC is in command mode and follow on when it is back in
// converse mode, keeping their spacing.
#pragma once

#include <deque>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/clock.hpp"

namespace zorv::tncsim {

struct FeedLine {
  double delay = -1;  // seconds after the line before; below 0: the spacing of the rate
  std::string text;
};

// The feed: one monitor line per frame, as the TNC prints it; "+S " in front of a line delays
// it S seconds (fractions allowed) after the line before. Lines end in CR LF or LF; empty
// lines and lines starting with "#" are skipped.
std::vector<FeedLine> parse_feed(std::string_view text);

struct TncOptions {
  double rate = 20;   // lines per minute for lines without their own delay (above 0)
  bool loop = false;  // the feed starts again after its last line
  std::string echo;   // digipeater heard repeating every transmitted frame ("" none)
  std::string log;    // file that records commands and transmitted frames ("" none)
};

class Tnc {
 public:
  static constexpr double kEchoDelay = 1.0;         // seconds until a digipeat is heard
  static constexpr std::size_t kMaxLine = 256;      // longest typed line (a frame's text)
  static constexpr std::size_t kMaxOutput = 65536;  // output not yet taken; the rest is lost

  // The first feed line is due its delay after now. Throws std::invalid_argument for a rate
  // that is not above 0 and std::runtime_error for a log that cannot be opened.
  Tnc(const platform::Clock& clock, std::vector<FeedLine> feed, TncOptions options);

  // Characters from the terminal (the station).
  void input(std::string_view bytes);
  // Prints what has come due.
  void run();
  // Civil time (the clock's seconds) of the next thing to print; infinity when none.
  double next_due() const;
  std::string take_output();

  bool converse() const { return converse_; }
  // The value of a parameter by its full name ("MYCALL", "UNPROTO", "ECHO" ...).
  std::string parameter(const std::string& name) const;

 private:
  struct Echo {
    double due;
    std::string line;
  };
  void command(const std::string& line);
  void transmit(const std::string& text);
  void end_line();
  void print(std::string_view line);
  void out(std::string_view s);
  void log(std::string_view kind, std::string_view text);
  bool flag(const char* name) const { return values_.at(name) == "ON"; }
  std::string eol() const { return flag("AUTOLF") ? "\r\n" : "\r"; }
  double spacing(const FeedLine& l) const { return l.delay >= 0 ? l.delay : 60 / options_.rate; }
  std::string header(bool digipeated) const;

  const platform::Clock& clock_;
  std::vector<FeedLine> feed_;
  TncOptions options_;
  std::ofstream log_;
  std::map<std::string, std::string> values_;
  std::string unproto_dest_ = "CQ";
  std::vector<std::string> unproto_digis_;
  bool converse_ = true;
  std::string line_;
  std::string output_;
  std::size_t next_ = 0;  // index of the next feed line
  double next_time_;      // when it is due
  double cycle_ = 0;      // seconds one pass of the feed takes
  std::deque<Echo> echoes_;
};

}  // namespace zorv::tncsim
