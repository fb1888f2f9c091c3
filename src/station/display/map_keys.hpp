// The map's keys and menus: zoom and recentre, the cursor moves, the view keys, stepping the
// hook through the stations, the perspective view, and the MAPS menu with its sub-menus.
#pragma once

#include <string>
#include <string_view>

namespace zorv {
struct Zorv;
}

namespace zorv::display {

inline constexpr std::string_view kMapsMenu =
    "MAPS: Change, Featurs>, Lock, Ovrlays>, Plots>, Save, Which, Up/Dn/Go";
inline constexpr std::string_view kPlotsMenu =
    "PLOTS:  Borders, CAPgrids, DF>, Grid-sq, PwrHtGn, RngRngs, Traffic";
inline constexpr std::string_view kOverlayMenu =
    "OVERLAY:  Calls Digis Gates Maps NWS Other Pre-map RShcks Stores Wrecks Zips";

// Acts on a key (single characters upper case, extended keys as code 0 and the scan code);
// false when the key is not one of the map's.
bool map_key(Zorv& z, const std::string& key);

// MAPS: Change, Featurs, Lock, Plots Borders, Ovrlays Maps, Save, Which, Up/Dn/Go.
void maps_menu(Zorv& z);

}  // namespace zorv::display
