// The serial link to the TNC and the second device port: opening the ports, writing to the
// TNC, the reader that cuts what the TNC prints into lines, and the link state that the
// command exchanges (initialization, path changes, the TNC check) keep.
//
// Every port statement runs under the error handler. Once one has failed for good (the device
// is unplugged or takes nothing), the TNC port is left alone for kOfflineSeconds: writes are
// dropped and reads come back empty, so a missing TNC costs one report now and then instead
// of stalling every exchange line by line.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/port_map.hpp"
#include "common/platform/serial_port.hpp"

namespace zorv {

struct Zorv;

inline constexpr char kCtrlC = '\x03';
inline constexpr double kOfflineSeconds = 10;

struct TncLink {
  // The text that starts every UNPROTO command line ("UN ZORV", "UN SPCL", "UN FN42mm" ...).
  std::string UnprotoCommand = "UN ZORV";
  std::string TncPath;     // the path most recently given to the TNC
  std::string WantedPath;  // the path the next transmission needs
  // Time of day of the last line the transmit side wrote to the TNC.
  float LastTncSend = 0;
  // One command line for the next TNC check (the TNC's beacon text), "" for none.
  std::string PendingTncCommand;

  std::string reader;     // taken from the port, not yet returned as a line
  std::string last_line;  // the last line returned

  // Port sharing: when the port was last switched to the GPS and last returned to the TNC.
  float HspSwitchTime = 0;
  float HspReturnTime = 0;
  // The device read time of the main loop's GPS and street-atlas steps.
  float DeviceReadTime = 0;
  // When the own packet was last heard back (the packet intake sets it).
  float OwnPacketHeard = 0;

  // The ports: channel 1 the TNC, channel 2 the GPS, weather station or DF unit. The map
  // stands behind both and outlives them.
  std::unique_ptr<platform::PortMap> ports;
  std::unique_ptr<platform::SerialPort> port;
  std::unique_ptr<platform::SerialPort> aux;
  double offline_until = 0;  // clock seconds; the TNC port is left alone until then
};

// Opens the TNC port (when `TncPresent`) and initializes the TNC, then the second port when a
// device is configured for it, and sets the first timers: the device and port-sharing timers
// fire 5 seconds from now, the status beacon 8 and the position report 2 seconds from now.
// `port_options` are the --port texts ("COM1=/dev/ttyUSB0").
void open_ports(Zorv& z, const std::vector<std::string>& port_options);
// After the start-up screen: a short paced pause, then whatever the TNC printed is dropped.
void settle_tnc_port(Zorv& z);

// The TNC port is open and not resting after a failure.
bool tnc_usable(const Zorv& z);
// Bytes to the TNC as they are.
void tnc_write(Zorv& z, std::string_view bytes);
// A command line: the text and CR.
void tnc_command(Zorv& z, std::string_view line);
// One frame in converse mode: control characters become blanks (received text that is sent
// on must not switch the TNC to command mode), trailing blanks go, CR follows; `LastTncSend`
// becomes now.
void send_text(Zorv& z, std::string_view text);
// The characters waiting in the TNC port (0 without a usable port).
std::size_t tnc_chars_waiting(Zorv& z);
// One line of TNC output without its CR, within `limit` seconds (then whatever has come is the
// line); leading control characters other than STX are dropped. It becomes the current line
// of the error report.
std::string read_reply_line(Zorv& z, double limit = 1);
// Everything the TNC has printed that no line took yet: what the reader holds and what waits
// in the port.
std::string take_tnc_output(Zorv& z);
// Drops it.
void discard_tnc_input(Zorv& z);

// The text with every control character (below 32, and 127) replaced by a blank.
std::string printable(std::string_view text);
// The PC's beep.
void beep(Zorv& z);

}  // namespace zorv
