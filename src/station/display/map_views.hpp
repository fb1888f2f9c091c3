// Moving the view: the saved views (recalled with 0 to 9, saved with MAPS Save), zooming and
// recentring, the map lock, borders mode and the follow rule of an auto-tracked station.
#pragma once

#include <string_view>

namespace zorv {
struct Zorv;
}

namespace zorv::display {

inline constexpr std::string_view kSaveViewQuestion =
    "(USA is in 1).  SAVE CURRENT MAP IN  3, 5, 7, or 9";

// MAPS Save: a digit 3, 5, 7 or 9 stores the current view in that saved view.
void save_view(Zorv& z);
// A view key: saved view n, when it holds a view (latitude not 0), becomes the view.
void recall_view(Zorv& z, int n);
// The view centre becomes the map cursor's position; the range is multiplied by the factor
// (and so is the map size when `with_map_size`); then the maps are chosen again.
void recentre_on_cursor(Zorv& z, float range_factor = 1, bool with_map_size = false);
// The range alone multiplied (Ctrl-PgUp, Ctrl-PgDn), the centre kept.
void zoom(Zorv& z, float range_factor);
// The view saved with the configuration (End).
void return_to_saved_view(Zorv& z);

// MAPS Lock: the slot in use stays until the lock is released; the frame shows it.
void toggle_map_lock(Zorv& z);
// PLOTS Borders: borders mode with the map size at half the view range.
void show_borders(Zorv& z);
// Space: leaves borders, JUST and overlay modes (every symbol shown, map size = range) and
// draws the map again.
void leave_map_modes(Zorv& z);

// The follow rule: when the position lies too far from the view centre, the centre moves past
// it so that it lies at that distance on the side of the old centre. True when the view moved.
bool follow_station(Zorv& z, float lat, float lon);

}  // namespace zorv::display
