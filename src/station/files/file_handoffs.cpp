// The data files' hand-offs. Those whose owning part is not built yet do the least they can;
// that part replaces the body.
#include "station/files/file_handoffs.hpp"

#include "station/core/zorv.hpp"

namespace zorv {

void write_log(Zorv&) {}
void close_nmea_log(Zorv& z) {
  z.gps.nmea_log_open = false;
}
void clear_dx_spots(Zorv&) {}
void fade_gray_off(Zorv& z) {
  z.settings.FadeGray = kOff;
}
void show_latest_page(Zorv&) {}

}  // namespace zorv
