/*
 * Turns the text of a key script into a list of steps in one pass from left to right. Nothing is
 * carried out here, and an error throws before any step reaches the caller.
 */
#include "common/platform/key_script.hpp"

#include <cstdlib>

#include "common/platform/keyboard.hpp"
#include "common/text/basic.hpp"

namespace zorv::platform {

std::vector<ScriptStep> parse_key_script(std::string_view script) {
  std::vector<ScriptStep> steps;
  bool line_start = true;
  for (std::size_t i = 0; i < script.size();) {
    char c = script[i];
    if (c == '\r' || c == '\n') {
      line_start = true;
      ++i;
      continue;
    }
    // Only a # at the very start of a line opens a comment; in "A#" it is typed as a key.
    if (line_start && c == '#') {
      while (i < script.size() && script[i] != '\n') ++i;
      continue;
    }
    line_start = false;
    if (c == '{' && i + 1 < script.size() && script[i + 1] == '{') {
      steps.push_back({ScriptStep::Key, "{"});
      i += 2;
      continue;
    }
    if (c != '{') {
      steps.push_back({ScriptStep::Key, std::string(1, c)});
      ++i;
      continue;
    }
    std::size_t end = script.find('}', i);
    if (end == std::string_view::npos) {
      throw std::invalid_argument("key script: unclosed brace: " + std::string(script.substr(i, 20)));
    }
    std::string body(script.substr(i + 1, end - i - 1));
    i = end + 1;
    std::size_t space = body.find(' ');
    std::string word = text::ucase(body.substr(0, space));
    std::string arg = space == std::string::npos ? "" : text::trim(body.substr(space + 1));
    if (word == "WAIT") {
      char* stop = nullptr;
      double s = std::strtod(arg.c_str(), &stop);
      // The check of *stop refuses trailing text: "1.5" is taken, "1.5s" is not.
      if (arg.empty() || *stop || s < 0) throw std::invalid_argument("key script: bad {wait " + arg + "}");
      steps.push_back({ScriptStep::Wait, "", s});
    } else if ((word == "SNAP" || word == "TEXT") && !arg.empty()) {
      steps.push_back({word == "SNAP" ? ScriptStep::Snap : ScriptStep::Text, arg});
    } else {
      std::string key = key_named(body);
      if (key.empty()) throw std::invalid_argument("key script: unknown key {" + body + "}");
      steps.push_back({ScriptStep::Key, key});
    }
  }
  return steps;
}

}  // namespace zorv::platform
