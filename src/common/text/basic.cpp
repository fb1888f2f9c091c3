/*
 * Converts between numbers and text, and cuts, searches and pads strings with 1-based positions.
 * val gathers a number's characters and turns them into a double; number_text goes the other way,
 * and str_form and print_form add blanks to its result. The functions keep no state and return new
 * strings, so the views passed in need to live only for the call.
 */
#include "common/text/basic.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zorv::text {

namespace {

bool skippable(char c) { return c == ' ' || c == '\t' || c == '\n'; }

double radix_value(std::string_view s, std::size_t i, int radix) {
  double v = 0;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (skippable(c)) continue;
    int d;
    if (c >= '0' && c <= '9') {
      d = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      d = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      d = c - 'A' + 10;
    } else {
      break;
    }
    // A digit too large for the radix ends the number: "&O18" gives 1.
    if (d >= radix) break;
    v = v * radix + d;
  }
  // Hexadecimal and octal constants are 16-bit integers.
  if (v > 65535) v = std::fmod(v, 65536.0);
  // The upper half of the 16-bit range is negative: &HFFFF is 65535 and gives -1, &H8000 gives
  // -32768.
  return v > 32767 ? v - 65536 : v;
}

}  // namespace

double val(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && skippable(s[i])) ++i;
  if (i + 1 < s.size() && s[i] == '&') {
    char r = s[i + 1];
    if (r == 'H' || r == 'h') return radix_value(s, i + 2, 16);
    if (r == 'O' || r == 'o') return radix_value(s, i + 2, 8);
    // A bare & means octal, and the digit after it is already part of the value, so reading starts
    // one place earlier: "&17" gives 15.
    if (r >= '0' && r <= '7') return radix_value(s, i + 1, 8);
  }
  // Collect the number's characters without the blanks, then let strtod do the arithmetic.
  std::string num;
  bool digits = false, point = false, exponent = false, exp_digits = false;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (skippable(c)) continue;
    if ((c == '+' || c == '-') && num.empty()) {
      num += c;
    } else if (c >= '0' && c <= '9') {
      num += c;
      (exponent ? exp_digits : digits) = true;
    } else if (c == '.' && !point && !exponent) {
      num += c;
      point = true;
    } else if ((c == 'E' || c == 'e' || c == 'D' || c == 'd') && !exponent) {
      exponent = true;
      // strtod does not know D as an exponent mark, so both letters become e.
      num += 'e';
      // Only a sign directly after the letter belongs to the exponent: "1E-2" gives .01, but "1E
      // -2" stops at the sign and gives 1.
      if (i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-')) num += s[++i];
    } else {
      break;
    }
  }
  if (!digits) return 0;
  if (exponent && !exp_digits) {
    while (!num.empty() && (num.back() == 'e' || num.back() == '+' || num.back() == '-')) {
      num.pop_back();
    }
  }
  double v = std::strtod(num.c_str(), nullptr);
  // An overflow such as 1E400 becomes 1.7e38 with its sign.
  return std::isfinite(v) ? v : (v < 0 ? -1.7e38 : 1.7e38);
}

std::string number_text(float v) {
  if (v == 0 || !std::isfinite(v)) return "0";
  std::string out = v < 0 ? "-" : "";
  // Seven significant digits, correctly rounded: d.dddddde[+-]xx.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6e", std::fabs(static_cast<double>(v)));
  std::string digits;
  digits += buf[0];
  digits.append(buf + 2, 6);
  // buf holds one digit, the point, six digits and e, so the exponent starts at index 9.
  int e = std::atoi(buf + 9);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  int k = static_cast<int>(digits.size());
  // A fraction stays plain while its leading zeros and digits together need at most seven places:
  // .01234 needs 1 + 4, but 1.234568E-02 would need 1 + 7.
  if (e >= 7 || (e < 0 && (-e - 1) + k > 7)) {
    out += digits[0];
    if (k > 1) out += "." + digits.substr(1);
    char ex[16];
    std::snprintf(ex, sizeof ex, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
    return out + ex;
  }
  if (e < 0) return out + "." + std::string(-e - 1, '0') + digits;
  // With e = 3 the digits 12 become 1200; with e = 1 the digits 125 fall through to the next line
  // and become 12.5.
  if (k <= e + 1) return out + digits + std::string(e + 1 - k, '0');
  return out + digits.substr(0, e + 1) + "." + digits.substr(e + 1);
}

std::string str_form(float v) {
  std::string t = number_text(v);
  return t[0] == '-' ? t : " " + t;
}

std::string print_form(float v) { return str_form(v) + " "; }

// nearbyint follows the current rounding mode, by default halves to even: 2.5 gives 2, 3.5 gives
// 4.
long round_even(double v) { return static_cast<long>(std::nearbyint(v)); }
long int_floor(double v) { return static_cast<long>(std::floor(v)); }
long fix(double v) { return static_cast<long>(std::trunc(v)); }

std::string mid(std::string_view s, std::size_t start, std::size_t len) {
  if (start < 1 || start > s.size()) return {};
  return std::string(s.substr(start - 1, len));
}

std::string left(std::string_view s, std::size_t n) { return std::string(s.substr(0, n)); }

std::string right(std::string_view s, std::size_t n) {
  // The test keeps s.size() - n from wrapping below zero.
  return n >= s.size() ? std::string(s) : std::string(s.substr(s.size() - n));
}

std::size_t instr(std::string_view hay, std::string_view needle, std::size_t start) {
  if (start < 1) start = 1;
  if (start > hay.size() + 1) return 0;
  if (needle.empty()) return start <= hay.size() ? start : 0;
  std::size_t p = hay.find(needle, start - 1);
  return p == std::string_view::npos ? 0 : p + 1;
}

std::string rtrim(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return std::string(s.substr(0, n));
}

std::string ltrim(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  return std::string(s.substr(i));
}

std::string trim(std::string_view s) { return ltrim(rtrim(s)); }

std::string ucase(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::string pad(std::string_view s, std::size_t n) {
  std::string out(s.substr(0, n));
  out.resize(n, ' ');
  return out;
}

}  // namespace zorv::text
