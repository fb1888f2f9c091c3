// The keyboard as the station reads it: one key at a time without waiting. A key is one
// character, or for extended keys the character 0 followed by the PC scan code
// (F1 59 ... F10 68, Home 71, Up 72, PgUp 73, Left 75, Right 77, End 79, Down 80, PgDn 81,
// Ins 82, Del 83, Alt-letters their scan codes, Ctrl-PgUp 132, Ctrl-PgDn 118).
#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace zorv::platform {

// The extended key with the given scan code.
inline std::string extended_key(int scan) { return std::string(1, '\0') + static_cast<char>(scan); }

// Scan codes of the keys the station uses by name.
namespace scan {
constexpr int kF1 = 59, kF10 = 68, kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77,
              kEnd = 79, kDown = 80, kPgDn = 81, kIns = 82, kDel = 83, kCtrlPgUp = 132,
              kCtrlPgDn = 118;
// The scan code of Alt + a letter ('A'..'Z'), 0 for anything else.
int alt_letter(char letter);
}  // namespace scan

class Keyboard {
 public:
  // The next key, or empty text when none is waiting.
  std::string inkey();
  void push(std::string key);
  bool waiting() const { return !queue_.empty(); }
  void clear() { queue_.clear(); }

 private:
  std::deque<std::string> queue_;
};

// The key that a script name stands for ("Enter", "F3", "Alt-X", "Ctrl-PgUp", "Up", ...),
// or empty text when the name is unknown. Names are matched without regard to case.
std::string key_named(std::string_view name);

}  // namespace zorv::platform
