/*
 * Fills the settings by a fixed chain of prompts: callsign, TNC, clock, then second port. Answers
 * go straight into `Settings`, and later prompts offer or depend on values set earlier, so the
 * order matters. The TNC port number is carried from `ask_tnc` to `ask_second_port` for the
 * conflict check. The chain ends by drawing the frame and composing the own position and status
 * records from the callsign and fresh time stamps.
 */
#include "station/core/first_run.hpp"

#include "common/text/basic.hpp"
#include "station/core/device_periods.hpp"
#include "station/core/pause.hpp"
#include "station/core/sound_cue.hpp"
#include "station/core/station_text.hpp"
#include "station/core/zorv.hpp"
#include "station/tables/prompt.hpp"
#include "station/tables/status_lines.hpp"

namespace zorv {

namespace {

char first(const Answer& a) {
  // The zero character matches none of the letters tested, so an empty answer takes the default
  // branch of a question.
  return a.text.empty() ? '\0' : a.text[0];
}

int port_number(const std::string& answer) {
  return static_cast<int>(text::val(answer));
}

// The TNC questions; false when the station has no TNC.
bool ask_tnc(Zorv& z, int& tnc_port) {
  Settings& s = z.settings;
  Answer port = prompt(z, "Enter TNC COM port (1,2,3,4 or None) [1]");
  if (port.text.empty()) port.text = "1";
  // `tnc_port` stays 0 here, so no second port from 1 to 4 can conflict with it.
  if (first(port) == 'N') {
    s.TncPresent = kOff;
    s.TncPortName = "NONE";
    s.XmtEnabled = kOff;
    return false;
  }
  s.TncPresent = kOn;
  s.TncPortName = "COM" + port.text + ":";
  tnc_port = port_number(port.text);
  if (Answer a = prompt(z, "TNC baud rate (4800)"); !a.text.empty()) s.TncBaud = a.text;
  if (first(prompt(z, "Band HF or VHF (VHF)")) == 'H') {
    s.HfMode = kOn;
    s.UnprotoPath.clear();
  }
  char type = first(prompt(z, "Type of TNC (AEA, PICO or TAPR)"));
  if (type == 'A') s.TncType = -1;
  if (type == 'P') s.TncType = 9;
  char dual = first(prompt(z, "Dual band KAM (K),  AEA PK-900/2232 (A) or Neither [N]"));
  if (dual == 'K') s.DualBandTnc = 1;
  if (dual == 'A') s.DualBandTnc = 2;
  return true;
}

void ask_clock(Zorv& z) {
  Settings& s = z.settings;
  s.TimeZone = -5;
  s.ClockIsUtc = kOff;
  if (prompt(z, "PC clock in (Z)ulu or (L)ocal? (L)").text == "Z") s.ClockIsUtc = kOn;
  float zone = 0;  // an empty answer gives zone 0
  prompt(z, "Enter Time Zone (-5 if EST, -8 if PST etc)", zone);
  // The limits are excluded: 12 or -12 leaves the -5 set above.
  if (zone > -12 && zone < 12) s.TimeZone = zone;
}

// The device on the second port; false when the answer names none.
bool ask_device(Zorv& z) {
  Settings& s = z.settings;
  char kind = first(prompt(z, "Type of device on " + s.AuxPortName + " (Wx, Df, Gps, Loran)"));
  switch (kind) {
    case 'W': {
      s.WxStation = -1;
      s.AuxBaud = "2400";
      s.DevicePeriod = 15;
      std::string scale = prompt(z, "RainGuage in 100ths, 10ths or none (100,10, or 0)").text;
      s.RainGaugeScale = scale == "100" ? 100 : scale == "10" ? 10 : 0;
      if (first(prompt(z, "Davis or Ultimeter [U]")) == 'D') {
        // Both values lie below -3, which `weather_df_step` takes as a Davis station, read without
        // waiting for input; -4 has the barometer.
        s.WxStation = prompt(z, "With Barometer(Y/N) [N]").text == "Y" ? -4 : -5;
      }
      break;
    }
    case 'D': {
      // Stays -1 with 2400 baud unless the unit is named as D or J below.
      s.DfUnit = -1;
      s.AuxBaud = "2400";
      s.DevicePeriod = 10;
      s.PositRate = 20;
      char unit = first(prompt(z, "Doppler Systems (D), DFjr (J), or PELDF [N]"));
      if (unit == 'D') s.DfUnit = 99, s.AuxBaud = "300";
      if (unit == 'J') s.DfUnit = 98, s.AuxBaud = "4800";
      break;
    }
    case 'G':
    case 'L':
      s.GpsPresent = kOn;
      s.PositRate = 180;
      break;
    case 'O':
      s.DelormeOutput = kOn;
      s.PositRate = 20;
      break;
    default:
      s.AuxPortName = "NONE";
      return false;
  }
  if (Answer a = prompt(z, " Enter device baudrate (" + s.AuxBaud + ")"); !a.text.empty()) {
    s.AuxBaud = a.text;
  }
  // Comes after the choices above because its prompts show the periods they set as the current
  // values.
  ask_device_periods(z);
  return true;
}

// The other serial port and its device, with the check that the two ports can work together.
void ask_second_port(Zorv& z, int tnc_port) {
  Settings& s = z.settings;
  Answer port = prompt(z, "Will your other COMM port be used?  Which one? (1,2,3,4 or None) [N]");
  if (port.text.empty()) port.text = "N";
  if (first(port) == 'N') {
    s.AuxPortName = "NONE";
    return;
  }
  s.AuxPortName = "COM" + port.text + ":";
  int aux_port = port_number(port.text);
  bool conflict = ports_conflict(aux_port, tnc_port);
  if (conflict) {
    prompt_show(z, "*** COMM PORT CONFLICT.  GPS/LORAN/WX/DF IGNORED!");
  } else {
    ask_device(z);
  }
  // Warns for COM3 or COM4 even where the ports do not clash: 3 with 2 still gets its device
  // questions, then this warning and the sound cues.
  if (aux_port > 2 || tnc_port > 2) {
    // Below the prompt row, so that a conflict shown there stays readable.
    second_line_message(
        z, "WARNING!  COM3/4 MUST use the same interrupts as 1/2 for this to work!!!!!!", 12);
    conflict = true;
  }
  if (conflict) {
    sound_cue(z, 1);
    pause(z, 1);
    sound_cue(z, 1);
    pause(z, 3);
  }
}

}  // namespace

bool ports_conflict(int aux_port, int tnc_port) {
  if (aux_port == tnc_port) return true;
  static constexpr int kSharedInterrupt[][2] = {{3, 1}, {4, 2}, {1, 3}, {2, 4}};
  // The pairs are listed both ways round, so the argument order does not matter: 3 with 1 and 1
  // with 3 both match.
  for (const auto& p : kSharedInterrupt) {
    if (aux_port == p[0] && tnc_port == p[1]) return true;
  }
  return false;
}

void first_run_questions(Zorv& z) {
  Settings& s = z.settings;
  top_activity_message(z, "", 0);
  s.MyCall = own_callsign(prompt(z, "Enter your radio CALLSIGN").text);
  // Set before the questions, since an empty TNC baud answer keeps this value.
  s.TncBaud = s.AuxBaud = "4800";
  s.PortOneDevice = "TNC";
  int tnc_port = 0;
  ask_tnc(z, tnc_port);
  ask_clock(z);
  ask_second_port(z, tnc_port);

  z.frame.CurrentPage = "MAP";
  redraw_frame(z);
  // Must run before the two records below are composed, so that they carry current stamps.
  time_stamp_refresh(z);
  const TimeStamps& t = z.stamps;
  z.own.station = s.MyCall + " " + t.record + "@" + t.packet + std::string(kNoPosition) +
                  "/NewUser-" + z.version + "-";
  z.own.status = s.MyCall + " " + t.record + ">" + t.packet + "Startup.";
  s.ViewLat = s.ViewLon = 0;
  s.ViewRange = 8192;
  z.start.first_run_hint = true;
  z.transmit.query_count = 2;
}

}  // namespace zorv
