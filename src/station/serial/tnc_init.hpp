// Initializing the TNC: its command mode, the operator's init file and the station's own
// settings (UNPROTO destination, MYCALL, band, alias), ending in converse mode.
#pragma once

#include <string>

namespace zorv {

struct Zorv;

// The UNPROTO destination for the modes that are on, set as `UnprotoCommand`: "UN SPCL" in
// special mode, else "UN ZORV"; the AltNet address instead when set; the grid locator for the
// SPACE, Grid-in-to and meteor-scatter formats (which also write "[" + locator into the own
// station and status records from column 18), or in meteor scatter the addressee of the first
// outgoing message; "UN GAME" over all of them in game mode.
void choose_unproto_command(Zorv& z);

// The whole start-up command sequence; also run again when a setting it depends on changes.
// Without a usable TNC port only the UNPROTO destination is chosen.
void initialize_tnc(Zorv& z);

// "SYSTEM\initTAPR.tnc", or "SYSTEM\initAEA.tnc" for an AEA TNC.
std::string init_file_name(const Zorv& z);

}  // namespace zorv
