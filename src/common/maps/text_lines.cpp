/*
 * Reads DOS text from the stream buffer itself, character by character. next() calls at_end()
 * before anything else, so a file that ends in a line end gives no extra empty line, and both
 * share a flag that stays set once the end is seen.
 */
#include "common/maps/text_lines.hpp"

namespace zorv::maps {

namespace {
constexpr int kEof = std::char_traits<char>::eof();
constexpr int kDosEnd = 26;
}  // namespace

bool TextLines::at_end() {
  if (ended_ || !buf_) return true;
  int c = buf_->sgetc();
  if (c == kEof || c == kDosEnd) ended_ = true;
  return ended_;
}

bool TextLines::next(std::string& line) {
  line.clear();
  cut_ = false;
  if (at_end()) return false;
  for (;;) {
    int c = buf_->sbumpc();
    if (c == kEof || c == kDosEnd) {
      // A last line without a line end still counts: AB followed by code 26 gives AB and true, and
      // false on the call after.
      ended_ = true;
      return true;
    }
    if (c == '\n') return true;
    if (c == '\r') {
      if (buf_->sgetc() == '\n') buf_->sbumpc();
      return true;
    }
    if (line.size() < kMaxLine) {
      line.push_back(static_cast<char>(c));
    } else {
      cut_ = true;
    }
  }
}

bool TextLines::next_filled(std::string& line) {
  while (next(line)) {
    if (!line.empty()) return true;
  }
  return false;
}

std::string_view before_comma(std::string_view s) {
  return s.substr(0, s.find(','));
}

std::string_view after_comma(std::string_view s) {
  std::size_t p = s.find(',');
  return p == std::string_view::npos ? std::string_view() : s.substr(p + 1);
}

bool has_digit(std::string_view s) {
  for (char c : s) {
    if (c >= '0' && c <= '9') return true;
  }
  return false;
}

}  // namespace zorv::maps
