/*
 * Picks a table and code character for a station, trying the status text first, then the SSID, and
 * falling back to "//".
 */
#include "station/decode/default_symbol.hpp"

#include "common/text/basic.hpp"
#include "station/decode/columns.hpp"

namespace zorv {

std::string default_symbol(std::string_view call, std::string_view status_text,
                           std::string_view ssid_symbols) {
  if (columns::at(status_text, 1) == '{') {
    if (columns::at(status_text, 3) == '}') return "/" + columns::mid(status_text, 2, 1);
    if (columns::at(status_text, 4) == '}') return columns::mid(status_text, 2, 2);
  }
  std::string c = text::rtrim(call);
  std::size_t dash = c.rfind('-');
  // One or two characters may follow the last dash, which also keeps std::stoi in range. "-9"
  // takes ssid_symbols[8]; "-0", "-16" and "-AB" end at "//".
  if (dash != std::string::npos && dash + 1 < c.size() && c.size() - dash <= 3) {
    std::string digits = c.substr(dash + 1);
    bool numeric = true;
    for (char ch : digits) numeric = numeric && columns::is_digit(ch);
    int n = numeric ? std::stoi(digits) : 0;
    if (n >= 1 && n <= 15 && n <= static_cast<int>(ssid_symbols.size())) {
      return "/" + std::string(1, ssid_symbols[n - 1]);
    }
  }
  return "//";
}

}  // namespace zorv
