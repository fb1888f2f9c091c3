// Lines of a DOS text file as the map readers take them: a line ends at CR LF, LF or a lone
// CR; the end-of-file mark (code 26) ends the file; a line longer than a BASIC string is cut
// and the cut is reported, the rest of that line being skipped.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace zorv::maps {

class TextLines {
 public:
  static constexpr std::size_t kMaxLine = 32767;

  explicit TextLines(std::istream& in) : buf_(in.rdbuf()) {}

  // The next line without its line end; false at the end of the file.
  bool next(std::string& line);
  // The next line that is not empty.
  bool next_filled(std::string& line);
  // True when the last line read was longer than kMaxLine.
  bool cut() const { return cut_; }
  bool at_end();

 private:
  std::streambuf* buf_;
  bool ended_ = false;
  bool cut_ = false;
};

// The text before the first comma and the text after it (empty when there is no comma).
std::string_view before_comma(std::string_view s);
std::string_view after_comma(std::string_view s);
// True when s holds a decimal digit.
bool has_digit(std::string_view s);

}  // namespace zorv::maps
