// The hour step of the tick: a new slot of hourly packet counts, the three-hour end of a DF
// beam heading, and the time-tick line among the message pairs.
#include <algorithm>

#include "common/text/basic.hpp"
#include "station/core/tick.hpp"
#include "station/core/timer_elapsed.hpp"
#include "station/core/zorv.hpp"
#include "station/tables/station_table.hpp"

namespace zorv {

namespace {

constexpr int kLastSlot = 23;  // slots 1..23 keep 23 hours of counts
constexpr float kBeamHeadingSeconds = 10800;

// Slot `HourSlots` + 1 takes the hour with no packets counted yet; past the last slot every
// slot moves down one, the hour labels of entry 0 with them.
void next_hour_slot(StationTables& t, int hour) {
  int slot = std::clamp(t.HourSlots, 0, kLastSlot) + 1;
  t.HourCounts[slot].fill(0);
  t.HourCounts[slot][0] = static_cast<std::int16_t>(hour);
  if (slot > kLastSlot) {
    for (int s = 1; s <= kLastSlot; ++s) t.HourCounts[s] = t.HourCounts[s + 1];
    slot = kLastSlot;
  }
  t.HourSlots = slot;
}

void cancel_beam_heading(Zorv& z, float now) {
  auto& since = z.loop.beam_heading_time;
  if (!since || timer_elapsed(now, *since) <= kBeamHeadingSeconds) return;
  z.tables.Stations[0].set(45, "Beam heading canceled after 3 hours");
  since.reset();
}

}  // namespace

int stamp_hour(const Zorv& z) {
  return static_cast<int>(text::val(text::mid(z.stamps.stamp, 3, 2)));
}

void hour_change(Zorv& z) {
  auto& t = z.tables;
  const int hour = stamp_hour(z);
  if (hour == t.HourCounts[std::clamp(t.HourSlots, 0, kHourSlotCount - 1)][0]) return;
  next_hour_slot(t, hour);
  platform::Clock& clock = z.platform.clock();
  cancel_beam_heading(z, clock.timer());
  add_time_tick(z, text::Rec80("TIME * TICK:" + clock.date() + " " + clock.time()));
}

}  // namespace zorv
