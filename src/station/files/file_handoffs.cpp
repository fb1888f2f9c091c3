// The data files' hand-offs. Those whose owning part is not built yet do the least they can;
// that part replaces the body.
#include "station/files/file_handoffs.hpp"

#include "station/core/zorv.hpp"

namespace zorv {

// write_log's default is with the main loop's hand-offs, as the tick calls it too.
void close_nmea_log(Zorv& z) {
  z.gps.nmea_log_open = false;
}
void clear_dx_spots(Zorv&) {}
// The tick switches the filter on again 9999 seconds after this.
void fade_gray_off(Zorv& z) {
  z.settings.FadeGray = kOff;
  z.loop.fade_time = z.platform.clock().timer();
}
void show_latest_page(Zorv&) {}

}  // namespace zorv
