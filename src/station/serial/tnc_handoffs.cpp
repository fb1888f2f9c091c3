// Default hand-offs of the TNC link, until the owning parts replace the bodies.
#include "station/serial/tnc_handoffs.hpp"

#include <cmath>

#include "station/core/zorv.hpp"
#include "station/serial/tnc_link.hpp"
#include "station/serial/tnc_pause.hpp"
#include "station/tables/position_text.hpp"
#include "station/tables/prompt.hpp"
#include "station/tables/screen_frame.hpp"

namespace zorv {

void draw_alternate_paths(Zorv&) {}

void send_own_status(Zorv& z, std::string_view text) {
  send_text(z, text);
  tnc_pause(z, 0.02);
}

std::string own_grid_locator(Zorv& z) {
  RecordPosition p = decode_position(z.tables.Stations[0]);
  float lat = p.lat, west = p.lon;
  if (lat == 0 && west == 0) lat = z.settings.ViewLat, west = z.settings.ViewLon;
  // Fields of 20 by 10 degrees, squares of 2 by 1, subsquares of 5 by 2.5 minutes, counted
  // east from 180 degrees west and north from the south pole.
  double east = 180 - west;
  auto floor_int = [](double v) { return static_cast<int>(std::floor(v)); };
  std::string g(6, ' ');
  g[0] = static_cast<char>('A' + floor_int(east / 20));
  g[1] = static_cast<char>('A' + floor_int((lat + 90) / 10));
  g[2] = static_cast<char>('0' + floor_int((east - 20 * floor_int(east / 20)) / 2));
  g[3] = static_cast<char>('0' + floor_int(lat - 10 * floor_int(lat / 10)));
  g[4] = static_cast<char>('a' + floor_int((east - 2 * floor_int(east / 2)) * 12));
  g[5] = static_cast<char>('a' + floor_int((lat - floor_int(lat)) * 60 / 2.5));
  return g;
}

std::string first_outgoing_message(Zorv&) {
  return {};
}

void redraw_menu_line(Zorv&) {}

void show_resume_message(Zorv& z) {
  bottom_message(z, "", kFrameColour);
  prompt_show(z, "ZORV HAS RESUMED PROCESSING... Enter next ZORV command...");
}

}  // namespace zorv
