/*
 * Puts questions on a fixed screen row and collects the answer key by key. Printing the question
 * leaves the text cursor behind it, and read_line takes that cursor as the start of its echo
 * field. The keys all come through wait_key, so closing the window during a question throws
 * EndProgram through the caller, and the row is not cleared.
 */
#include "station/tables/prompt.hpp"

#include <algorithm>

#include "common/text/basic.hpp"
#include "station/core/zorv.hpp"

namespace zorv {

namespace {

constexpr std::size_t kMaxAnswer = 255;
constexpr int kPromptColour = 14;

void clear_row(Zorv& z, int row) {
  z.platform.screen.locate(row, 1);
  z.platform.screen.print(std::string(80, ' '));
}

// Prints the question on the prompt row; returns the row.
int show_question(Zorv& z, std::string_view text) {
  int row = bottom_row(z) - 2;
  clear_row(z, row);
  z.platform.screen.locate(row, 1);
  z.platform.screen.print(text::left(" " + std::string(text), 80));
  row_box(z, row, row, kPromptColour);
  return row;
}

}  // namespace

std::string wait_key(Zorv& z) {
  for (;;) {
    std::string k = z.platform.keyboard.inkey();
    if (!k.empty()) return k;
    // Keys still queued are handed out before a close request is looked at.
    if (z.platform.display().close_requested()) throw EndProgram{};
    z.platform.wait(3600);
  }
}

std::string read_line(Zorv& z, int width) {
  platform::Screen& s = z.platform.screen;
  int row = s.cursor_row(), col = s.cursor_col();
  // The echo field ends at column 80 at the latest: with the cursor at column 20, at most 61
  // columns are left.
  width = std::clamp(width, 1, 81 - col);
  std::string line;
  for (;;) {
    // The tail of the line and the cursor mark, in the echo columns.
    std::string shown = text::right(line + "_", static_cast<std::size_t>(width));
    s.locate(row, col);
    s.print(text::pad(shown, static_cast<std::size_t>(width)));
    std::string k = wait_key(z);
    unsigned char c = static_cast<unsigned char>(k[0]);
    if (k.size() > 1) continue;  // extended keys mean nothing here
    if (c == '\r') break;
    if (c == 8) {
      if (!line.empty()) line.pop_back();
    } else if (c == 27) {
      line.clear();
    } else if (c >= 32 && c != 127 && line.size() < kMaxAnswer) {
      line += static_cast<char>(c);
    }
  }
  s.locate(row, col);
  s.print(text::pad(text::right(line, static_cast<std::size_t>(width)),
                    static_cast<std::size_t>(width)));
  z.errors.current_line = line;
  return line;
}

Answer prompt(Zorv& z, std::string_view question, float& value) {
  // One blank, up to 76 characters and "? " take 79 columns, which leaves at least column 80 for
  // the echo.
  int row = show_question(z, text::left(question, 76));
  z.platform.screen.print("? ");
  Answer a;
  a.typed = read_line(z, 80);
  if (!a.typed.empty()) {
    a.text = text::ucase(a.typed);
    value = static_cast<float>(text::val(a.text));
  }
  clear_row(z, row);
  row_box(z, row, row, kFrameColour);
  return a;
}

Answer prompt(Zorv& z, std::string_view question) {
  float ignored = 0;
  return prompt(z, question, ignored);
}

void prompt_show(Zorv& z, std::string_view text) {
  show_question(z, text);
}

std::string menu_prompt(Zorv& z, std::string_view menu) {
  int row = bottom_row(z);
  clear_row(z, row);
  z.platform.screen.locate(row, 1);
  z.platform.screen.print(text::left(" " + std::string(menu) + " ? _", 80));
  row_box(z, row, row, kPromptColour);
  std::string k = wait_key(z);
  clear_row(z, row);
  // A key of more than one character is an extended key, whose code upper-casing could change.
  return k.size() == 1 ? text::ucase(k) : k;
}

}  // namespace zorv
