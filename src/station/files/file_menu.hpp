// The FILE menu (key F): backups, the shell, the file lists and the whole-table commands.
#pragma once

namespace zorv {

struct Zorv;

void file_menu(Zorv& z);

}  // namespace zorv
