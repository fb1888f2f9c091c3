// A station for the data-file tests: the tables' test station with the sub-directories the
// files go into, and a picture of everything a backup holds.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/platform/serial_device.hpp"
#include "common/platform/serial_port.hpp"
#include "common/text/basic.hpp"
#include "station/core/zorv.hpp"
#include "tables/recording_handoffs.hpp"

namespace zorv::testing {

struct FilesStation : Station {
  FilesStation() {
    for (const char* d : {"BAKS", "SYSTEM", "NET"}) std::filesystem::create_directory(dir / d);
  }

  // Fills every table a backup holds: the view, three status entries with their hours, three
  // stations (an own object being sent among them), traffic, the buffer ring written up to row
  // 5, and two outgoing and two incoming messages.
  void fill() {
    Settings& s = z.settings;
    s.ViewLat = 38.95f, s.ViewLon = 76.5f, s.ViewRange = 64;
    StationTables& tb = z.tables;
    const char* calls[] = {"W3ABC-9", "K3XYZ", "OBJ1"};
    tb.StatusCount = tb.PositCount = 3;
    tb.HourSlots = 3;
    for (int slot = 1; slot <= 3; ++slot)
      tb.HourCounts[slot][0] = static_cast<std::int16_t>(12 + slot);
    for (int i = 1; i <= 3; ++i) {
      tb.Statuses[i] =
          record(calls[i - 1], "1211" + std::to_string(10 + i), ">Status " + std::to_string(i));
      for (int slot = 1; slot <= 3; ++slot) {
        tb.HourCounts[slot][i] = static_cast<std::int16_t>(10 * i + slot);
      }
    }
    tb.Stations[1] = report("W3ABC-9", "3857.00N", "07629.00W", "Mobile");
    tb.Stations[2] = report("K3XYZ", "3901.50N", "07701.25W", "Home");
    tb.Stations[3] = report("OBJ1", "3855.00N", "07630.00W", "Own object", '+');
    tb.TrafficCount = 2;
    tb.Traffic[1] = "W3ABC-9   121111 >Status 1";
    tb.Traffic[2] = "K3XYZ     121112 :N0CALL   :Hello{1";
    for (int row = 1; row <= 23; ++row) tb.MessagePairs[row] = "ROW " + std::to_string(row);
    tb.MessagePairRow = 5;
    MessageQueues& m = z.messages;
    m.OutgoingCount = 2;
    m.Outgoing[1] = "To K3XYZ    :See you at the meeting{1";
    m.Outgoing[2] = "To W3ABC-9  *ACK* Roger{2";
    m.IncomingCount = 2;
    m.Incoming[1] = "K3XYZ    :Hello{1";
    m.Incoming[2] = "W3ABC-9  :Where are you?{3";
  }

  // The buffer rows oldest first, as the ring holds them.
  std::vector<std::string> buffer_ring() const {
    std::vector<std::string> rows;
    const StationTables& tb = z.tables;
    for (int k = 1; k <= 23; ++k)
      rows.push_back(tb.MessagePairs[(tb.MessagePairRow + k - 1) % 23 + 1].trimmed());
    return rows;
  }

  // A TNC on a line in memory: what the station writes to it.
  std::shared_ptr<platform::MemoryLine> memory_tnc() {
    z.settings.TncPresent = kOn;
    z.settings.TncBaud = "9600";
    auto line = std::make_shared<platform::MemoryLine>();
    z.tnc.port = std::make_unique<platform::SerialPort>(*platform, platform::memory_device(line));
    return line;
  }

  // A key-script step that writes the screen's text rows out while the station waits for the
  // next key (so that a question can be read before it is answered), and what it wrote.
  std::string screen_dump() const {
    return "{text " + (dir / "SYSTEM" / "screen.txt").string() + "}";
  }
  std::string dumped() { return file("SYSTEM/screen.txt"); }

  // The lines of a file of the station directory without their CR LF ends.
  std::vector<std::string> lines(const std::string& name) {
    std::vector<std::string> out;
    std::string bytes = file(name);
    for (std::size_t i = 0; i < bytes.size();) {
      std::size_t end = bytes.find("\r\n", i);
      if (end == std::string::npos) end = bytes.size();
      out.push_back(bytes.substr(i, end - i));
      i = end + 2;
    }
    return out;
  }
};

}  // namespace zorv::testing
