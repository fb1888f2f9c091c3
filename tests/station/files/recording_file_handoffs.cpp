// Test versions of the data files' hand-offs: each is written into the tables' hand-off record
// in call order.
#include "station/files/file_handoffs.hpp"
#include "tables/recording_handoffs.hpp"

namespace zorv {

using testing::handoffs;

void write_log(Zorv& z) {
  handoffs().calls.push_back(z.backup.save_all ? "log save-all" : "log");
}
void close_nmea_log(Zorv& z) {
  handoffs().calls.push_back("close nmea");
  z.gps.nmea_log_open = false;
}
void clear_dx_spots(Zorv&) {
  handoffs().calls.push_back("clear dx");
}
void fade_gray_off(Zorv& z) {
  handoffs().calls.push_back("fade off");
  z.settings.FadeGray = kOff;
}
void show_latest_page(Zorv&) {
  handoffs().calls.push_back("latest");
}

}  // namespace zorv
