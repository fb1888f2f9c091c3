/*
 * Wraps the serial port so that callers can talk to the TNC without handling errors themselves.
 * Statements on the TNC port pass through one guard here, which sets a rest time after a device
 * failure; until that is over, writes are dropped and reads bring nothing new. Input collects in a
 * shared buffer from which lines are cut, and what follows a line stays for the next call. Opening
 * the ports also initializes the TNC and sets the first timers.
 */
#include "station/serial/tnc_link.hpp"

#include <algorithm>

#include "common/text/basic.hpp"
#include "station/core/zorv.hpp"
#include "station/serial/run_guarded.hpp"
#include "station/serial/tnc_init.hpp"
#include "station/serial/tnc_pause.hpp"

namespace zorv {

namespace {

// The port name has to bring its own colon: "COM1:" + "4800" + this gives
// "COM1:4800,N,8,1,CS0,DS0,CD0".
constexpr const char* kLineSettings = ",N,8,1,CS0,DS0,CD0";

bool device_failure(int number) {
  return number == err::kDeviceIo || (number >= err::kDeviceTimeout && number <= err::kOutOfPaper);
}

// A port statement on the TNC port; a device failure rests the port.
bool tnc_statement(Zorv& z, const std::function<void()>& statement) {
  if (!tnc_usable(z)) return false;
  if (run_guarded(z, statement)) return true;
  // Other errors do not rest the port, so the next statement is tried at once.
  if (device_failure(z.errors.error_state)) {
    z.tnc.offline_until = z.platform.clock().now() + kOfflineSeconds;
  }
  return false;
}

// Opens "COMn:" + baud + the line settings on the device the port map gives it; null when
// that fails (the error handler has reported it).
std::unique_ptr<platform::SerialPort> open_port(Zorv& z, const std::string& name,
                                                const std::string& baud) {
  std::unique_ptr<platform::SerialPort> port;
  z.errors.file_name = name;
  run_guarded(z, [&] {
    port = std::make_unique<platform::SerialPort>(z.platform, *z.tnc.ports,
                                                  name + baud + kLineSettings);
  });
  return port;
}

bool second_port_wanted(const Settings& s) {
  bool device =
      s.GpsPresent != kOff || s.WxStation != 0 || s.DfUnit != 0 || s.DelormeOutput != kOff;
  return device && !s.AuxPortName.empty() && text::ucase(s.AuxPortName) != "NONE";
}

}  // namespace

void open_ports(Zorv& z, const std::vector<std::string>& port_options) {
  const Settings& s = z.settings;
  TncLink& t = z.tnc;
  // Both ports go before the map is replaced, since the map stands behind them and must outlive
  // them.
  t.aux.reset();
  t.port.reset();
  t.ports = std::make_unique<platform::PortMap>(z.files, port_options);
  if (s.TncPresent != kOff) {
    t.port = open_port(z, s.TncPortName, s.TncBaud);
    initialize_tnc(z);
  }
  if (second_port_wanted(s)) t.aux = open_port(z, s.AuxPortName, s.AuxBaud);
  z.errors.file_name = "COMM";

  float now = z.platform.clock().timer();
  // With a period of 60 at time 1000 the stamp is 945, so the 60 seconds are up at 1005.
  t.HspReturnTime = now - s.DevicePeriod + 5;
  t.DeviceReadTime = now - s.DevicePeriod + 5;
  z.transmit.NextStatusBeacon = now + 8;
  z.transmit.NextPosit = now + 2;
}

void settle_tnc_port(Zorv& z) {
  if (z.settings.TncPresent == kOff) return;
  tnc_pause(z, 0.02);
  discard_tnc_input(z);
}

bool tnc_usable(const Zorv& z) {
  // A resting port stays open; a failure at clock second 100 keeps it unused until 110.
  return z.tnc.port && z.platform.clock().now() >= z.tnc.offline_until;
}

void tnc_write(Zorv& z, std::string_view bytes) {
  tnc_statement(z, [&] { z.tnc.port->write(bytes); });
}

// Control characters pass through unchanged, so typed or received text has to go through
// `printable` first.
void tnc_command(Zorv& z, std::string_view line) {
  tnc_write(z, std::string(line) + '\r');
}

std::string printable(std::string_view text) {
  std::string s(text);
  for (char& c : s) {
    // Without the cast, bytes from 128 up could be negative where char is signed, and would be
    // blanked too.
    auto u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127) c = ' ';
  }
  return s;
}

void send_text(Zorv& z, std::string_view text) {
  std::string s = printable(text);
  // For text of blanks only the search gives npos, and npos + 1 is 0, so everything is erased and
  // a bare CR is sent.
  s.erase(s.find_last_not_of(' ') + 1);
  tnc_command(z, s);
  z.tnc.LastTncSend = z.platform.clock().timer();
}

std::size_t tnc_chars_waiting(Zorv& z) {
  std::size_t n = 0;
  tnc_statement(z, [&] { n = z.tnc.port->loc(); });
  return n;
}

std::string read_reply_line(Zorv& z, double limit) {
  TncLink& t = z.tnc;
  platform::Clock& clock = z.platform.clock();
  const double start = clock.now();
  std::string line;
  for (;;) {
    std::size_t cr = t.reader.find('\r');
    if (cr != std::string::npos) {
      line = t.reader.substr(0, cr);
      t.reader.erase(0, cr + 1);
      break;
    }
    double left = limit - (clock.now() - start);
    if (left <= 0 || !tnc_usable(z)) {
      // A prompt such as "cmd:" comes without a CR, so it is returned here once the limit has
      // passed. `tnc_check` relies on this.
      line = std::exchange(t.reader, {});
      break;
    }
    std::string got;
    tnc_statement(z, [&] { got = t.port->read_waiting(); });
    if (got.empty()) {
      z.platform.wait_io(left);
    } else {
      t.reader += got;
    }
  }
  // This also removes the LF of a CR LF pair: "A\r\nB\r" gives "A", then "B".
  std::size_t keep = 0;
  while (keep < line.size() && static_cast<unsigned char>(line[keep]) < 32 &&
         line[keep] != '\x02') {
    ++keep;
  }
  line.erase(0, keep);
  t.last_line = line;
  z.errors.current_line = line;
  return line;
}

std::string take_tnc_output(Zorv& z) {
  // The buffer is older than what waits in the port, so it goes first to keep the order of
  // arrival.
  std::string got = std::exchange(z.tnc.reader, {});
  tnc_statement(z, [&] { got += z.tnc.port->read_waiting(); });
  return got;
}

void discard_tnc_input(Zorv& z) {
  take_tnc_output(z);
}

void beep(Zorv& z) {
  z.platform.speaker().sound(800, 0.25 * platform::Speaker::kTicksPerSecond);
}

}  // namespace zorv
