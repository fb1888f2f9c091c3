// Default decoders: each takes nothing from the packet until its own part fills it in.
#include "station/decode/decoder_handoffs.hpp"

namespace zorv {

void handle_message(Zorv&, std::string_view, int, std::string_view) {}
void message_to_own_call(Zorv&, std::string_view) {}
RawWeather raw_weather(Zorv&, std::string_view, std::string_view, int, int) {
  return {};
}
int weather_alarm_test(Zorv&, const text::Rec80&, int colour) {
  return colour;
}
DxDecode dx_cluster_decode(Zorv&, std::string_view, int, std::string_view, std::string_view) {
  return {};
}
std::optional<text::Rec80> decode_nmea(Zorv&, std::string_view, int, std::string_view) {
  return std::nullopt;
}
ArnavDecode decode_arnav(Zorv&, std::string_view, int) {
  return {};
}
void satellite_page_line(Zorv&, std::string_view) {}
void df_report_writer(Zorv&, float, int, int, std::string_view, text::Rec80&) {}

}  // namespace zorv
