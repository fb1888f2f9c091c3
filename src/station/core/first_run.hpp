// The questions a station without a configuration file asks its operator: callsign, TNC
// port and kind, clock and time zone, and the device on the other serial port.
#pragma once

namespace zorv {

struct Zorv;

void first_run_questions(Zorv& z);

// Whether two serial ports cannot work together: the same port, or two that share an
// interrupt line (COM1 with COM3, COM2 with COM4).
bool ports_conflict(int aux_port, int tnc_port);

}  // namespace zorv
