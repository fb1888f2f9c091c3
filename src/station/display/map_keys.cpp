/*
 * Turns keys into map commands. map_key tries one-character keys first, then the extended ones,
 * and returns true when it has used the key; false leaves it to the caller. The M key opens
 * maps_menu, which reaches many of the same view functions through prompts. Both work on the
 * shared state in z.map and leave the drawing to the functions they call.
 */
#include "station/display/map_keys.hpp"

#include "common/platform/keyboard.hpp"
#include "station/core/zorv.hpp"
#include "station/display/feature_menu.hpp"
#include "station/display/map_borders.hpp"
#include "station/display/map_selection.hpp"
#include "station/display/map_views.hpp"
#include "station/display/station_map_list.hpp"
#include "station/display/station_plot.hpp"
#include "station/tables/prompt.hpp"

namespace zorv::display {

namespace {

namespace scan = platform::scan;

constexpr int kArrowStep = 5, kNumberStep = 20;

bool is_key(const std::string& key, int scan_code) {
  return key == platform::extended_key(scan_code);
}

// The FEATURES menu and the redraw its answer asks for.
void features_menu(Zorv& z) {
  const bool tint_allowed = z.display.mode != platform::ScreenMode::Mono200;
  // The result says how much must be redrawn; only the Map answer sets the tint and loads the maps
  // again.
  switch (apply_feature_key(z.map.features, menu_prompt(z, kFeaturesPrompt), tint_allowed)) {
    case RedrawAnswer::Nothing:
      break;
    case RedrawAnswer::Labels:
      draw_map_labels(z);
      break;
    case RedrawAnswer::Symbols:
      draw_stations(z);
      break;
    case RedrawAnswer::Map:
      apply_tint(z.platform.screen, z.map.features);
      choose_and_load_maps(z);
      break;
  }
}

// MAPS Which: the map distributions installed.
void list_map_texts(Zorv& z) {
  platform::Screen& s = z.platform.screen;
  s.cls();
  // With the page no longer MAP, map_key declines PgUp, PgDn and Home, and move_map_cursor puts no
  // new image over the list.
  z.frame.CurrentPage = "OTHR";
  s.print_line("MAP DISTRO's LOADED:");
  z.errors.file_name = "MAPS\\*.TXT";
  guarded(z, [&] {
    for (const std::string& name : z.files.list("MAPS\\*.TXT")) s.print_line(name);
  });
}

}  // namespace

bool map_key(Zorv& z, const std::string& key) {
  const bool on_map = z.frame.CurrentPage == "MAP";
  if (key.size() == 1) {
    const char c = key[0];
    if (c >= '0' && c <= '9') {
      // With Shift and NumLock off the number pad's arrows give 6, 4, 8 and 2.
      switch (c) {
        case '6':
          nudge_map_cursor(z, kNumberStep, 0);
          return true;
        case '4':
          nudge_map_cursor(z, -kNumberStep, 0);
          return true;
        case '8':
          nudge_map_cursor(z, 0, -kNumberStep);
          return true;
        case '2':
          nudge_map_cursor(z, 0, kNumberStep);
          return true;
        // Only 0, 1, 3, 5, 7 and 9 arrive here, so views 2, 4, 6 and 8 cannot be recalled by these
        // keys.
        default:
          recall_view(z, c - '0');
          return true;
      }
    }
    switch (c) {
      case '+':
      case '>':
      case '.':
        step_hook_cursor(z, 1);
        return true;
      case '-':
      case '<':
      case ',':
        step_hook_cursor(z, -1);
        return true;
      case 27:
        move_map_cursor(z, z.settings.ViewLat, z.settings.ViewLon);
        return true;
      case ' ':
        leave_map_modes(z);
        return true;
      case 'M':
        maps_menu(z);
        return true;
      case 'Y':
        z.map.perspective = !z.map.perspective;
        choose_and_load_maps(z);
        return true;
      default:
        return false;
    }
  }
  if (is_key(key, scan::kUp)) {
    nudge_map_cursor(z, 0, -kArrowStep);
  } else if (is_key(key, scan::kDown)) {
    nudge_map_cursor(z, 0, kArrowStep);
  } else if (is_key(key, scan::kLeft)) {
    nudge_map_cursor(z, -kArrowStep, 0);
  } else if (is_key(key, scan::kRight)) {
    nudge_map_cursor(z, kArrowStep, 0);
  } else if (is_key(key, scan::kEnd)) {
    return_to_saved_view(z);
  } else if (is_key(key, scan::kF1 + 2)) {  // F3
    z.map.map_size /= 2;
    // A smaller map_size lets more maps through the range test, so their boxes can be added to the
    // standing picture. Outside borders mode only the number changes.
    if (z.map.borders) draw_map_borders(z);
  } else if (is_key(key, scan::kF1 + 3)) {  // F4
    z.map.map_size *= 2;
    // A larger map_size excludes maps whose boxes may already be drawn, so drawing the borders
    // again over the picture would not be enough.
    choose_and_load_maps(z);
  } else if (!on_map) {
    return false;  // the list pages have their own PgUp, PgDn and Home
  } else if (is_key(key, scan::kPgUp)) {
    recentre_on_cursor(z, 2, true);
  } else if (is_key(key, scan::kPgDn)) {
    recentre_on_cursor(z, 0.5f, true);
  } else if (is_key(key, scan::kCtrlPgUp)) {
    zoom(z, 8);
  } else if (is_key(key, scan::kCtrlPgDn)) {
    zoom(z, 0.125f);
  } else if (is_key(key, scan::kHome)) {
    recentre_on_cursor(z);
  } else {
    return false;
  }
  return true;
}

void maps_menu(Zorv& z) {
  const std::string answer = menu_prompt(z, kMapsMenu);
  // An empty or longer answer leaves everything as it was.
  if (answer.size() != 1) return;
  switch (answer[0]) {
    case 'C':
      change_map_list(z);
      break;
    case 'F':
      features_menu(z);
      break;
    case 'L':
      toggle_map_lock(z);
      break;
    case 'O':
      if (menu_prompt(z, kOverlayMenu) == "M") show_borders(z);
      break;
    case 'P':
      if (menu_prompt(z, kPlotsMenu) == "B") show_borders(z);
      break;
    case 'S':
      save_view(z);
      break;
    case 'W':
      list_map_texts(z);
      break;
    // U, D and G make the same calls as PgUp, PgDn and Home, but without the test for the map
    // page.
    case 'U':
      recentre_on_cursor(z, 2, true);
      break;
    case 'D':
      recentre_on_cursor(z, 0.5f, true);
      break;
    case 'G':
      recentre_on_cursor(z);
      break;
    default:
      break;
  }
}

}  // namespace zorv::display
