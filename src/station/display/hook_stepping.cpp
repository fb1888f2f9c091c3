// Stepping the hook through the station table with the keys "." ">" and "," "<".
#include <algorithm>

#include "station/core/time_stamp.hpp"
#include "station/core/zorv.hpp"
#include "station/display/station_plot.hpp"
#include "station/tables/screen_frame.hpp"
#include "station/tables/station_table.hpp"
#include "station/tables/station_tables_handoffs.hpp"

namespace zorv::display {

// Hooks the next entry in the given direction that DrwUnit finds inside the view, wrapping between
// 0 and PositCount. The tries are bounded: from 3 of 5 going up it tests 4, 5, 0, 1, 2. If none is
// inside, the last one tested is hooked and the off-screen note appears.
void step_hook_cursor(Zorv& z, int direction) {
  StationTables& t = z.tables;
  time_stamp_refresh(z);
  int i = t.Hooked;
  UnitDraw u;
  for (int n = 0; n < std::max(t.PositCount, 1); ++n) {
    i += direction;
    if (i > t.PositCount) i = 0;
    if (i < 0) i = t.PositCount;
    u = UnitDraw{};
    DrwUnit(z, i, u);
    if (u.inside) break;
  }
  t.Hooked = i;
  hook_station(z, i);
  if (z.settings.StreetsOutput != kOff) write_streets_file(z);
  if (!u.inside) second_line_message(z, kOffScreenNote, 14);
}

}  // namespace zorv::display
