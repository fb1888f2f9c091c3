// The operator's TNC command files in "SYSTEM\": one TNC command per line; lines starting
// with "*" are comments.
#pragma once

#include <string>

namespace zorv {

struct Zorv;

// Sends every line of the file that does not start with "*", each followed by CR and the
// paced pause. A file that cannot be read is reported by the error handler. Nothing is read
// without a usable TNC port, and the file is left when the port fails.
void send_command_file(Zorv& z, const std::string& name, double pause_seconds);

}  // namespace zorv
