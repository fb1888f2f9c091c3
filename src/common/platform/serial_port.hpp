// A serial port as the station uses one: opened by its BASIC open text, a bounded receive
// buffer that fills while the program waits anywhere (the port is a wait source of the
// platform), and the modem lines.
//
// Errors (BasicError): 25 when the port cannot be opened; 69 once after characters were lost
// because the buffer was full (those that fit are kept); 57 when the device has gone away:
// the next use tries to open it again (at most once a second, sleeping in between), so a
// retried statement goes on as soon as the device is back; 24 when a write does not get
// through.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/platform/platform.hpp"
#include "common/platform/port_map.hpp"
#include "common/platform/serial_device.hpp"

namespace zorv::platform {

class SerialPort : public WaitSource {
 public:
  // Opens a port by its open text, e.g. "COM1:4800,N,8,1,CS0,DS0,CD0", on the device the map
  // gives it. The port keeps the map's station files; both must outlive it.
  SerialPort(Platform& p, const PortMap& ports, std::string_view open_text);
  // A port on a device made elsewhere (tests: memory_device()); it is not opened again.
  SerialPort(Platform& p, std::unique_ptr<SerialDevice> device,
             std::size_t buffer = kReceiveBuffer);
  ~SerialPort() override;
  SerialPort(const SerialPort&) = delete;
  SerialPort& operator=(const SerialPort&) = delete;

  // LOC: the number of characters waiting.
  std::size_t loc();
  // INPUT$(n): waits (sleeping) until n characters have arrived and takes them; 5 when n is
  // larger than the buffer.
  std::string read(std::size_t n);
  // INPUT$(LOC): every character waiting, maybe none.
  std::string read_waiting();
  // LINE INPUT: waits for a line end (CR, LF or CR LF) and returns the text before it; a
  // full buffer without one is returned as it is.
  std::string read_line();
  // Drops the characters waiting up to and including the first line end (all of them when
  // none has come), without waiting: a device that floods the port loses a line.
  void drop_line();
  void write(std::string_view text);

  // The modem control register: kDtr and kRts.
  int modem_control();
  void set_modem_control(int bits);
  bool dsr();

  const std::string& device() const { return device_; }

  void prepare_wait(WaitSet& w) override;
  void after_wait() override;

 private:
  void take();                 // moves what has arrived into the buffer
  void ready();                // raises 57 for a lost device it cannot get back
  void take_checked();         // ready(), take(), and 69 after a loss of characters
  void lose(std::string why);  // the device has gone; the next use raises 57
  [[noreturn]] void lost_now(const DeviceLost& e);  // the device has gone: 57 now

  Platform& p_;
  std::string device_;
  std::function<std::unique_ptr<SerialDevice>()> reopen_;  // empty: not opened again
  std::unique_ptr<SerialDevice> dev_;
  std::size_t capacity_;
  std::string buf_;
  bool overflow_ = false;
  bool after_cr_ = false;  // the last line read ended in CR: a LF next belongs to it
  std::string lost_;       // why the device went away; empty while it works
  bool lost_told_ = false;
  double next_try_ = 0;
  int bits_ = kDtr | kRts;
};

}  // namespace zorv::platform
