// The table side of sending own objects: when each is due and how its period grows.
#include <algorithm>
#include <limits>

#include "common/text/basic.hpp"
#include "station/core/zorv.hpp"
#include "station/tables/station_table.hpp"
#include "station/tables/station_tables_handoffs.hpp"

namespace zorv {

namespace {

// Each gap is half as long again as the last plus 2 seconds, up to MaxBeaconInterval.
std::int16_t next_period(std::int16_t period, float max_interval) {
  double grown = static_cast<double>(text::round_even(period * 1.5 + 2));
  double capped = std::min(grown, static_cast<double>(max_interval));
  capped = std::clamp(capped, 0.0, double{std::numeric_limits<std::int16_t>::max()});
  return static_cast<std::int16_t>(text::round_even(capped));
}

}  // namespace

void object_transmitter(Zorv& z, int i, ObjectSchedule& schedule, bool manual) {
  auto& t = z.tables;
  const auto& s = z.settings;
  if (!s.Uplinks || i < 1 || i > t.PositCount) return;
  auto& clock = z.platform.clock();
  schedule.countdown_active = true;
  float now = clock.timer();
  if (t.NextTx[i] > now && t.NextTx[i] < schedule.NextObjects) schedule.NextObjects = t.NextTx[i];
  bool due = (now > t.NextTx[i] && s.XmtEnabled) || manual;
  if (!due) return;

  change_path(z, true);
  redraw_object(z, i);
  tnc_pause(z, s.HfMode ? 0.8 : 0.4);
  text::Rec80& rec = t.Stations[i];
  char kind = rec.at(18) == '+' ? '*' : rec.at(18);
  send_to_tnc(z, rec.col(1, 9) + kind + rec.col(19), 2);
  rec.set(11, time_stamp(z), 6);
  if (manual) return;
  t.TxPeriod[i] = next_period(t.TxPeriod[i], s.MaxBeaconInterval);
  t.NextTx[i] = clock.timer() + t.TxPeriod[i];
  schedule.NextObjects = t.NextTx[i];
}

}  // namespace zorv
