/*
 * Unpacks a Mic-E packet, whose data are split between six destination characters and the
 * information field, into the timestamped report layout, so that the ordinary position decoding
 * can take it from there. The line is changed in place and the telemetry goes back to the caller
 * as a separate text.
 */
#include "station/decode/mic_e.hpp"

#include <array>
#include <cstdio>

#include "common/text/basic.hpp"
#include "station/core/zorv.hpp"
#include "station/tables/station_tables_handoffs.hpp"

namespace zorv {

namespace {

using columns::code;

constexpr std::array<std::string_view, 8> kMessages = {
    "Off duty....", "Enroute.....", "In Service..", "Returning...",
    "Committed...", "Special.....", "PRIORITY....", "EMERGENCY !!"};

// An information-field byte as the two digits of its code minus 28.
std::string two_digits(int byte) {
  char buf[8];
  // A code of 73 gives "45". Adding 100 before the remainder keeps codes just below 28 from giving
  // a negative number, so 27 gives "99".
  std::snprintf(buf, sizeof buf, "%02d", (byte - 28 + 100) % 100);
  return buf;
}

std::string three_digits(int value) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%03d", value);
  return buf;
}

}  // namespace

std::string decode_mic_e(Zorv& z, std::string& line, const Header& h) {
  const int gt = h.source_end + 1;
  auto info = [&](int n) { return code(line, h.colon + n); };
  // Destination characters above "9" lose 32 (P..Y become 0..9) and have flag 0; others 1.
  std::string d;
  std::array<int, 6> flag{};
  for (int k = 0; k < 6; ++k) {
    char c = columns::at(line, gt + 1 + k);
    if (c == '\0') c = ' ';
    flag[k] = static_cast<unsigned char>(c) > '9' ? 0 : 1;
    d += flag[k] ? c : static_cast<char>(static_cast<unsigned char>(c) - 32);
  }
  std::string lat = d.substr(0, 4) + "." + d.substr(4, 2) + (flag[3] ? "S" : "N");
  std::string lon = std::string(flag[4] ? "0" : "1") + two_digits(info(2)) + two_digits(info(3)) +
                    "." + two_digits(info(4)) + (flag[5] ? "E" : "W");
  // Column 6 is shared: its first digit ends the speed and its second begins the course. Codes 30,
  // 81 and 43 in columns 5 to 7 give "02", "53" and "15", so speed 025 and course 315.
  std::string c6 = two_digits(info(6)), speed_tens = c6.substr(0, 1);
  std::string course = c6.substr(1, 1) + two_digits(info(7));
  std::string speed = two_digits(info(5)) + speed_tens;
  int message = 4 * flag[0] + 2 * flag[1] + flag[2];
  std::string message_part =
      "/" + z.intake.tag + "/M" + std::to_string(message) + "/" + std::string(kMessages[message]);

  const bool telemetry = info(9) == 29;
  std::string free_text = columns::from(line, h.colon + (telemetry ? 15 : 9));
  std::string report;
  if (text::rtrim(free_text).empty()) {
    report = lat + "/" + lon + static_cast<char>(info(8) < 0 ? ' ' : info(8)) + course + "/" +
             speed + message_part;
  } else {
    report = free_text;
    auto& t = z.tables;
    if (message >= 6) {
      report += message_part;
      if (t.CurStation > 0) {
        t.Stations[t.CurStation].set(10, 'A');
        t.AlarmStation = t.CurStation;
      }
    }
  }

  std::string values;
  int bytes = 0;
  for (int n = 10; telemetry && n <= 14 && info(n) >= 0; ++n, ++bytes) {
    values += "," + three_digits(info(n));
  }
  // Four values are filled up with "000"; fewer than four give no telemetry text.
  if (bytes == 4) values += "," + three_digits(0), bytes = 5;

  std::string stamp = time_stamp(z) + (z.settings.ClockIsUtc ? "z" : "/");
  // Done last because info() reads this same line. Without free text, the stamp ends in column 8,
  // N or S falls in column 16 and E or W in column 26, where timestamped_layout tests them.
  line = columns::mid(line, 1, h.colon) + "/" + stamp + report + std::string(24, ' ');
  return bytes == 5 ? "T#MIC" + values : std::string{};
}

}  // namespace zorv
