// The shared data file of a small station net: the master writes its whole picture as a
// backup named `BackupPath` + "ZORV.DAT" every `BackupPeriod` seconds, for the other stations
// to load. Like every backup it is written through a temporary file and renamed, so a net
// station never reads a half-written file.
#pragma once

namespace zorv {

struct Zorv;

// Writes `BackupPath` + "ZORV.DAT" now (the name is used as it is); the tick calls it on a
// master every `BackupPeriod` seconds.
void write_shared_data_file(Zorv& z);

}  // namespace zorv
