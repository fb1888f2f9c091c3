#include "common/platform/serial_device.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/platform/basic_error.hpp"
#include "common/platform/serial_devices.hpp"
#include "common/text/basic.hpp"

namespace zorv::platform {

namespace {

constexpr std::array kBauds = {75,   110,  150,  300,   600,   1200,  1800,
                               2400, 4800, 9600, 19200, 38400, 57600, 115200};

// The number a field holds when it is digits only (at most 6), else -1.
long digits(const std::string& s) {
  // The limit of 6 digits keeps std::stol from overflowing. The -1 needs no check of its own at
  // the callers, as it fails their range tests and is not in kBauds.
  if (s.empty() || s.size() > 6 || s.find_first_not_of("0123456789") != std::string::npos)
    return -1;
  return std::stol(s);
}

class MemoryDevice : public SerialDevice {
 public:
  explicit MemoryDevice(std::shared_ptr<MemoryLine> line) : line_(std::move(line)) {}
  double due_in() const override { return line_->to_port.empty() ? kNever : 0; }
  std::size_t receive(std::string& to, std::size_t room) override {
    check();
    // What does not fit is lost, not kept for later: with 10 characters waiting and room for 4, 4
    // are appended, 6 are reported as dropped and the line is empty.
    std::size_t n = std::min(room, line_->to_port.size());
    to.append(line_->to_port, 0, n);
    std::size_t dropped = line_->to_port.size() - n;
    line_->to_port.clear();
    return dropped;
  }
  void send(std::string_view text) override {
    check();
    line_->from_port += text;
  }
  // The comma runs check() first, so an unplugged line throws before its state is read.
  int modem_control() override { return check(), line_->modem_control; }
  void set_modem_control(int bits) override {
    check();
    line_->modem_control = bits;
  }
  bool dsr() override { return check(), line_->dsr; }

 private:
  void check() const {
    if (line_->unplugged) throw DeviceLost{"the memory line is unplugged"};
  }
  std::shared_ptr<MemoryLine> line_;
};

}  // namespace

LineSettings parse_open_text(std::string_view text) {
  std::string t = text::ucase(text);
  // The length test comes first because t[3] and t[4] are read after it.
  if (t.size() < 5 || t.compare(0, 3, "COM") != 0 || t[3] < '1' || t[3] > '4' || t[4] != ':') {
    throw BasicError(err::kBadFileName, "not a serial port: " + std::string(text));
  }
  auto bad = [&] { throw BasicError(err::kIllegalFunctionCall, "bad port settings: " + t); };
  LineSettings s;
  s.port = t[3] - '0';
  std::vector<std::string> fields;
  // Running up to and including t.size() keeps a last empty field. "COM1:4800,,8" gives "4800", ""
  // and "8": 4800 baud, the default even parity and 8 data bits.
  for (std::size_t i = 5; i <= t.size();) {
    std::size_t j = std::min(t.find(',', i), t.size());
    fields.push_back(text::trim(t.substr(i, j - i)));
    i = j + 1;
  }
  for (std::size_t k = 0; k < fields.size(); ++k) {
    const std::string& f = fields[k];
    if (f.empty()) continue;  // keeps the default
    if (k == 0) {
      long b = digits(f);
      if (std::find(kBauds.begin(), kBauds.end(), b) == kBauds.end()) bad();
      s.baud = static_cast<int>(b);
    } else if (k == 1) {
      if (f != "N" && f != "E" && f != "O") bad();
      s.parity = f[0];
    } else if (k == 2) {
      long d = digits(f);
      if (d < 5 || d > 8) bad();
      s.data_bits = static_cast<int>(d);
    } else if (k == 3) {
      if (f != "1" && f != "2") bad();
      s.stop_bits = f[0] - '0';
    } else if (f == "RS" || f == "LF" || f == "ASC" || f == "BIN" || f == "PE") {
      continue;
    } else {
      std::string name = f.substr(0, 2);
      long v = digits(f.substr(2));
      // RB512 sets a buffer of 512. RB0 and RB40000 fail this range and end in bad(), since RB is
      // not among the names tested next.
      if (name == "RB" && v >= 1 && v <= 32767) {
        s.buffer = static_cast<std::size_t>(v);
      } else if (!((name == "CS" || name == "DS" || name == "CD" || name == "OP" || name == "TB") &&
                   v >= 0)) {
        bad();
      }
    }
  }
  return s;
}

std::unique_ptr<SerialDevice> open_device(const std::string& device, const LineSettings& line,
                                          const Files& files, const Clock& clock) {
  if (device.empty()) throw BasicError(err::kDeviceFault, "no device for the port");
  if (device.starts_with("tcp:")) return open_tcp(device.substr(4));
  if (device.starts_with("sim:")) return open_sim(device.substr(4), files, clock);
  return open_tty(device.find('/') == std::string::npos ? "/dev/" + device : device, line);
}

std::unique_ptr<SerialDevice> memory_device(std::shared_ptr<MemoryLine> line) {
  return std::make_unique<MemoryDevice>(std::move(line));
}

}  // namespace zorv::platform
