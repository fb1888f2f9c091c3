#include "station/display/symbol_table.hpp"

#include <fstream>

namespace zorv::display {

namespace {

constexpr std::size_t kLongestItem = 255;  // the longest text a line of the file can carry
constexpr int kEndOfFile = 26;             // Ctrl-Z ends a DOS text file

}  // namespace

void read_symbol_table(std::istream& in, SymbolTable& table) {
  table.count = 0;
  std::string item;
  bool started = false, quoted = false, in_quotes = false;
  auto finish = [&] {
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.pop_back();
    if (item.size() >= 3 && table.count < SymbolTable::kMaxItems) table.items[++table.count] = item;
    item.clear();
    started = quoted = in_quotes = false;
  };
  for (int c = in.get(); c != std::char_traits<char>::eof() && c != kEndOfFile; c = in.get()) {
    if (c == '\n' || c == '\r') {
      finish();
    } else if (in_quotes) {
      if (c == '"') {
        in_quotes = false;
      } else if (item.size() < kLongestItem) {
        item += static_cast<char>(c);
      }
    } else if (c == ',') {
      finish();
    } else if (!started && (c == ' ' || c == '\t')) {
      // blanks before an item are not part of it
    } else if (!started && c == '"') {
      started = quoted = in_quotes = true;
    } else if (!quoted && item.size() < kLongestItem) {  // text after a closing quote is dropped
      started = true;
      item += static_cast<char>(c);
    }
    if (table.count == SymbolTable::kMaxItems) break;
  }
  finish();
  table.items[0] = SymbolTable::kLoaded;
}

bool load_symbol_table(const std::filesystem::path& file, SymbolTable& table) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  read_symbol_table(in, table);
  return true;
}

}  // namespace zorv::display
