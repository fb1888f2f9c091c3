// One serial port shared by the TNC and a GPS through a switch on the DTR line: DTR set
// connects the TNC, DTR clear the GPS.
#pragma once

namespace zorv {

struct Zorv;

// A GPS that has not given its sentence this long after the switch loses the port again.
inline constexpr float kHspTimeOut = 2.2f;

// Switches the TNC port to the GPS (DTR cleared; a PICO TNC also gets Ctrl-E) or back to the
// TNC (DTR and RTS set), noting the time and showing it at the top right.
void hsp_switch(Zorv& z, bool to_gps);

// The port is on the GPS (DTR clear).
bool hsp_on_gps(Zorv& z);

// Every main-loop pass while port sharing is on and the GPS is not switched off: after
// `DevicePeriod` seconds on the TNC the port goes to the GPS; a GPS that has not given a
// sentence within 2.2 seconds loses it again (" HSP PORT TIME OUT...").
void hsp_poll(Zorv& z);

}  // namespace zorv
