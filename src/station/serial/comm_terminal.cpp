/*
 * Gives the operator a direct terminal to the TNC or to the device on the second port, holding the
 * caller until the session ends. Both sessions loop in the same order: show what has arrived, then
 * take one key, then wait if there was none. The TNC session sends keys as they come, relies on
 * the TNC for the echo and also ends after idle time. The second-port session echoes locally on an
 * input row of its own.
 */
#include "station/serial/comm_terminal.hpp"

#include <algorithm>

#include "common/platform/keyboard.hpp"
#include "common/text/basic.hpp"
#include "station/core/zorv.hpp"
#include "station/serial/hsp.hpp"
#include "station/serial/run_guarded.hpp"
#include "station/serial/tnc_handoffs.hpp"
#include "station/serial/tnc_link.hpp"
#include "station/serial/tnc_pause.hpp"
#include "station/tables/prompt.hpp"
#include "station/tables/screen_frame.hpp"

namespace zorv {

namespace {

constexpr char kEscape = '\x1b';
constexpr char kBackspace = '\b';
constexpr char kShortBar = '\x16';
constexpr int kF8 = platform::scan::kF1 + 7;
constexpr double kIdleSeconds = 120;  // plus as much again times the screen's vertical factor

const std::string& alt_x() {
  static const std::string key = platform::extended_key(platform::scan::alt_letter('X'));
  return key;
}

void cursor_left(platform::Screen& s) {
  s.locate(s.cursor_row(), std::max(1, s.cursor_col() - 1));
}

void paced_commands(Zorv& z, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) {
    tnc_command(z, line);
    tnc_pause(z, 0.02);
  }
}

// Gets the TNC ready for a station that connects, or for the operator's session.
void connected_mode(Zorv& z, std::string_view trigger) {
  platform::Screen& s = z.platform.screen;
  tnc_write(z, std::string(1, kCtrlC));
  tnc_pause(z, 0.1);
  s.cls();
  s.print(trigger);
  s.locate(3, 1);
  paced_commands(z, {"FLOW on", "BK off", "Echo ON"});
  // Only a station that has connected gets the K command; a session opened by the operator stops
  // at the setup above.
  if (trigger.starts_with("*** CONN")) {
    tnc_pause(z, 0.2);
    tnc_command(z, "K");
  }
  bottom_message(
      z, "*  ZORV is suspended.   Hit F8 to toggle HSP.   To restore   ZORV, hit ESC  ***", 7);
}

std::string read_aux(Zorv& z) {
  std::string got;
  run_guarded(z, [&] { got = z.tnc.aux->read_waiting(); });
  return got;
}

void write_aux(Zorv& z, std::string_view bytes) {
  run_guarded(z, [&] { z.tnc.aux->write(bytes); });
}

}  // namespace

void print_terminal_text(Zorv& z, std::string_view text) {
  platform::Screen& s = z.platform.screen;
  char before = '\0';
  // A CR LF pair makes one new line, because the LF is passed over when a CR came just before it;
  // a lone CR or a lone LF makes one too.
  for (char c : text) {
    if (c == '\r' || (c == '\n' && before != '\r')) {
      s.print_line();
    } else if (c == kBackspace) {
      cursor_left(s);
    } else if (static_cast<unsigned char>(c) >= 32 && c != '\x7f') {
      s.print(std::string_view(&c, 1));
    }
    before = c;
  }
}

