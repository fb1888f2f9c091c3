/*
 * Plays a TNC on a clock and a stream of typed bytes. input() gathers bytes into line_, and
 * end_line() hands the line to transmit() in converse mode or to command() otherwise. run() prints
 * the feed lines and echoes that have come due, and next_due() tells the caller when to call it
 * again. Whatever is printed waits in output_ until take_output() fetches it.
 */
#include "tools/tncsim/tnc_sim.hpp"

#include <cstdlib>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "common/text/basic.hpp"

namespace zorv::tncsim {

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

enum class Kind { Flag, Word, Text, Path, Beacon, Converse, Disconnect };

// The commands the TNC knows, with the shortest abbreviation each takes. A word names the
// first command that it begins and that it is at least `min` characters long for.
struct Command {
  const char* name;
  std::size_t min;
  Kind kind;
  const char* initial;
};
constexpr Command kCommands[] = {
    {"AUTOLF", 2, Kind::Flag, "ON"},        {"AX25L2V2", 4, Kind::Flag, "ON"},
    {"BEACON", 1, Kind::Beacon, "EVERY 0"}, {"BTEXT", 2, Kind::Text, ""},
    {"CONVERSE", 4, Kind::Converse, ""},    {"DISCONNECT", 1, Kind::Disconnect, ""},
    {"ECHO", 1, Kind::Flag, "ON"},          {"FLOW", 1, Kind::Flag, "ON"},
    {"FULLDUP", 4, Kind::Flag, "OFF"},      {"HBAUD", 2, Kind::Word, "1200"},
    {"K", 1, Kind::Converse, ""},           {"MAXFRAME", 3, Kind::Word, "4"},
    {"MCOM", 4, Kind::Flag, "OFF"},         {"MCON", 4, Kind::Flag, "OFF"},
    {"MONITOR", 1, Kind::Flag, "ON"},       {"MYALIAS", 3, Kind::Word, ""},
    {"MYCALL", 2, Kind::Word, "NOCALL"},    {"UNPROTO", 1, Kind::Path, ""},
    {"VHF", 3, Kind::Flag, "ON"},
};

// The word must already be in upper case. "MY" is too short for MYALIAS and gives MYCALL, while
// "MYA" gives MYALIAS; "ECHOX" and an empty word match nothing.
const Command* find_command(const std::string& word) {
  for (const Command& c : kCommands) {
    std::string_view name = c.name;
    if (word.size() >= c.min && name.substr(0, word.size()) == word) return &c;
  }
  return nullptr;
}

// Runs of separators give no empty words, so "A, B" split at blanks and commas is just A and B.
std::vector<std::string> words(std::string_view s, std::string_view separators) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t j = std::min(s.find_first_of(separators, i), s.size());
    if (j > i) out.emplace_back(s.substr(i, j - i));
    i = j + 1;
  }
  return out;
}

}  // namespace

std::vector<FeedLine> parse_feed(std::string_view text) {
  std::vector<FeedLine> feed;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t j = std::min(text.find('\n', i), text.size());
    std::string line(text.substr(i, j - i));
    i = j + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    FeedLine f;
    std::size_t blank = line.find(' ');
    // "+2.5 TEXT" becomes TEXT with a delay of 2.5. When no valid number follows the plus, the
    // whole line stays as text and the delay stays at -1, which selects the spacing of the rate.
    if (line[0] == '+' && blank != std::string::npos && blank > 1) {
      std::string number = line.substr(1, blank - 1);
      char* end = nullptr;
      double d = std::strtod(number.c_str(), &end);
      if (*end == '\0' && d >= 0 && d < 1e6) {
        f.delay = d;
        line.erase(0, blank + 1);
      }
    }
    f.text = line;
    feed.push_back(std::move(f));
  }
  return feed;
}

