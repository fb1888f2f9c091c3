/*
 * Loads the list of maps the station can choose from and applies its defaults to the settings, the
 * home position and the cursor. A missing list may be replaced by the fallback list, while other
 * failures are reported and end the read. change_map_list only alters the file name and then goes
 * through the same read, so start-up and a later change follow the same rules.
 */
#include "station/display/station_map_list.hpp"

#include "common/maps/view_range.hpp"
#include "common/text/basic.hpp"
#include "station/core/pause.hpp"
#include "station/core/zorv.hpp"
#include "station/tables/prompt.hpp"
#include "station/tables/screen_frame.hpp"
#include "station/tables/status_lines.hpp"

namespace zorv::display {

namespace {

enum class ListOpen { Opened, Missing, Failed };

ListOpen open_list(Zorv& z, std::filesystem::path& path) {
  ErrorState& e = z.errors;
  e.error_state = 0;
  e.file_name = "MAPLISTS\\" + z.settings.MapListName;
  // path is set only when the find succeeds; the outcome is read from error_state, which is why it
  // is cleared beforehand.
  guarded(z, [&] { path = z.files.find(e.file_name); });
  if (e.error_state == err::kFileNotFound) return ListOpen::Missing;
  return e.error_state == 0 ? ListOpen::Opened : ListOpen::Failed;
}

void too_many_maps(Zorv& z) {
  platform::Screen& s = z.platform.screen;
  s.cls();
  s.locate(12, 25);
  s.print("Too many MAPS in MAPLIST.map file");
  s.locate(14, 16);
  s.print("Remove mapnames for maps you dont need from the file.");
  pause(z, 4);
}

void cannot_read(Zorv& z) {
  report_line(z, "Can't find MAP or MAPS directory");
}

}  // namespace

void read_map_list(Zorv& z) {
  Settings& s = z.settings;
  StationMapList& ml = z.map_list;
  platform::Screen& scr = z.platform.screen;
  std::filesystem::path path;
  for (;;) {
    const ListOpen opened = open_list(z, path);
    if (opened == ListOpen::Opened) break;
    if (opened == ListOpen::Failed) return cannot_read(z);
    // Latitude and longitude both 0 mean that there is no view to fall back on, so the program
    // ends.
    if (s.ViewLat == 0 && s.ViewLon == 0) {
      scr.cls();
      scr.print_line("Can't run without " + s.MapListName + " file!");
      throw EndProgram{};
    }
    scr.cls();
    scr.print_line("FILE NOT FOUND");
    // Without any list in memory the station could not show a map: take the usual one.
    const bool again = !ml.read && text::ucase(text::rtrim(s.MapListName)) != kFallbackMapList;
    s.MapListName = kFallbackMapList;
    if (!again) return;
  }

  maps::MapListHeader h;
  // On failure the read flag and the defaults keep their former values.
  if (!maps::read_map_list_file(path, maps::MapListRules::zorv(), h, ml.list.store())) {
    return cannot_read(z);
  }
  ml.read = true;
  ml.default_lat = h.default_lat;
  ml.default_lon = h.default_lon;
  ml.default_range = h.default_range;
  ml.default_flag = h.default_flag;
  if (h.ssid_symbols) s.SsidSymbols = *h.ssid_symbols;
  s.SavedViews[1] = {h.default_lat, h.default_lon, h.default_range};
  // Only a warning: the list just read is still used.
  if (ml.list.active_count >= kTooManyMaps) too_many_maps(z);

  ml.home_lat = h.default_lat;
  ml.home_lon = h.default_lon;
  move_map_cursor(z, ml.home_lat, ml.home_lon);
  // The list's default view is taken once; clearing the flag makes later list changes keep the
  // user's view and show a notice instead.
  if (z.start.view_unset) {
    s.ViewLat = h.default_lat;
    s.ViewLon = h.default_lon;
    s.ViewRange = h.default_range;
    z.start.view_unset = false;
  } else {
    bottom_message(z, kNewDefaultNotice, 14);
  }
  s.ViewRange = maps::power_of_two_range(s.ViewRange);
}

void change_map_list(Zorv& z) {
  Settings& s = z.settings;
  const std::string answer =
      prompt(z, "Using " + s.MapListName + ".  Enter another extension (EAS,WES,SE,MID,CEN,etc)")
          .text;
  // "SE" is padded to three characters, which is why read_map_list trims the name before comparing
  // it. An empty or longer answer keeps the name, but the list is still read again.
  if (!answer.empty() && answer.size() <= 3) s.MapListName = "MAPLIST." + text::pad(answer, 3);
  read_map_list(z);
  draw_status_lines(z);
}

}  // namespace zorv::display