void comm_terminal(Zorv& z, char device, std::string_view trigger) {
  if (z.settings.TncPresent == kOff) return;
  platform::Screen& s = z.platform.screen;
  platform::Clock& clock = z.platform.clock();
  z.errors.progress = "TNCcomms";
  hsp_switch(z, device == 'G');
  if (trigger.starts_with("*** CONN")) {
    beep(z);
    connected_mode(z, trigger);
  } else if (trigger.starts_with("Entering")) {
    connected_mode(z, trigger);
  }

  tnc_pause(z, 0.01);
  // Drops what the TNC answered to the setup commands, so the session starts with an empty window.
  discard_tnc_input(z);
  if (s.text_rows() >= 8) s.view_print(1, 15);
  // With a vertical factor of 1 this is 240 seconds.
  const double limit = kIdleSeconds + kIdleSeconds * z.display.vertical_factor;
  double deadline = clock.now() + limit;
  s.locate(1, 1);
  bool keep_tnc = false;  // left with Alt-X: the TNC stays as the operator set it
  bool hide_backslash = false;
  for (;;) {
    std::string got = take_tnc_output(z);
    if (!got.empty()) {
      // Only the first output after a backspace is checked, and only its first character; the flag
      // then drops whether or not a backslash was there, so later ones are shown.
      if (hide_backslash && got.front() == '\\') got.erase(0, 1);
      hide_backslash = false;
      print_terminal_text(z, got);
    }
    std::string key = z.platform.keyboard.inkey();
    if (key.empty()) {
      if (clock.now() >= deadline) break;
      // Waiting for no more than the time left lets the deadline test above end the session.
      z.platform.wait(deadline - clock.now());
      continue;
    }
    // Only a key moves the deadline; output from the TNC does not keep the session open.
    deadline = clock.now() + limit;
    if (key == alt_x()) {
      keep_tnc = true;
      break;
    }
    if (key == std::string(1, kEscape)) break;
    // Alt-X and ESC have already left the loop, so neither is sent to the TNC.
    tnc_write(z, key);
    if (key == platform::extended_key(kF8)) hsp_switch(z, !hsp_on_gps(z));
    if (key == std::string(1, kBackspace)) {
      // The bar covers the erased character, and the second step left lets the next character
      // overwrite the bar. At column 1 the cursor stays where it is.
      cursor_left(s);
      s.print(std::string(1, kShortBar));
      cursor_left(s);
      hide_backslash = true;
    }
  }
  s.view_print();

  // ESC and the idle limit both come through here, undoing the session's settings before the
  // station takes over again.
  if (!keep_tnc) {
    tnc_write(z, std::string(1, kCtrlC));
    tnc_pause(z, 0.02);
    paced_commands(z, {"Echo OFF", "FLOW off", "MCON off"});
    tnc_command(z, "D");
    tnc_command(z, "CONV");
  }
  s.cls();
  show_resume_message(z);
  // HSP was switched on for this device at the start, so it goes off here whatever F8 last chose.
  if (device == 'G') hsp_switch(z, false);
}

void comm_terminal_second_port(Zorv& z) {
  const Settings& set = z.settings;
  if (set.GpsPresent == kOff && set.WxStation == 0 && set.DfUnit == 0) {
    prompt_show(z, "COMM port not activated for that device...");
    return;
  }
  platform::Screen& s = z.platform.screen;
  const int b = bottom_row(z);
  const std::string hint = "[ ***  Hit ESC to return to ZORV *** ]";
  std::string typed;
  auto show_typed = [&] {
    s.locate(b, 1);
    s.print(text::pad(typed, 40));
    s.locate(b, 41);
    s.print(hint);
    // Three typed characters put the cursor in column 4; from 39 on it stays in column 40, just
    // before the hint, while the typed text itself keeps growing.
    s.locate(b, static_cast<int>(std::min<std::size_t>(typed.size(), 39)) + 1);
  };
  s.cls();
  s.view_print(1, b - 1);
  show_typed();
  // The output area and the input row share one text cursor, so the output position is kept here
  // and put back before each print.
  int output_row = 1, output_col = 1;
  for (;;) {
    // Without an open port the loop still runs: typing is shown, but nothing is read or sent.
    std::string got = z.tnc.aux ? read_aux(z) : "";
    if (!got.empty()) {
      s.locate(output_row, output_col);
      print_terminal_text(z, got);
      output_row = s.cursor_row(), output_col = s.cursor_col();
      show_typed();
    }
    std::string key = z.platform.keyboard.inkey();
    if (key.empty()) {
      // There is no idle limit here; ESC is the only way out of this loop.
      z.platform.wait(3600);
      continue;
    }
    if (key == std::string(1, kEscape)) break;
    // Extended keys are longer than one character and are ignored.
    if (key.size() != 1) continue;
    // Each key is sent at once, not when the line is finished, so a backspace goes out as well as
    // shortening the typed row.
    if (z.tnc.aux) write_aux(z, key == "\r" ? "\r\n" : key);
    if (key == "\r") {
      // The finished line moves up into the output area, which leaves the input row empty for the
      // next one.
      s.locate(output_row, output_col);
      s.print_line(typed);
      output_row = s.cursor_row(), output_col = s.cursor_col();
      typed.clear();
    } else if (key[0] == kBackspace) {
      if (!typed.empty()) typed.pop_back();
    } else if (static_cast<unsigned char>(key[0]) >= 32) {
      typed += key;
    }
    show_typed();
  }
  s.view_print();
  s.cls();
  prompt_show(z, "Enter next ZORV command...");
}

}  // namespace zorv
