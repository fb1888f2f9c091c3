// The shared data file of a small station net: the master writes its whole picture as a
// backup named `BackupPath` + "ZORV.DAT" every `BackupPeriod` seconds, for the other stations
// to load. Like every backup it is written through a temporary file and renamed, so a net
// station never reads a half-written file.
#pragma once

namespace zorv {

struct Zorv;

// Writes `BackupPath` + "ZORV.DAT" now (the name is used as it is).
void write_shared_data_file(Zorv& z);
// The tick's step: while `BackupPath` is set, once more than `BackupPeriod` seconds lie
// between now and the last time it was due (either way round, so midnight does not stop it),
// the file is due again; a master (`NetRole` 1) then writes it.
void shared_data_file_tick(Zorv& z);

}  // namespace zorv