Tnc::Tnc(const platform::Clock& clock, std::vector<FeedLine> feed, TncOptions options)
    : clock_(clock), feed_(std::move(feed)), options_(std::move(options)) {
  // Written as a negation so that NaN is refused too. It must come before the spacing() calls
  // below, which divide by the rate.
  if (!(options_.rate > 0)) throw std::invalid_argument("the feed rate must be above 0");
  if (!options_.log.empty()) {
    log_.open(options_.log, std::ios::app | std::ios::binary);
    if (!log_) throw std::runtime_error("cannot write the log " + options_.log);
  }
  // Gives each command name an entry, which flag() and parameter() need because at() throws for a
  // missing key.
  for (const Command& c : kCommands) values_[c.name] = c.initial;
  for (const FeedLine& l : feed_) cycle_ += spacing(l);
  next_time_ = clock_.now() + (feed_.empty() ? 0 : spacing(feed_[0]));
}

// UNPROTO is put together from its two fields, for example "CQ VIA A,B"; its entry in values_ is
// not used.
std::string Tnc::parameter(const std::string& name) const {
  if (name != "UNPROTO") return values_.at(name);
  std::string s = unproto_dest_;
  for (std::size_t i = 0; i < unproto_digis_.size(); ++i) {
    s += (i ? "," : " VIA ") + unproto_digis_[i];
  }
  return s;
}

void Tnc::input(std::string_view bytes) {
  for (char ch : bytes) {
    auto c = static_cast<unsigned char>(ch);
    // Ctrl-C works in both modes and throws away the line typed so far.
    if (c == 3) {
      converse_ = false;
      line_.clear();
      out(eol() + "cmd:");
    } else if (c == '\r') {
      end_line();
    } else if (c == 8 || c == 127) {
      // On an empty line nothing is echoed, so backspace cannot wipe out the prompt.
      if (!line_.empty()) {
        line_.pop_back();
        if (flag("ECHO")) out("\b \b");
      }
    } else if (c >= 32 && line_.size() < kMaxLine) {
      line_.push_back(ch);
      if (flag("ECHO")) out(std::string_view(&ch, 1));
      if (converse_ && line_.size() == kMaxLine) end_line();  // a full frame goes out
    }
  }
}

void Tnc::end_line() {
  if (flag("ECHO")) out(eol());
  std::string line = std::move(line_);
  line_.clear();
  if (converse_) {
    if (!line.empty()) transmit(line);
  } else {
    command(line);
    // Tested again because command() may just have switched to converse mode, where no prompt
    // belongs.
    if (!converse_) out("cmd:");
  }
}

void Tnc::command(const std::string& line) {
  if (!line.empty()) log("cmd", line);
  std::string typed = text::trim(line), upper = text::ucase(typed);
  // The position found in the upper-cased text also cuts the text as typed further down, so both
  // must have the same length.
  std::size_t blank = upper.find(' ');
  const Command* c = find_command(upper.substr(0, blank));
  if (!c) return;  // any other word is taken without comment
  std::string args = blank == std::string::npos ? "" : text::trim(upper.substr(blank + 1));
  std::string name = c->name;
  auto reply = [&](const std::string& s) { out(s + eol()); };
  if (c->kind == Kind::Converse) {
    converse_ = true;
    // Without this, every line that came due in command mode would burst out at once. Now one
    // prints immediately and the rest keep their spacing.
    if (next_time_ < clock_.now()) next_time_ = clock_.now();  // the feed goes on from now
    return;
  }
  if (c->kind == Kind::Disconnect) return;
  if (args.empty()) return reply(name + " " + parameter(name));

  // Read before the change, for the "was" reply: "MAXFRAME 7" answers "MAXFRAME was 4" after the
  // start.
  std::string old = parameter(name);
  if (c->kind == Kind::Flag) {
    if (args == "ON" || args == "YES" || args == "Y") {
      values_[name] = "ON";
    } else if (args == "OFF" || args == "NO" || args == "N") {
      values_[name] = "OFF";
    } else {
      return reply("EH?");
    }
  } else if (c->kind == Kind::Path) {
    auto w = words(args, " ,");
    // "CQ VIA A,B" and "CQ A,B" mean the same. The limit of nine words is one destination and
    // eight digipeaters.
    if (w.size() > 1 && (w[1] == "VIA" || w[1] == "V")) w.erase(w.begin() + 1);
    if (w.empty() || w.size() > 9) return reply("EH?");
    unproto_dest_ = w[0];
    unproto_digis_.assign(w.begin() + 1, w.end());
  } else if (c->kind == Kind::Beacon) {
    auto w = words(args, " ");
    // Any beginning of the two words will do: "E 60" is stored as "EVERY 60".
    bool every = !w.empty() && std::string_view("EVERY").starts_with(w[0]);
    bool after = !w.empty() && std::string_view("AFTER").starts_with(w[0]);
    if (w.size() != 2 || !(every || after) || w[1].find_first_not_of("0123456789") != w[1].npos) {
      return reply("EH?");
    }
    values_[name] = (every ? "EVERY " : "AFTER ") + w[1];
  } else {
    // Texts keep what was typed; other values are upper-cased words.
    values_[name] = c->kind == Kind::Text ? text::trim(typed.substr(blank + 1)) : args;
  }
  reply(name + " was " + old);
}

