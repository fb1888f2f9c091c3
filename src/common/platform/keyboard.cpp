/*
 * Holds the queue of typed keys, first in, first out, and translates the key names of scripts into
 * the same strings that the queue carries.
 */
#include "common/platform/keyboard.hpp"

#include <cctype>

#include "common/text/basic.hpp"

namespace zorv::platform {

int scan::alt_letter(char letter) {
  static constexpr int kCodes[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                     49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  // The cast matters because toupper is undefined for negative values, which a plain char above
  // 127 can have.
  char c = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  return c >= 'A' && c <= 'Z' ? kCodes[c - 'A'] : 0;
}

std::string Keyboard::inkey() {
  if (queue_.empty()) return {};
  std::string k = std::move(queue_.front());
  queue_.pop_front();
  return k;
}

void Keyboard::push(std::string key) {
  // Empty text is inkey's answer for "no key", so an empty entry must not enter the queue.
  if (!key.empty()) queue_.push_back(std::move(key));
}

std::string key_named(std::string_view name) {
  std::string n = text::ucase(name);
  struct Named {
    const char* name;
    int code;  // negative: an extended key with that scan code
  };
  static constexpr Named kNames[] = {
      {"ENTER", 13},      {"ESC", 27},          {"TAB", 9},          {"BKSP", 8},
      {"SPACE", 32},      {"UP", -scan::kUp},   {"DOWN", -scan::kDown}, {"LEFT", -scan::kLeft},
      {"RIGHT", -scan::kRight}, {"PGUP", -scan::kPgUp}, {"PGDN", -scan::kPgDn},
      {"HOME", -scan::kHome}, {"END", -scan::kEnd}, {"INS", -scan::kIns}, {"DEL", -scan::kDel},
      {"CTRL-PGUP", -scan::kCtrlPgUp}, {"CTRL-PGDN", -scan::kCtrlPgDn},
  };
  for (const Named& k : kNames) {
    if (n == k.name) return k.code < 0 ? extended_key(-k.code) : std::string(1, char(k.code));
  }
  if (n.size() >= 2 && n[0] == 'F') {
    int f = static_cast<int>(text::val(n.substr(1)));
    // Comparing with the number written back refuses spellings such as "F03" or "F1X". "F3" gives
    // 59 + 3 - 1 = 61.
    if (n.substr(1) == std::to_string(f) && f >= 1 && f <= 10) return extended_key(scan::kF1 + f - 1);
  }
  if (n.size() == 5 && n.starts_with("ALT-")) {
    int s = scan::alt_letter(n[4]);
    if (s) return extended_key(s);
  }
  if (n.size() == 6 && n.starts_with("CTRL-") && n[5] >= 'A' && n[5] <= 'Z') {
    // Control characters count from 1: Ctrl-A is 1, Ctrl-C is 3, Ctrl-Z is 26.
    return std::string(1, static_cast<char>(n[5] - 'A' + 1));
  }
  return {};
}

}  // namespace zorv::platform
