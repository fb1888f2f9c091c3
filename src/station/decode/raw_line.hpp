// The clean-up of a raw monitor line before its header is read, the old beacon form, the
// status-line display of a line, and the DX mail listing lines.
#pragma once

#include <string>
#include <string_view>

namespace zorv {

struct Zorv;

// Removes the port prefix of a two-port TNC ("p1 " or "p2 ").
void strip_port_prefix(std::string& line);
// Removes leading junk: up to (length - 1) characters, while the first one is not a blank,
// "$", "%", a character from "@" to "Z" or a digit; with `keep_stx` (ARNAV data may share the
// port) an STX stops it too.
void strip_junk(std::string& line, bool keep_stx);
// Rewrites a beacon of the old "ZORV DE" form into the normal form.
void rewrite_old_beacon(std::string& line);
// The line on the status line from column 6: not in VIEW mode; with JunkFilter on, a line
// with a control character shows a notice instead.
void show_raw_line(Zorv& z, std::string_view line);

// Whether the line has the DX mail listing shape at the offset (0 for the raw line, the header
// colon for the information field); a new listing line is added to the DX mail list.
bool mail_listing_test(Zorv& z, std::string_view line, int offset);

}  // namespace zorv
