/*
 * Builds the text of the two status lines, the timer row and the mode field from the settings and
 * the transmit schedule, and measures the channel load. The text builders take their input as
 * const and return strings; the draw functions place those strings at fixed rows and columns and
 * add the boxes. Where several settings compete for one field, the order of the tests decides
 * which is shown. Drawing the status lines can also change a setting, XmtEnabled, which the timer
 * row reads afterwards. The channel-load measurement keeps its start time and line count in the
 * frame and restarts them on each call.
 */
#include "station/tables/status_lines.hpp"

#include <algorithm>
#include <cmath>

#include "common/text/basic.hpp"
#include "station/core/zorv.hpp"

namespace zorv {

using text::left;
using text::number_text;
using text::pad;
using text::right;
using text::str_form;

namespace {

bool on(Flag f) {
  return f != kOff;
}
bool set(float v) {
  return v != 0;
}

void print_at(Zorv& z, int row, int col, std::string_view s) {
  z.platform.screen.locate(row, col);
  z.platform.screen.print(s);
}

// Each later test overwrites the earlier ones, so the last setting that is on wins: with
// GpsPresent and StreetsOutput both on the field is "|STRTS". Every text is six columns wide,
// which keeps the fields to its right in place.
std::string device_field(const Settings& s) {
  if (on(s.GpsOff)) return "| OFF ";
  std::string f = "| TNC ";
  if (set(s.WxStation)) f = "| wx  ";
  if (s.WxStation < -3) f = "| dvs ";
  if (set(s.DfUnit)) f = "| df  ";
  if (on(s.SpmMode)) f = "| spm ";
  if (on(s.HspMode)) f = "| hsp ";
  if (on(s.HspMode) && s.TncType == 9) f = "| pco ";
  if (on(s.GpsPresent)) f = "| gps ";
  if (on(s.StreetsOutput)) f = "|strts";
  if (on(s.ArnavMode)) f = "|arnav";
  if (on(s.DelormeOutput)) f = "|dlrme";
  // Capitals mean that one of these devices or outputs is on. HspMode is not among them, so on its
  // own it stays "| hsp ".
  bool device = on(s.GpsPresent) || on(s.SpmMode) || set(s.DfUnit) || set(s.WxStation) ||
                on(s.StreetsOutput) || on(s.DelormeOutput) || on(s.ArnavMode);
  return device ? text::ucase(f) : f;
}

// Baud rate and time zone show only when none of the settings below applies; otherwise the last
// match wins, so PrintTraffic hides all the others.
std::string port_field(const Settings& s) {
  std::string f = "| " + s.TncBaud + right("  " + str_form(s.TimeZone), 4);
  if (on(s.ScreenSaver)) f = "| SCRNSVR ";
  if (set(s.GroundLevel)) f = "| AGL=" + right("   " + str_form(s.GroundLevel), 4);
  if (on(s.AutoRedraw)) f = "| REDRAW  ";
  if (on(s.DisplayLock)) f = "| LOCKED  ";
  if (on(s.PrintTraffic)) f = "| PRINTER ";
  return f;
}

// HfGateFilter comes before the GPS tests. After that the sign of GpsSentences picks the text, and
// zero leaves the field blank.
std::string gps_field(const Settings& s) {
  if (on(s.HfGateFilter)) return "|GFL";
  if (on(s.GpsPresent) || on(s.SpmMode)) {
    if (s.GpsSentences < 0) return "|RMC";
    if (s.GpsSentences > 0) return "|GGA";
  }
  return "|   ";
}

std::string alt_path_slots(const Settings& s) {
  std::string f;
  // Slots 1 to 3 are read, not slot 0. Only the last two characters of the percentage fit, so 100
  // shows as "00".
  for (int i = 1; i <= 3; ++i) f += "|" + s.AltPaths[i] + right(str_form(s.AltPathPercent[i]), 2);
  return pad(f, 15);
}

}  // namespace

std::string first_status_line(const Settings& s) {
  std::string line = s.DfPortUnit == 55 ? " DFS " : s.DfPortUnit == 66 ? " DFj " : "     ";
  line += device_field(s);
  line += port_field(s);
  line += "|" + str_form(s.CwSpeed);
  line += gps_field(s);
  line += on(s.DirectFilter) ? "|DIRECT" : on(s.JunkFilter) ? "| JUNK " : "|filtrs";
  line += "|" + right(str_form(s.DevicePeriod) + "/" + number_text(s.PositRate), 7);
  line += on(s.DgpsMode) ? "|DGPS" : on(s.BeepsOff) ? "|beep" : "|BEEP";
  line += "|MYA " + pad(on(s.HfMode) ? s.HfAlias : s.VhfAlias, 5);
  line += alt_path_slots(s);
  line += "|" + text::mid(s.MapListName, 9, 3);
  return left(line, 80);
}

std::string second_status_line(const Settings& s) {
  std::string line = on(s.XmtEnabled) ? " XMT " : " xmt ";
  line += on(s.QrtMode) ? "| QRT " : on(s.LogMode) ? "| LOG " : "| log ";
  line += on(s.Uplinks) ? "| UP " : "| up ";
  line += on(s.DeadReckoning) ? "| DR " : "| dr ";
  line += on(s.CwFreqDx) ? "|FREQ" : on(s.CwEnabled) ? "| CW " : "| cw ";
  // The capitals run the other way here: "PFL" stands for PositionFilter off, when station_update
  // uses its coarser 0.04 movement threshold, and "pfl" for the fine 0.005 one.
  line += on(s.PositionFilter) ? "|pfl" : "|PFL";
  if (on(s.DxMode)) {
    line += "| *DX* ";
  } else if (!on(s.OtherBeaconsFilter) || on(s.SpaceFormat) || on(s.MscatterFormat)) {
    line += "| OTHR ";
  } else {
    line += on(s.SpecialMode) ? "|*SPCL*" : "| BCNS ";
  }
  line += on(s.TwoPortTnc) ? "| 2*" : "|   ";
  line += on(s.HfMode) ? "HF  " : "VHF ";
  line += on(s.FadeGray) ? "|FADE" : "|fade";
  // The path is taken from its second character on, padded to fill the rest of the row.
  line += "|" + pad(text::mid(s.UnprotoPath, 2), 28);
  return left(line, 80);
}

void draw_status_lines(Zorv& z) {
  // Without a TNC transmitting is switched off in the settings themselves. This has to come before
  // the second line is built, or it would still show "XMT".
  if (!on(z.settings.TncPresent)) z.settings.XmtEnabled = kOff;
  int b = bottom_row(z);
  print_at(z, b - 2, 1, pad(first_status_line(z.settings), 80));
  print_at(z, b - 1, 1, pad(second_status_line(z.settings), 80));
  row_box(z, b - 2, b - 1, kFrameColour);
  row_box(z, b - 1, b - 1, kFrameColour);
}

std::string countdown_text(float seconds) {
  if (!std::isfinite(seconds)) return ">9";
  if (seconds < 60) {
    // Overdue times count down below zero and stop at -9, so that they still fit two characters.
    // Above that the value is floored: 59.9 gives 59, while 75 seconds falls through to the
    // minutes form "1m".
    float s = seconds < -9 ? -9 : static_cast<float>(text::int_floor(seconds));
    return right(str_form(s), 2);
  }
  if (seconds >= 600) return ">9";
  return std::to_string(static_cast<int>(seconds / 60)) + "m";
}

// Later tests replace earlier ones, so DxMode ranks lowest and a non-empty AltNetAddress overrides
// every mode before it. MscatterFormat outranks them all and returns its own text without the
// "Mode is set to" prefix.
std::string mode_field(const Zorv& z) {
  const Settings& s = z.settings;
  const TransmitSchedule& t = z.transmit;
  std::string mode;
  if (on(s.DxMode)) mode = "DXclustr";
  if (on(s.SpecialMode)) mode = "SPECIAL ";
  if (s.NetRole == -1) mode = "SLAVE   ";
  if (s.NetRole == 1) mode = "MASTER  ";
  if (z.gps.nmea_log_open) mode = "NMEA LOG";
  if (on(s.SpaceFormat)) mode = t.DigiSuccess ? "SUCCESS " : "SPACE   ";
  if (on(s.AutoSpace) && !t.DigiSuccess) mode = "AUTO!   ";
  if (on(s.GridInToFormat)) mode = "GridinTO";
  if (!s.AltNetAddress.empty()) mode = s.AltNetAddress;
  if (on(s.MscatterFormat)) {
    return "MScat Sectr" + str_form(static_cast<float>(t.mscatter_sector)) +
           str_form(t.mscatter_duty) + "% Secs " + right(z.platform.clock().time(), 2);
  }
  return mode.empty() ? mode : " Mode is set to  " + mode;
}

void draw_timer_row(Zorv& z) {
  if (z.frame.doze) return;
  const Settings& s = z.settings;
  const TransmitSchedule& t = z.transmit;
  float now = z.platform.clock().timer();
  int colour = on(s.XmtEnabled) ? 12 : 13;
  // The 15 blanks clear columns 66 to 80, the room that the four countdowns printed next can take.
  if (on(s.TncPresent)) print_at(z, 1, 60, (on(s.XmtEnabled) ? " ToGo:" : " OFF! ") + pad("", 15));
  std::string counts =
      "S" + countdown_text(t.NextStatusBeacon - now) + " P" + countdown_text(t.NextPosit - now);
  // A countdown that does not apply is replaced by four blanks, the width of " O" plus two
  // characters, so the M countdown keeps its column.
  counts += t.objects_pending ? " O" + countdown_text(t.NextObjects - now) : "    ";
  counts += t.messages_waiting ? " M" + countdown_text(t.NextMessage - now) : "    ";
  print_at(z, 1, 66, counts);
  // Skips the first two characters of the stamp and shows the next four. The stamp must be filled
  // by now, as substr throws when it is shorter than two characters.
  print_at(z, 1, 52, "At " + z.stamps.stamp.substr(2, 4) + (on(s.ClockIsUtc) ? "z" : " "));
  int h = z.platform.screen.cell_height();
  z.platform.screen.line(404, 0, 639, h, colour, platform::LineShape::Box);
  if (on(s.StreetsOutput)) {
    top_mode_message(z, "", 0);
  } else if (z.gps.time_fix_awaited) {
    top_mode_message(z, "WAITING FOR NEXT GPS TIME...", 10);
  }
  std::string mode = mode_field(z);
  if (!mode.empty()) {
    print_at(z, 2, 54, mode);
    // Column 54 starts at pixel 53 * 8 = 424; the box begins two pixels to its left.
    z.platform.screen.line(53 * 8 - 2, h, 639, 2 * h, 14, platform::LineShape::Box);
  }
}

int measure_channel_load(Zorv& z) {
  Frame& f = z.frame;
  float now = z.platform.clock().timer();
  float elapsed = now - f.channel_time;
  int load = 0;
  // A clock that has not advanced or has gone back, or a gap of 600 seconds or more, gives no
  // measurement and the load stays 0.
  if (elapsed > 0 && elapsed < 600) {
    // The load is lines times 200 over the seconds elapsed: 30 lines in 120 seconds give 50. The
    // cap keeps the conversion to int in range when the elapsed time is tiny.
    load = static_cast<int>(text::int_floor(std::min(1e6, f.channel_lines * 200.0 / elapsed)));
    int colour = load > 90 ? 12 : load > 60 ? 14 : 10;
    if (load > 30 && !f.doze) {
      int b = bottom_row(z), h = z.platform.screen.cell_height();
      print_at(z, b, 56,
               left(" Channel Load is at" + str_form(static_cast<float>(load)) + "%   ", 24));
      z.platform.screen.line(440, (b - 1) * h, 639, b * h - 1, colour, platform::LineShape::Box);
    }
  }
  // The next measurement starts here even when this one gave no result.
  f.channel_time = now;
  f.channel_lines = 0;
  return load;
}

// The status lines go first because they may clear XmtEnabled, from which the timer row takes its
// colour and its "ToGo" or "OFF!" text.
void redraw_frame(Zorv& z) {
  draw_status_lines(z);
  draw_timer_row(z);
}

}  // namespace zorv
