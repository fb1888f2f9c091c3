/*
 * Handles the two ways out of the station screen: ending the program, and visiting the shell and
 * coming back. Quitting asks first, then restores the TNC and offers a save. The shell visit gives
 * up the graphics screen, so everything on it has to be set up again afterwards.
 */
#include "station/files/quit.hpp"

#include <string>

#include "common/platform/shell.hpp"
#include "common/text/basic.hpp"
#include "station/core/start_up.hpp"
#include "station/core/zorv.hpp"
#include "station/files/backup_file.hpp"
#include "station/files/file_handoffs.hpp"
#include "station/serial/tnc_handoffs.hpp"
#include "station/serial/tnc_restore.hpp"
#include "station/tables/prompt.hpp"
#include "station/tables/status_lines.hpp"

namespace zorv {

namespace {

constexpr const char* kQuitText[] = {
    "",
    " All current data will be saved in BACKUP.BK for re-Load using the FILE-LOAD",
    " command.  To also save a Track History and Beacon log, you must give a name",
    " other than BACKUP or do a FILE-SAVE before you Quit, so that unique BK, LOG",
    " and HST files are saved.   Default filenames include  date/time as follows:",
    "",
    "       BKddhhmm.BK,      BLddhhmm.LOG     and     TKddhhmm.HST",
};
constexpr std::string_view kQuitChoice = " Hit RETURN to go back to program.  Hit Q to quit..";

void quit_screen(Zorv& z) {
  platform::Screen& s = z.platform.screen;
  s.cls();
  check_restore_file(z);  // on the cleared screen, to stay in sight while the operator decides
  s.locate(1, 1);
  for (const char* line : kQuitText) s.print_line(line);
  // A bottom row of 25 gives row 10; the box then spans that row's pixels, from 9 to 10 cell
  // heights less one, at 8 pixels a character.
  const int row = static_cast<int>(text::round_even(0.4 * bottom_row(z)));
  const int h = s.cell_height();
  s.locate(row, 1);
  s.print(kQuitChoice);
  s.line(0, (row - 1) * h, static_cast<int>(kQuitChoice.size()) * 8, row * h - 1, 10,
         platform::LineShape::Box);
}

}  // namespace

bool quit_command(Zorv& z) {
  quit_screen(z);
  if (text::ucase(wait_key(z)) != "Q") {
    show_resume_message(z);
    return false;
  }
  restore_tnc(z);
  // Answering N here skips the save but does not cancel the quit.
  save_dialogue(z, "BACKUP.BK");
  return true;
}

void dos_shell(Zorv& z) {
  platform::Screen& s = z.platform.screen;
  s.cls();
  s.set_text_rows(25);
  s.locate(25, 1);
  s.print("To return to ZORV, be sure you are in ZORV directory and type EXIT...");
  // The trouble text is held until the end, because selecting the mode and redrawing the frame
  // would wipe a message shown now.
  const std::string trouble = platform::run_shell(z.platform, z.files);
  guarded(z, [&] { select_screen_mode(z, z.display.mode); });  // with 25 text rows
  if (z.display.mode == platform::ScreenMode::Ega350) s.palette(6, 6);
  redraw_frame(z);
  z.loop.redraw_needed = true;
  if (!trouble.empty()) bottom_message(z, trouble, 12);
}

}  // namespace zorv
