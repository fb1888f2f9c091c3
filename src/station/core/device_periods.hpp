// SETUP "POSrate", also asked by the first run: how often the GPS, weather station or DF
// unit is read, and how often its packet is sent.
#pragma once

namespace zorv {

struct Zorv;

void ask_device_periods(Zorv& z);

}  // namespace zorv
