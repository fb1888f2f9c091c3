// Questions to the operator. While one waits nothing else of the station runs: the wait
// sleeps until a key comes (the window keeps redrawing).
#pragma once

#include <string>
#include <string_view>

namespace zorv {

struct Zorv;

struct Answer {
  std::string text;   // upper case; empty for Enter alone
  std::string typed;  // as typed
};

// Asks on row B-2 (boxed in colour 14): " " + question + "? " and reads a line. A non-empty
// answer also sets value to its numeric value (0 for text that is not a number); an empty one
// leaves value as it was, which keeps the caller's default.
Answer prompt(Zorv& z, std::string_view question, float& value);
Answer prompt(Zorv& z, std::string_view question);
// Shows a text on the prompt row without asking anything; it stays until the row is reused.
void prompt_show(Zorv& z, std::string_view text);

// A one-line menu on row B: " " + menu + " ? _" boxed in colour 14; returns the first key
// pressed, upper-cased, then clears the row.
std::string menu_prompt(Zorv& z, std::string_view menu);

// The next key, sleeping until one comes. A closed window ends the station.
std::string wait_key(Zorv& z);
// A line typed at the text cursor, echoed in the columns up to `width` characters wide
// (longer lines scroll inside them), with Backspace and Esc (clears), ended by Enter.
std::string read_line(Zorv& z, int width);

}  // namespace zorv
