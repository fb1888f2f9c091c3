// Default hand-offs of the intake: the status row and the VIEW row are printed on the screen;
// nothing else is shown or scheduled until the owning part replaces the body. The random
// fraction and the net-minimized silence are the main loop's.
#include "station/decode/intake_handoffs.hpp"

#include <cmath>
#include <random>

#include "common/text/basic.hpp"
#include "station/core/zorv.hpp"
#include "station/tables/screen_frame.hpp"

namespace zorv {

IntakeContext intake_context(Zorv&) {
  return {};
}
namespace {
void print_at(Zorv& z, int row, int column, std::string_view text) {
  if (z.frame.doze || column < 1 || column > 80) return;
  z.platform.screen.locate(row, column);
  z.platform.screen.print(text.substr(0, static_cast<std::size_t>(81 - column)));
}
}  // namespace

// The raw line (from column 6) fills the rest of the row, so that no tail of a longer line
// before it stays behind; the tag at column 2 is written over its start.
void status_line_write(Zorv& z, int column, std::string_view text) {
  constexpr int kRawLineColumn = 6;
  if (column == kRawLineColumn) {
    print_at(z, bottom_row(z), column, text::pad(text, 81 - kRawLineColumn));
  } else {
    print_at(z, bottom_row(z), column, text);
  }
}
void view_line(Zorv& z, std::string_view text) {
  print_at(z, bottom_row(z) - 1, 2, text);
}
void screen_mark(Zorv&, ScreenMark) {}
void show_silence_text(Zorv&, std::string_view) {}
void show_move_line(Zorv&, int) {}
// The main loop's random numbers, reseeded from the clock on every tick. Drawn in double
// precision: a float draw may round up to 1.
float random_fraction(Zorv& z) {
  float r = static_cast<float>(std::uniform_real_distribution<double>(0, 1)(z.loop.random));
  return r < 1 ? r : std::nextafter(1.0f, 0.0f);
}
// The net is minimized: the tick switches transmissions on again after the silence period.
void silence_transmitter(Zorv& z, float now) {
  z.loop.NetMinimizedTime = now;
}
void comm_terminal_line(Zorv&, std::string_view, char) {}
void write_gps_port(Zorv&, std::string_view) {}
// Until the transmitter keeps the path it last sent, the configured path stands for it.
std::string current_path_text(Zorv& z) {
  return z.settings.UnprotoPath;
}
void autospace_trigger(Zorv&, float) {}
void move_message_lines(Zorv&, float, float) {}
void cw_alert(Zorv&) {}
void cw_send(Zorv&, std::string_view) {}
void refresh_weather_display(Zorv&, int) {}
void refresh_telemetry_page(Zorv&) {}

}  // namespace zorv
