// Column access on a received line: 1-based, and a position outside the line reads as nothing,
// so a column test on a short or damaged line never fails.
#pragma once

#include <string>
#include <string_view>

#include "common/text/basic.hpp"

namespace zorv::columns {

// The character at a column, '\0' outside the line.
inline char at(std::string_view s, int col) {
  return col >= 1 && col <= static_cast<int>(s.size()) ? s[col - 1] : '\0';
}
// The character code (0..255) at a column, -1 outside the line.
inline int code(std::string_view s, int col) {
  return col >= 1 && col <= static_cast<int>(s.size()) ? static_cast<unsigned char>(s[col - 1])
                                                       : -1;
}
// Columns start..start+len-1 (fewer near the end, none for len <= 0 or outside the line).
inline std::string mid(std::string_view s, int start, int len) {
  if (len <= 0 || start < 1) return {};
  return text::mid(s, static_cast<std::size_t>(start), static_cast<std::size_t>(len));
}
// The line from a column to its end.
inline std::string from(std::string_view s, int start) {
  if (start < 1) start = 1;
  return text::mid(s, static_cast<std::size_t>(start));
}
// 1-based position of the needle at or after start, 0 when absent.
inline int find(std::string_view s, std::string_view needle, int start = 1) {
  return static_cast<int>(text::instr(s, needle, start < 1 ? 1 : static_cast<std::size_t>(start)));
}
inline int length(std::string_view s) {
  return static_cast<int>(s.size());
}
inline bool ends_with(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}
// The leading number of a text as a whole number, kept within +-1e9 so that any text converts.
inline int whole(std::string_view s) {
  double v = text::val(s);
  if (!(v > -1e9)) return -1000000000;
  if (!(v < 1e9)) return 1000000000;
  return static_cast<int>(v);
}
inline bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace zorv::columns
