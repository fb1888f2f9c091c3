// A received line on its way through the decoders, with what the header parser found in it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/text/record.hpp"
#include "station/decode/columns.hpp"

namespace zorv {

// Header verdicts.
constexpr int kRejected = 0, kAccepted = 1, kMicE = 99;

struct Header {
  int source_length = -1;  // position of the first ">" searched from column 4, minus 1
  int source_end = -1;     // the destination starts after the ">" at source_end + 1
  int colon = 0;           // the header colon: the first ":" at or after column 7
  std::string source;      // 9 characters, blank filled
  std::string destination;
  std::string prefix;  // the first two characters of the destination
  int verdict = kRejected;
};

struct Packet {
  Packet(std::string& l, Header header) : line(l), h(std::move(header)) {}
  std::string& line;
  Header h;
  std::string path;     // destination and path: from after the ">" up to the header colon
  bool object = false;  // rewritten from an object report: the source is the object's name
  // What decoding gave: the record of a stored report (for the station CurStation names) and
  // the status text a new station's position report leaves for the status step.
  std::optional<text::Rec80> record;
  std::string status_text;
  // Information-field columns count from 1 at the first character after the header colon.
  char info(int n) const { return columns::at(line, h.colon + n); }
  std::string info_text(int n, int len) const { return columns::mid(line, h.colon + n, len); }
  std::string info_from(int n) const { return columns::from(line, h.colon + n); }
  int info_length() const { return columns::length(line) - h.colon; }
};

}  // namespace zorv
