// Where the packet intake hands over to the screen frame, the main loop, the TNC link and the
// transmitter. Each is one function with a default body in intake_handoffs.cpp that does
// nothing visible; the part named beside it replaces that body with the real call, so the
// intake never changes. The intake tests link recording versions instead.
#pragma once

#include <string>
#include <string_view>

namespace zorv {

struct Zorv;

// What the intake reads of state that other parts own.
struct IntakeContext {
  bool graphics = true;      // the display is in a graphics mode (start-up)
  bool tnc_selected = true;  // the TNC is the device selected on the shared port (TNC link)
};
IntakeContext intake_context(Zorv& z);

// --- Screen frame
// Writes text on the bottom status row from the column (1-based).
void status_line_write(Zorv& z, int column, std::string_view text);
// VIEW mode: a received line on the text row just above the status line, from column 2.
void view_line(Zorv& z, std::string_view text);
// The small screen marks for an own packet heard digipeated and a GATE-filtered packet.
enum class ScreenMark { OwnDigipeated, GateFiltered };
void screen_mark(Zorv& z, ScreenMark mark);
// The silence command's text at row 12, column 20.
void show_silence_text(Zorv& z, std::string_view text);
// The game's move line (row 2): the own move number is the game's, the other one is given.
void show_move_line(Zorv& z, int his_move);

// --- Main loop
// A random fraction 0 <= r < 1.
float random_fraction(Zorv& z);
// Transmissions were switched off by the silence command: the main loop switches them on
// again after the silence period.
void silence_transmitter(Zorv& z, float now);

// --- TNC link and COMM terminal
// A connect notice for the COMM terminal, with its device letter.
void comm_terminal_line(Zorv& z, std::string_view line, char device);
// DGPS corrections heard on the air, written to the GPS port followed by CR LF.
void write_gps_port(Zorv& z, std::string_view text);

// --- Own transmissions
// The " VIA " path text last sent to the TNC.
std::string current_path_text(Zorv& z);
// The first digipeater of the own path was heard: the AutoSpace trigger time becomes now.
void autospace_trigger(Zorv& z, float now);
// Every outgoing message line n due later than base + step x n is moved to that time.
void move_message_lines(Zorv& z, float base, float step);

// --- CW, weather display and telemetry page
// The CW alert of the newest traffic-list line (only while the CW flag is on).
void cw_alert(Zorv& z);
// Sends a text in CW.
void cw_send(Zorv& z, std::string_view text);
// Refreshes the weather display when it shows this station.
void refresh_weather_display(Zorv& z, int index);
// Refreshes the telemetry page when it is showing.
void refresh_telemetry_page(Zorv& z);

}  // namespace zorv
