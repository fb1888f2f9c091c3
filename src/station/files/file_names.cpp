/*
 * Turns a typed or built name into a full file path and compares name endings.
 */
#include "station/files/file_names.hpp"

#include "common/text/basic.hpp"

namespace zorv {

std::string complete_file_name(std::string_view name, std::string_view directory,
                               std::string_view extension) {
  std::string n(name);
  // Starting at the third character passes over a leading "..", so "..\MAY" still gets its
  // extension and becomes "..\MAY.BK".
  if (!n.empty() && text::instr(n, ".", 3) == 0) n += "." + std::string(extension);
  bool as_is = (n.size() >= 2 && n[1] == ':') || n.starts_with('\\') || n.starts_with('/') ||
               n.starts_with("..");
  return as_is ? n : std::string(directory) + "\\" + n;
}

bool name_ends_with(std::string_view name, std::string_view end) {
  return text::ucase(name).ends_with(text::ucase(end));
}

}  // namespace zorv
