// Default hand-offs of the intake: the status row and the VIEW row are printed on the screen;
// nothing else is shown or scheduled until the owning part replaces the body.
#include "station/decode/intake_handoffs.hpp"

#include <random>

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

void status_line_write(Zorv& z, int column, std::string_view text) {
  print_at(z, bottom_row(z), column, text);
}
void view_line(Zorv& z, std::string_view text) {
  print_at(z, bottom_row(z) - 1, 2, text);
}
void screen_mark(Zorv&, ScreenMark) {}
void show_silence_text(Zorv&, std::string_view) {}
void show_move_line(Zorv&, int) {}
float random_fraction(Zorv&) {
  static std::minstd_rand engine{std::random_device{}()};
  return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine);
}
void silence_transmitter(Zorv&, float) {}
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
