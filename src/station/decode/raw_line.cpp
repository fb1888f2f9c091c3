/*
 * Prepares raw monitor text for the header reader and handles its display and the DX mail listing.
 * The strip and rewrite functions edit the line in place, while mail_listing_test stores lines in
 * PathLine, with PathCount as the fill level.
 */
#include "station/decode/raw_line.hpp"

#include "common/text/basic.hpp"
#include "station/core/zorv.hpp"
#include "station/decode/columns.hpp"
#include "station/decode/intake_handoffs.hpp"

namespace zorv {

using columns::at;
using columns::mid;

void strip_port_prefix(std::string& line) {
  if (at(line, 1) == 'p' && at(line, 3) == ' ' && (at(line, 2) == '1' || at(line, 2) == '2')) {
    line.erase(0, 3);
  }
}

namespace {
bool starts_packet(char c) {
  return c == ' ' || c == '$' || c == '%' || (c >= '@' && c <= 'Z') || columns::is_digit(c);
}
}  // namespace

void strip_junk(std::string& line, bool keep_stx) {
  // The limit spares the last character, so a line of pure junk never becomes empty.
  std::size_t limit = line.empty() ? 0 : line.size() - 1, n = 0;
  while (n < limit && !starts_packet(line[n]) && !(keep_stx && line[n] == '\x02')) ++n;
  line.erase(0, n);
}

void rewrite_old_beacon(std::string& line) {
  std::string call = text::rtrim(mid(line, 9, 6));
  std::string header = call + "-" + std::string(1, at(line, 15)) + ">ZORV:";
  int start = 17;
  std::string stamp = "!";
  if (at(line, 16) == '/') {
    // A "/" at column 16 announces a six-digit time and one more character, so the text starts at
    // 17 + 7 = 24.
    start = 24;
    std::string digits = mid(line, 17, 6);
    bool all_digits = digits.size() == 6;
    for (char c : digits) all_digits = all_digits && columns::is_digit(c);
    if (all_digits) stamp = "@" + digits + "z";
  }
  char ns = at(line, start + 7) == '\'' ? 'N' : at(line, start + 7) == ',' ? 'S' : '\0';
  char ew = at(line, start + 16) == ')' ? 'E' : at(line, start + 16) == '(' ? 'W' : '\0';
  std::string text;
  if (ns && ew) {
    text = mid(line, start, 7) + ns + "/" + columns::from(line, start + 8);
    // Seven characters, the N or S and the "/" fill indexes 0 to 8, which puts column start + 16
    // at index 17.
    if (text.size() >= 18) text[17] = ew;
    text = stamp + text;
  } else {
    text = columns::from(line, start);
  }
  line = header + text;
}

void show_raw_line(Zorv& z, std::string_view line) {
  if (z.frame.CurrentPage == "VIEW") return;
  bool control = false;
  for (char c : line) control = control || static_cast<unsigned char>(c) < ' ';
  if (z.settings.JunkFilter && control) {
    status_line_write(z, 6, "Embedded Ctrl-Chars.  Packet not displayed");
  } else {
    status_line_write(z, 6, line);
  }
}

bool mail_listing_test(Zorv& z, std::string_view line, int offset) {
  if (!z.settings.DxMode || at(line, offset + 37) != '-' || mid(line, offset + 23, 2) != "  ") {
    return false;
  }
  auto& in = z.intake;
  auto& list = z.tables.PathLine;
  text::Rec80 key(columns::from(line, offset + 1) + std::string(34, ' '));
  for (int i = 1; i <= in.PathCount; ++i) {
    if (list[i] == key) {
      // A repeated line clears the arrival time; only a new one sets it.
      in.mail_arrival = 0;
      return true;
    }
  }
  if (in.PathCount >= kDxMailLines) {
    // A full list drops its oldest line, at 1, to free the last place.
    for (int i = 1; i < kDxMailLines; ++i) list[i] = list[i + 1];
  } else {
    ++in.PathCount;
  }
  list[in.PathCount] = key;
  in.mail_arrival = z.platform.clock().timer();
  return true;
}

}  // namespace zorv
