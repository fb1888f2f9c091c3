// The symbol table file ("SYSTEM\Symbols.sys"): the symbols the operator chooses from by name.
// Each item is a table character, a code character and a name; items are separated by commas
// or line ends, and an item holding a comma is written in double quotes.
#pragma once

#include <array>
#include <filesystem>
#include <istream>
#include <string>
#include <string_view>

namespace zorv::display {

struct SymbolTable {
  static constexpr int kMaxItems = 120;
  static constexpr std::string_view kLoaded = "//None";
  // Items 1 to count; item 0 holds kLoaded once the file has been read.
  std::array<std::string, kMaxItems + 1> items;
  int count = 0;

  bool loaded() const { return items[0] == kLoaded; }
  static std::string_view symbol_of(std::string_view item) { return item.substr(0, 2); }
  static std::string_view name_of(std::string_view item) { return item.substr(2); }
};

// Reads the items into the table and marks it loaded. Items without a name are skipped, and
// items after the 120th are ignored.
void read_symbol_table(std::istream& in, SymbolTable& table);
// Reads the file; false, and the table left as it was, when the file cannot be opened.
bool load_symbol_table(const std::filesystem::path& file, SymbolTable& table);

}  // namespace zorv::display
