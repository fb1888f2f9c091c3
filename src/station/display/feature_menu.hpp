// The FEATURES menu of the map: one key toggles a feature filter and tells the caller how much
// of the picture to draw again.
#pragma once

#include <string_view>

#include "common/maps/map_drawing.hpp"

namespace zorv::platform {
class Screen;
}

namespace zorv::display {

inline constexpr std::string_view kFeaturesPrompt =
    "FEATURES: All, Brdrs, Calls, Dim, Headings, Labels, Roads, *RR, Water, Tint";

enum class RedrawAnswer {
  Nothing,  // no answer
  Labels,   // Labels was switched on: draw the labels alone
  Symbols,  // Calls or Headings was switched on: draw the station symbols alone
  Map,      // anything else: draw the whole map
};

// Applies the menu answer (the key as the menu returns it). Tint only acts on screens that can
// show it (EGA and VGA).
RedrawAnswer apply_feature_key(maps::FeatureFlags& flags, std::string_view key, bool tint_allowed);

// Sets the screen colours for the Tint flag: 8 on 15 (a light map background) or 15 on 0.
void apply_tint(platform::Screen& s, const maps::FeatureFlags& flags);

}  // namespace zorv::display
