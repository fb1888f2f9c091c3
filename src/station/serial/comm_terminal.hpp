// The COMM terminal: the operator types straight to the TNC (or, through the port switch, to
// the GPS on the TNC port) or to the device on the second port, and sees what it prints.
#pragma once

#include <string_view>

namespace zorv {

struct Zorv;

// The terminal on the TNC port. `device` 'G' switches the shared port to the GPS for the time
// of the terminal. A trigger beginning "*** CONN" (a station has connected) or "Entering" (the
// operator's menu choice) first sets the TNC up for a connected session. Escape, or no key for
// the inactivity limit, puts the TNC back into ZORV's converse mode; Alt-X leaves it exactly
// as the operator left it. F8 toggles the port switch.
void comm_terminal(Zorv& z, char device, std::string_view trigger);

// The terminal on the second port, for a GPS, weather station or DF unit; Escape ends it.
void comm_terminal_second_port(Zorv& z);

// Prints what a device sent as a terminal shows it: CR starts a new line (a LF after it is
// dropped, a LF alone starts one too), Backspace moves one column left, other control
// characters are not shown.
void print_terminal_text(Zorv& z, std::string_view text);

}  // namespace zorv
