// The devices behind open_device(), one opener each. Each throws BasicError 25 with the
// reason when the device cannot be opened.
#pragma once

#include <memory>
#include <string>

#include "common/platform/serial_device.hpp"

namespace zorv::platform {

std::unique_ptr<SerialDevice> open_tty(const std::string& path, const LineSettings& line);
std::unique_ptr<SerialDevice> open_tcp(const std::string& host_port);
std::unique_ptr<SerialDevice> open_sim(const std::string& form, const Files& files,
                                       const Clock& clock);

}  // namespace zorv::platform