std::string Tnc::header(bool digipeated) const {
  std::string h = values_.at("MYCALL") + ">" + unproto_dest_;
  // The heard copy names just the repeating station, as in "NOCALL>CQ,DIGI*", not the path that
  // was set.
  if (digipeated) return h + "," + options_.echo + "*";
  for (const std::string& d : unproto_digis_) h += "," + d;
  return h;
}

void Tnc::transmit(const std::string& text) {
  log("tx", header(false) + ":" + text);
  // With 100 echoes waiting, a frame is still logged but gets no echo. The fixed delay keeps the
  // queue in order of time, so run() need look only at its front.
  if (!options_.echo.empty() && echoes_.size() < 100) {
    echoes_.push_back({clock_.now() + kEchoDelay, header(true) + ":" + text});
  }
}

// Merges the feed and the echoes by due time, an echo going first on a tie. Each feed time is
// counted from the one before, not from now, so a late call does not stretch the spacing.
void Tnc::run() {
  double now = clock_.now();
  while (converse_) {
    bool feed_due = next_ < feed_.size() && next_time_ <= now;
    bool echo_due = !echoes_.empty() && echoes_.front().due <= now;
    if (!feed_due && !echo_due) break;
    if (echo_due && (!feed_due || echoes_.front().due <= next_time_)) {
      print(echoes_.front().line);
      echoes_.pop_front();
      continue;
    }
    print(feed_[next_].text);
    if (++next_ == feed_.size() && options_.loop) {
      next_ = 0;
      // If all delays are 0, next_time_ would never pass now and this loop would not end. At 20
      // lines a minute each pass adds 3 seconds.
      if (cycle_ <= 0) next_time_ += 60 / options_.rate;  // a feed without pauses still paces
    }
    if (next_ < feed_.size()) next_time_ += spacing(feed_[next_]);
  }
}

double Tnc::next_due() const {
  if (!converse_) return kNever;
  double due = next_ < feed_.size() ? next_time_ : kNever;
  if (!echoes_.empty()) due = std::min(due, echoes_.front().due);
  return due;
}

std::string Tnc::take_output() {
  return std::exchange(output_, {});
}

// With MONITOR off a due line is used up without being shown.
void Tnc::print(std::string_view line) {
  if (flag("MONITOR")) out(std::string(line) + eol());
}

void Tnc::out(std::string_view s) {
  // A piece that does not fit is dropped whole, never cut.
  if (output_.size() + s.size() <= kMaxOutput) output_ += s;
}

void Tnc::log(std::string_view kind, std::string_view text) {
  if (!log_.is_open()) return;
  log_ << clock_.date() << ' ' << clock_.time() << ' ' << kind << ": " << text << '\n';
  log_.flush();
}

}  // namespace zorv::tncsim
