/*
 * Asks for one FILE command and runs it to its end before returning, leaving the work to the
 * backup, quit and table routines.
 */
#include "station/files/file_menu.hpp"

#include "station/core/zorv.hpp"
#include "station/files/backup_file.hpp"
#include "station/files/directory_list.hpp"
#include "station/files/file_handoffs.hpp"
#include "station/files/quit.hpp"
#include "station/tables/prompt.hpp"
#include "station/tables/station_table.hpp"
#include "station/tables/station_tables_handoffs.hpp"

namespace zorv {

namespace {

// N: where the shared data file goes and how often.
void net_file_questions(Zorv& z) {
  Settings& s = z.settings;
  // The file name is joined straight onto this path, so the answer needs its own closing
  // separator: "C:\NET\" gives "C:\NET\ZORV.DAT", while "C:\NET" gives "C:\NETZORV.DAT".
  s.BackupPath = prompt(z, "Enter path for BACKUP file").text;
  prompt(z, "Enter update periodicity in Seconds", s.BackupPeriod);
}

}  // namespace

void file_menu(Zorv& z) {
  std::string k =
      menu_prompt(z, "FILE CMDs: Append DOS Load Maplists OrderLists Print Replay Save ZeroMem");
  if (k == "A" || k == "L") {
    reload_command(z, k == "A" ? ReloadMode::Append : ReloadMode::Load);
  } else if (k == "D") {
    dos_shell(z);  // the map is drawn again before the next key
  } else if (k == "M") {
    // The listing starts at the text cursor, so clearing first puts it at the top of the screen.
    z.platform.screen.cls();
    list_directory(z, "MAPLISTS\\*.*");
  } else if (k == "O") {
    order_lists(z);
    show_latest_page(z);
  } else if (k == "P") {
    toggle(z.settings.PrintTraffic);
  } else if (k == "S") {
    file_save_command(z);
  } else if (k == "Z") {
    zero_memory(z);
    choose_and_load_maps(z);
  } else if (k == "N") {
    net_file_questions(z);
  }
}

}  // namespace zorv
