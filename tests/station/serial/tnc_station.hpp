// A station on the test platform set up with a TNC on COM1 at 9600 baud (no pause
// stretching) and the own call N0CALL, with fresh recording hand-offs. Its TNC port is either
// the TNC simulator on a pseudo-terminal or a line in memory.
#pragma once

#include <memory>
#include <string>

#include "common/platform/serial_device.hpp"
#include "common/platform/serial_port.hpp"
#include "pty_tnc.hpp"
#include "recording_handoffs.hpp"
#include "test_station.hpp"

namespace zorv::testing {

struct TncStation : TestStation {
  explicit TncStation(const std::string& time = "2026-01-12 12:00:00",
                      const std::string& sound_log = "")
      : TestStation(time, sound_log) {
    tnc_handoffs() = {};
    Settings& s = z.settings;
    s.TncPresent = kOn;
    s.TncPortName = "COM1:";
    s.TncBaud = "9600";
    s.AuxPortName = "NONE";
    z.tables.Stations[0] = "N0CALL    121200 @121200/3900.00N/07600.00W-comment";
    z.tables.Statuses[0] = "N0CALL    121200 >121200/Status text";
  }

  // COM1 on the simulator's pseudo-terminal, opened without initializing the TNC.
  void connect(PtyTnc& tnc) {
    z.tnc.ports = std::make_unique<platform::PortMap>(
        z.files, std::vector<std::string>{"COM1=" + tnc.device()});
    z.tnc.port = std::make_unique<platform::SerialPort>(*platform, *z.tnc.ports,
                                                        "COM1:9600,N,8,1,CS0,DS0,CD0");
  }
  // COM1 on a line in memory.
  std::shared_ptr<platform::MemoryLine> memory_port() {
    auto line = std::make_shared<platform::MemoryLine>();
    z.tnc.port = std::make_unique<platform::SerialPort>(*platform, platform::memory_device(line));
    return line;
  }

  double now() { return platform->clock().now(); }
  float timer() { return platform->clock().timer(); }
};

}  // namespace zorv::testing
