// The command-mode exchanges on a running link: changing the UNPROTO path, the operator's path
// command, the periodic TNC check, and the check that the last own packet was digipeated.
#pragma once

#include <string>
#include <string_view>

namespace zorv {

struct Zorv;

// Makes the TNC's UNPROTO path `WantedPath`. With force on, `WantedPath` starts as
// `UnprotoPath` and the alternate paths are drawn. A change waits until 5 seconds after the
// last own transmission (never longer than 5 seconds, also across midnight), so the TNC has
// sent that packet first.
void change_path(Zorv& z, bool force);

// The path part of the TNC's answer to "UN": from the blank before "VIA" to the end, when
// "VIA" (in any case, searched from column 7) starts at column 13 to 21; "" otherwise.
std::string path_from_reply(std::string_view reply);

// OPERATIONS (E): reads the TNC's path back into `UnprotoPath`, asks for a new one and
// programs it, then reads back what the TNC took.
void set_path_interactively(Zorv& z);

// The command-mode exchange that proves the TNC answers (" TNC not responding " when its reply
// does not end in "cmd:"), sets MYCALL, drops any connection, sends the queued command and the
// standing path, and ends with the own status frame. Does nothing in the SPACE and Grid-in-to
// formats, whose status beacon the transmitter sends in its compact form instead.
void tnc_check(Zorv& z);

// With the timer row: once per packet sent through digipeaters, warns when the own packet has
// not been heard back within 23 seconds.
void digipeat_check(Zorv& z);

}  // namespace zorv
