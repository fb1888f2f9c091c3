// Choosing a symbol by name from the symbol table: the operator types the first letter of the
// name, picks a numbered match, and for an overlay shape gives the overlay character.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "station/display/symbol_table.hpp"

namespace zorv::display {

// What the picker needs from the station.
struct PickerDialog {
  // The prompt: shows the question and returns the answer as typed ("" for none).
  std::function<std::string(std::string_view question)> ask;
  // A message on the status line in a colour.
  std::function<void(std::string_view message, int colour)> status;
  // Reads the symbol table file into the table.
  std::function<void(SymbolTable& table)> load;
};

// Returns the chosen two-character symbol, or "" when the operator cancels. Loads the table on
// first use. The matches of a letter are numbered 1, 2, ... and shown as many as fit on the
// prompt row at a time; typing the same letter again shows the next of them.
std::string pick_symbol(SymbolTable& table, const PickerDialog& dialog);

}  // namespace zorv::display
