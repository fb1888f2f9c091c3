/*
 * Reads symbol tables from strings and from disk and checks which items they end up with. Parsing
 * is tried first on small texts, then the file that ships with the station is held to the rules
 * the picker and the glyph drawing depend on. An item is a table character, a code character and a
 * name, and entry 0 of the table is set aside for "//None".
 */
#include "station/display/symbol_table.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "glyph_test_util.hpp"
#include "station/display/symbol_glyphs.hpp"

namespace zorv::display {
namespace {

SymbolTable read(const std::string& text) {
  SymbolTable t;
  std::istringstream in(text);
  read_symbol_table(in, t);
  return t;
}

std::vector<std::string> items_of(const SymbolTable& t) {
  // Items are numbered from 1, so count is also the index of the last one. Entries beyond it are
  // left out, whatever they hold.
  return {t.items.begin() + 1, t.items.begin() + 1 + t.count};
}

TEST(SymbolTableFile, ItemsAreSeparatedByCommasAndLineEnds) {
  struct Case {
    const char* text;
    // A quote protects commas only when it opens the item: "/,Church" needs it, while the quotes
    // inside "/ySome "Yagi"" are part of the name. "//" is dropped because nothing follows its two
    // symbol characters.
    std::vector<std::string> items;
  } cases[] = {
      {"/>Car,/-House\r\n\\#Digi\r\n", {"/>Car", "/-House", "\\#Digi"}},
      {"/>Car\n/kTruck", {"/>Car", "/kTruck"}},            // LF only, no last line end
      {"  />Car ,\t/kTruck  \r\n", {"/>Car", "/kTruck"}},  // blanks around items
      {"\"/,Church\",/ySome \"Yagi\"", {"/,Church", "/ySome \"Yagi\""}},  // quoted items
      {"\"/,Church\" tail,/!Help", {"/,Church", "/!Help"}},               // text after a quote
      {"/>Car,,\r\n\r\n//,/-House", {"/>Car", "/-House"}},                // nothing without a name
      {"/>Car\x1a/-House", {"/>Car"}},                                    // Ctrl-Z ends the file
      {"", {}},
  };
  for (const Case& c : cases) {
    SymbolTable t = read(c.text);
    EXPECT_EQ(items_of(t), c.items) << c.text;
    // True for the empty text as well: loaded() tells that a table was read, not that it has
    // items.
    EXPECT_TRUE(t.loaded());
    EXPECT_EQ(t.items[0], "//None");
  }
}

TEST(SymbolTableFile, HoldsAtMost120Items) {
  std::string text;
  // Odd items end in a comma and even ones in CR LF, so the limit has to hold across both
  // separators. Items 121 to 130 are dropped and the earlier ones stay.
  for (int i = 1; i <= 130; ++i) text += "/>Car " + std::to_string(i) + (i % 2 ? "," : "\r\n");
  SymbolTable t = read(text);
  EXPECT_EQ(t.count, 120);
  EXPECT_EQ(t.items[120], "/>Car 120");
}

TEST(SymbolTableFile, ReadingAgainReplacesTheItems) {
  SymbolTable t = read("/>Car,/-House,/kTruck");
  std::istringstream in("/_Weather");
  read_symbol_table(in, t);
  EXPECT_EQ(items_of(t), std::vector<std::string>{"/_Weather"});
}

TEST(SymbolTableFile, AMissingFileLeavesTheTableUnloaded) {
  SymbolTable t;
  // Unlike an empty file, a missing one must leave loaded() false.
  EXPECT_FALSE(load_symbol_table("/nonexistent/Symbols.sys", t));
  EXPECT_FALSE(t.loaded());
  EXPECT_EQ(t.count, 0);
}

TEST(SymbolTableFile, TheShippedFileNamesDistinctDrawableSymbols) {
  SymbolTable t;
  ASSERT_TRUE(
      load_symbol_table(std::filesystem::path(ZORV_SHARE_DIR) / "SYSTEM" / "Symbols.sys", t));
  EXPECT_GE(t.count, 100);
  EXPECT_LE(t.count, SymbolTable::kMaxItems);
  std::set<std::string> symbols, names;
  for (const std::string& item : items_of(t)) {
    std::string symbol(SymbolTable::symbol_of(item)), name(SymbolTable::name_of(item));
    EXPECT_TRUE(symbol[0] == '/' || symbol[0] == '\\') << item;
    EXPECT_TRUE(symbol[1] >= 33 && symbol[1] <= 126) << item;
    EXPECT_TRUE(name[0] >= 'A' && name[0] <= 'Z') << item;
    EXPECT_LE(name.size(), 16u) << item;  // short enough for the picker's prompt row
    symbols.insert(symbol);
    names.insert(name);
    // A code without a glyph draws a single pixel, so more than 8 means the symbol has a real
    // picture.
    EXPECT_GT(testing::pixels_of(testing::drawn(symbol)).size(), 8u) << item;
  }
  // The sets drop duplicates, so sizes equal to count prove that no symbol and no name occurs
  // twice.
  EXPECT_EQ(symbols.size(), static_cast<std::size_t>(t.count));
  EXPECT_EQ(names.size(), static_cast<std::size_t>(t.count));
  EXPECT_TRUE(symbols.count("/,")) << "the quoted item";
  // A DOS text file: every line ends in CR LF.
  std::ifstream raw(std::filesystem::path(ZORV_SHARE_DIR) / "SYSTEM" / "Symbols.sys",
                    std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::string text((std::istreambuf_iterator<char>(raw)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  for (std::size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1)) {
    ASSERT_EQ(text[i - 1], '\r') << "line ending at byte " << i;
  }
}

}  // namespace
}  // namespace zorv::display
