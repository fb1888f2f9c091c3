// Default hand-offs of the intake: nothing is shown, sounded or scheduled until the owning part
// replaces the body.
#include "station/decode/intake_handoffs.hpp"

#include <random>

#include "station/core/zorv.hpp"

namespace zorv {

IntakeContext intake_context(Zorv&) {
  return {};
}
void status_line_write(Zorv&, int, std::string_view) {}
void view_line(Zorv&, std::string_view) {}
void screen_mark(Zorv&, ScreenMark) {}
void bottom_message(Zorv&, std::string_view, int) {}
void show_silence_text(Zorv&, std::string_view) {}
void show_move_line(Zorv&, int) {}
void sound_cue(Zorv&, int) {}
void set_progress(Zorv&, std::string_view) {}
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
void own_packet_digipeated(Zorv&, float) {}
void schedule_position_report(Zorv&, float, bool) {}
void schedule_status_beacon(Zorv&, float, bool) {}
void move_message_lines(Zorv&, float, float) {}
void cw_alert(Zorv&) {}
void cw_send(Zorv&, std::string_view) {}
void refresh_weather_display(Zorv&, int) {}
void refresh_telemetry_page(Zorv&) {}

}  // namespace zorv
