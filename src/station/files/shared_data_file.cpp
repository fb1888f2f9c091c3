/*
 * Saves a full backup under one fixed file name below the configured path.
 */
#include "station/files/shared_data_file.hpp"

#include "station/core/zorv.hpp"
#include "station/files/backup_file.hpp"

namespace zorv {

void write_shared_data_file(Zorv& z) {
  save_backup(z, z.settings.BackupPath + "ZORV.DAT");
}

}  // namespace zorv
