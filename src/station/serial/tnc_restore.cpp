/*
 * Gives the TNC back at quit over the command link. Ctrl-C goes out first so that the TNC reads
 * what follows as commands; then come the beacon interval the operator chose, the path, the
 * restore file if there is one, and the line-feed command. That one is last, so it overrides any
 * line-feed setting in the file.
 */
#include "station/serial/tnc_restore.hpp"

#include "station/core/zorv.hpp"
#include "station/serial/command_file.hpp"
#include "station/serial/tnc_link.hpp"
#include "station/serial/tnc_pause.hpp"
#include "station/tables/prompt.hpp"
#include "station/tables/screen_frame.hpp"

namespace zorv {

namespace {

constexpr int kParameterRow = 16;  // the first row of the parameter list on the quit screen

bool aea(const Settings& s) {
  return s.TncType == -1;
}

}  // namespace

bool check_restore_file(Zorv& z) {
  if (z.files.exists(kRestoreFile)) return true;
  z.platform.screen.locate(bottom_row(z) - 4, 2);
  z.platform.screen.print(std::string("File ") + kRestoreFile + " not found!...");
  return false;
}

void restore_tnc(Zorv& z) {
  const Settings& s = z.settings;
  platform::Screen& screen = z.platform.screen;
  tnc_write(z, std::string(1, kCtrlC));
  beep(z);

  second_line_message(
      z, "ZORV has enabled your TNC BText (with your position) every 20 mins (B E 120)", 14);
  std::string every =
      prompt(z, "To SILENCE your BText, enter 0.  Or enter a new value (if not 120)          ")
          .text;
  if (every.empty()) every = "120";
  // Enter alone has become 120 by now, so on a dual-band TNC it ends up as 20, and so does a typed
  // 120; a typed 0 or 60 goes out unchanged.
  if (every == "120" && s.DualBandTnc == 1) every = "20";
  tnc_command(z, "B E " + printable(every));
  tnc_pause(z, 0.02);
  // Any other path stays as it is; the search is for capitals anywhere in the text.
  if (s.UnprotoPath.find("GATE") != std::string::npos) tnc_command(z, "UN ZORV VIA RELAY");

  int row = kParameterRow;
  for (const char* line :
       {" ZORV  has modified these TNC parameters:  ECHO, MCOM, BK, MSTAMP, FLOW, AUTOLF ",
        " HEADERLINE, LFADD, SCRN plus any other ones you add to the SYSTEM\\InitTAPR.TNC ",
        " file.   It will restore the ones that YOU set in the  SYSTEM\\RESTORE.TNC file. ",
        " For AEA TNC's,  use InitAEA.TNC  and be sure to read the  README\\AEA.txt file. "}) {
    screen.locate(row++, 1);
    screen.print(line);
  }
  if (z.files.exists(kRestoreFile)) send_command_file(z, kRestoreFile, 0.02);
  tnc_write(z, aea(s) ? "ALFD ON\r\n" : "AUTOLF ON\r\n");
}

}  // namespace zorv
