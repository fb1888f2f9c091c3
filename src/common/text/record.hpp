// Fixed-width, blank-padded text records addressed by 1-based column, the form of every
// station, status and traffic line. Reading past the end gives empty text and writing past
// the end is cut, so a column test never fails.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zorv::text {

template <std::size_t N>
class Rec {
 public:
  static constexpr std::size_t kWidth = N;

  Rec() { c_.fill(' '); }
  explicit Rec(std::string_view s) { assign(s); }

  // Replaces the whole record: s cut or padded with blanks to N characters.
  void assign(std::string_view s) {
    c_.fill(' ');
    s.copy(c_.data(), N < s.size() ? N : s.size());
  }
  Rec& operator=(std::string_view s) {
    assign(s);
    return *this;
  }

  // Columns start..start+len-1 (fewer near the end, empty beyond it).
  std::string col(std::size_t start, std::size_t len = N) const {
    return std::string(view(start, len));
  }
  std::string_view view(std::size_t start, std::size_t len = N) const {
    if (start < 1 || start > N) return {};
    std::size_t n = N - (start - 1);
    return std::string_view(c_.data() + start - 1, len < n ? len : n);
  }
  // The character at a column, or '\0' outside the record.
  char at(std::size_t column) const {
    return column >= 1 && column <= N ? c_[column - 1] : '\0';
  }

  // Overwrites from a column on with text (at most max_len characters), cut at the end.
  void set(std::size_t start, std::string_view text,
           std::size_t max_len = std::string_view::npos) {
    if (start < 1) return;
    for (std::size_t i = 0; i < text.size() && i < max_len && start + i <= N; ++i) {
      c_[start - 1 + i] = text[i];
    }
  }
  void set(std::size_t column, char ch) {
    if (column >= 1 && column <= N) c_[column - 1] = ch;
  }
  // Blanks columns start..start+len-1.
  void clear(std::size_t start, std::size_t len = N) {
    for (std::size_t i = 0; i < len && start + i <= N; ++i) c_[start - 1 + i] = ' ';
  }

  std::string str() const { return std::string(c_.data(), N); }
  std::string_view view() const { return std::string_view(c_.data(), N); }
  // The record without its trailing blanks, as it is written to files.
  std::string trimmed() const {
    std::size_t n = N;
    while (n > 0 && c_[n - 1] == ' ') --n;
    return std::string(c_.data(), n);
  }
  bool blank() const { return trimmed().empty(); }

  friend bool operator==(const Rec&, const Rec&) = default;

 private:
  std::array<char, N> c_;
};

using Rec80 = Rec<80>;

}  // namespace zorv::text
