#include "station/display/symbol_picker.hpp"

#include <cctype>
#include <vector>

#include "common/text/basic.hpp"

namespace zorv::display {

namespace {

// How much of the prompt row a list may take (the row also holds "? " and the answer).
constexpr std::size_t kListWidth = 72;
// Shapes of the alternate table that take an overlay character.
constexpr std::string_view kOverlayCodes = "#&0>A^nsuv";

char upper(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// The matches of one letter, listed a prompt row at a time.
struct MatchList {
  std::vector<int> items;  // table indexes, numbered from 1
  std::size_t first = 0;   // the match that the shown row starts with
  std::size_t next = 0;    // the match after the shown row

  // The prompt for the row that starts at `first`.
  std::string prompt(const SymbolTable& table) {
    std::string text = items.size() <= 6 ? "Select:" : "";
    next = first;
    while (next < items.size()) {
      std::string entry = std::to_string(next + 1) + "." +
                          std::string(SymbolTable::name_of(table.items[items[next]])) + " ";
      if (next > first && text.size() + entry.size() > kListWidth) break;
      text += entry;
      ++next;
    }
    if (next < items.size()) text += "...";
    return text;
  }
};

MatchList matches_of(const SymbolTable& table, char letter) {
  MatchList list;
  for (int i = 1; i <= table.count; ++i) {
    std::string_view name = SymbolTable::name_of(table.items[i]);
    if (!name.empty() && upper(name[0]) == letter) list.items.push_back(i);
  }
  return list;
}

// The number of a match, or 0 when the answer is not one.
std::size_t chosen_number(const std::string& answer, std::size_t matches) {
  double v = text::val(answer);
  if (v < 1 || v > static_cast<double>(matches) || v != text::fix(v)) return 0;
  return static_cast<std::size_t>(v);
}

}  // namespace

std::string pick_symbol(SymbolTable& table, const PickerDialog& dialog) {
  if (!table.loaded()) {
    dialog.status("Loading SYM table...", 13);
    dialog.load(table);
  }
  std::string answer =
      dialog.ask("Enter first letter of Symbol name until found.  Then select choice");
  if (answer.empty()) return {};
  char letter = upper(answer[0]);
  MatchList list = matches_of(table, letter);
  for (;;) {
    answer = dialog.ask(list.prompt(table));
    if (answer.empty()) return {};
    if (std::size_t n = chosen_number(answer, list.items.size())) {
      std::string symbol(SymbolTable::symbol_of(table.items[list.items[n - 1]]));
      if (symbol[0] == '\\' && kOverlayCodes.find(symbol[1]) != std::string_view::npos) {
        std::string overlay = dialog.ask("Enter AlphaNumeric overlay character");
        char o = overlay.empty() ? '\0' : upper(overlay[0]);
        if (std::isdigit(static_cast<unsigned char>(o)) || (o >= 'A' && o <= 'Z')) symbol[0] = o;
      }
      return symbol;
    }
    char c = upper(answer[0]);
    if (answer[0] < 'A' || answer[0] > 'z') continue;  // neither a number nor a letter: ask again
    if (c == letter) {
      list.first = list.next < list.items.size() ? list.next : 0;  // the next row, then around
    } else {
      letter = c;
      list = matches_of(table, letter);
    }
  }
}

}  // namespace zorv::display
