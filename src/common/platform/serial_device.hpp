// What stands behind a serial port: a tty, a networked serial port, the built-in TNC
// simulator, or (for tests) a line in memory. Devices only move characters; the port keeps
// the receive buffer and turns failures into numbered errors.
//
// Device texts (SYSTEM\PORTS.SYS and --port):
//   /dev/ttyUSB0, ttyS0        a tty (a name without "/" is looked for in /dev)
//   tcp:HOST:PORT              a networked serial port that passes the bytes through as they are
//   sim:FEED[,rate=N][,loop][,echo=DIGI][,log=FILE]
//                              the TNC simulator playing FEED (names inside the station
//                              directory, or absolute Linux paths)
#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

namespace zorv::platform {

class Clock;
class Files;

// Bits of the modem control register: DTR is bit 0, RTS bit 1.
constexpr int kDtr = 1, kRts = 2;

// The receive buffer of a port, in characters: about 8 seconds of a 4800-baud TNC printing
// without a pause, a minute or more of a busy channel. As with BASIC's receive buffer, the
// characters that arrive while it is full are lost (error 69); "RBn" in the open text sets
// another size, up to 32767.
constexpr std::size_t kReceiveBuffer = 4096;

// Thrown by a device that has gone away (unplugged, connection closed).
struct DeviceLost {
  std::string why;
};

// How the port is to run, from the open text "COM1:4800,N,8,1,CS0,DS0,CD0".
struct LineSettings {
  int port = 0;  // 1 to 4
  int baud = 300;
  char parity = 'E';  // 'N', 'E' or 'O'
  int data_bits = 7;
  int stop_bits = 1;
  std::size_t buffer = kReceiveBuffer;
};

// Reads an open text. Missing fields keep BASIC's defaults (300 baud, even parity, 7 data
// bits, 1 stop bit); the handshake options (CS, DS, CD, RS, OP, TB, LF, ASC, BIN, PE) are taken
// and not needed, as the modem lines are never watched. Raises BasicError 64 for a name that is
// not COM1: to COM4: and 5 for a setting the port cannot have.
LineSettings parse_open_text(std::string_view text);

class SerialDevice {
 public:
  static constexpr double kNever = std::numeric_limits<double>::infinity();

  virtual ~SerialDevice() = default;
  // A descriptor that becomes readable when characters arrive, or -1.
  virtual int fd() const { return -1; }
  // Seconds until the device has characters to deliver that no descriptor announces.
  virtual double due_in() const { return kNever; }
  // Appends what has arrived, at most `room` characters, and drops the rest; returns how many
  // were dropped.
  virtual std::size_t receive(std::string& to, std::size_t room) = 0;
  // Writes all of the text; BasicError 24 when it cannot be written within a few seconds.
  virtual void send(std::string_view text) = 0;
  virtual int modem_control() = 0;
  virtual void set_modem_control(int bits) = 0;
  virtual bool dsr() = 0;
};

// Opens the device a text names (see above) with the line settings; throws BasicError 25
// (device fault) with the reason when it cannot be opened. The clock runs the simulator.
std::unique_ptr<SerialDevice> open_device(const std::string& device, const LineSettings& line,
                                          const Files& files, const Clock& clock);

// Both ends of a serial line in memory, for tests: the port's device is one end and the test
// holds the other, sees what the port wrote and how it set the modem lines, and can unplug it.
struct MemoryLine {
  std::string to_port;    // characters on their way to the port
  std::string from_port;  // everything the port has written
  int modem_control = 0;  // DTR and RTS as the port set them
  bool dsr = true;
  bool unplugged = false;  // every use fails as for a device that is gone, until cleared
};
std::unique_ptr<SerialDevice> memory_device(std::shared_ptr<MemoryLine> line);

}  // namespace zorv::platform
