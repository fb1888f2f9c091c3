#include "station/files/shared_data_file.hpp"

#include <cmath>

#include "station/core/zorv.hpp"
#include "station/files/backup_file.hpp"

namespace zorv {

void write_shared_data_file(Zorv& z) {
  save_backup(z, z.settings.BackupPath + "ZORV.DAT");
}

void shared_data_file_tick(Zorv& z) {
  const Settings& s = z.settings;
  if (s.BackupPath.empty()) return;
  const float now = z.platform.clock().timer();
  if (!(std::fabs(now - z.backup.shared_file_time) > s.BackupPeriod)) return;
  z.backup.shared_file_time = now;
  if (s.NetRole == 1) write_shared_data_file(z);
}

}  // namespace zorv
