// Leaving the station: the quit dialogue, which hands the TNC back to the operator and keeps
// everything in "BACKUP.BK", and the operator's shell, after which the station carries on.
#pragma once

namespace zorv {

struct Zorv;

// Q: the quit screen (with the notice of a missing SYSTEM\RESTORE.TNC). Any key but Q returns
// to the station with the resume message, nothing sent to the TNC (false); Q restores the
// TNC, saves through the save dialogue with the default "BACKUP.BK" and returns true: the
// station ends.
bool quit_command(Zorv& z);

// FILE D: the shell on the operator's terminal; afterwards the graphics screen, the frame and
// the status row come back and the map is marked for redraw.
void dos_shell(Zorv& z);

}  // namespace zorv
