// Handing the TNC back to the operator when ZORV quits: the TNC's own beacon interval, the
// path, the operator's "SYSTEM\RESTORE.TNC" and the line feeds the TNC printed before.
#pragma once

namespace zorv {

struct Zorv;

inline constexpr const char* kRestoreFile = "SYSTEM\\RESTORE.TNC";

// Before the quit screen: shows "File SYSTEM\RESTORE.TNC not found!..." on row B-4 from
// column 2 when the file is missing; true when it is there.
bool check_restore_file(Zorv& z);

// After the operator has confirmed the quit. Without the file the other steps still run.
void restore_tnc(Zorv& z);

}  // namespace zorv
