// Where the data files hand over to parts of the station that are not built yet. Each is one
// function with a default body in file_handoffs.cpp; the part named beside it replaces that
// body with its real call, so the backup, quit and shell routines never change. The tests link
// recording versions. (The track history flush, choosing and loading the maps and the list
// pages are the station tables' hand-offs: write_history, choose_and_load_maps.)
#pragma once

namespace zorv {

struct Zorv;

// Track history and logs: the beacon log written after a backup (with the backup's save-all
// flag, BackupState::save_all). The default writes nothing.
void write_log(Zorv& z);
// GPS input: the NMEA log closed when it is open. The default marks it closed.
void close_nmea_log(Zorv& z);
// DX cluster: the DX spot list and its count emptied before a backup is loaded. The default
// has no list.
void clear_dx_spots(Zorv& z);
// Main loop: the Fade-gray filter switched off and the fade time set to now, so that old
// data is not greyed for the next 9999 seconds. The default only switches it off.
void fade_gray_off(Zorv& z);
// List pages: the LATEST page shown. The default shows nothing.
void show_latest_page(Zorv& z);

}  // namespace zorv
