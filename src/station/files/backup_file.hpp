// Backup files: a snapshot of everything the station has collected (the map view, the status
// and station tables, the traffic list, the traffic text buffer, the hourly counts and the own
// message lines) in tagged CR LF lines, written on FILE Save, at quit and as the shared data
// file of a station net, and read back by FILE Load (replacing the tables), FILE Append
// (adding to them) and the start-up "/B". A file is always written whole through a temporary
// file, so a save that fails leaves the previous file as it was; a damaged file loads what
// it can.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zorv {

struct Zorv;

struct BackupState {
  // Set while a backup is saved under a name that ends neither in "BACKUP.BK" nor in "DAT":
  // the track history and the log that follow it are then written even with `LogMode` off.
  bool save_all = false;
};

// The lines of a backup of the station as it stands, in file order, without line ends.
void backup_lines(const Zorv& z, const std::function<void(std::string_view)>& line);

// Writes the backup under a completed name (" SAVING " on the prompt row, cue 2 and the top
// frame afterwards), then the track history and the log, and closes an open NMEA log. A
// missing directory stops it with error 76 before anything is written.
void save_backup(Zorv& z, const std::string& name);
// Asks "Enter (N)ONE or filename if other than (" + default + ")" and saves under the answer
// (empty: the default) completed by the path rule; "N" or "NONE" saves nothing.
void save_dialogue(Zorv& z, const std::string& default_name);
// FILE Save: the save dialogue with the default name "BK" + DDHHMM + ".BK".
void file_save_command(Zorv& z);

enum class ReloadMode { Load, Append };
// Reads a backup under a completed name. Load empties the tables first; Append adds to them
// (and becomes Load when the station or the status table is empty). Only Load takes the
// buffer rows and the hourly counts, and only Load of the station's own file its messages.
void read_backup(Zorv& z, const std::string& name, ReloadMode mode);
// FILE Load and FILE Append: the list of "BAKS\*.*" and the question which file to read.
void reload_command(Zorv& z, ReloadMode mode);
// The start-up "/B": Load of `BackupPath` + "BACKUP.BK" (the start-up then marks the map for
// redraw).
void reload_at_start(Zorv& z);

}  // namespace zorv
