// Keystroke scripts (--keys): keys as if typed, with pauses and picture and text dumps.
//   printable characters stand for themselves; {Enter} {Esc} {F1} {Alt-X} {Ctrl-PgUp} ... name
//   keys; {wait S} pauses S seconds (fractions allowed); {snap FILE.png} saves the visible page;
//   {text FILE} writes the text rows; {{ is a literal brace; line ends are ignored and a line
//   starting with # is a comment.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zorv::platform {

struct ScriptStep {
  enum Kind { Key, Wait, Snap, Text } kind;
  std::string key;   // Key: the key; Snap/Text: the file name
  double seconds = 0;
};

// Throws std::invalid_argument naming the offending part for an unknown key or a bad wait.
std::vector<ScriptStep> parse_key_script(std::string_view script);

}  // namespace zorv::platform
