/*
 * Asks for one SETUP choice and acts on P and S; after any answer the bottom message is blanked
 * and the status lines are redrawn.
 */
#include "station/core/setup_menu.hpp"

#include "station/core/config_file.hpp"
#include "station/core/device_periods.hpp"
#include "station/core/zorv.hpp"
#include "station/tables/prompt.hpp"
#include "station/tables/status_lines.hpp"

namespace zorv {

void setup_menu(Zorv& z) {
  std::string k = menu_prompt(z, "SETUP:  DF>, Formats>, GPS>, Modes>, Other>, POSrate, SAVE, TNC");
  if (k == "P") ask_device_periods(z);
  if (k == "S") write_configuration(z);
  bottom_message(z, "", 0);
  draw_status_lines(z);
}

}  // namespace zorv
