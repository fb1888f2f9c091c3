/*
 * Lays the names that match a pattern out as rows of padded cells and prints them.
 */
#include "station/files/directory_list.hpp"

#include <string>
#include <vector>

#include "common/text/basic.hpp"
#include "station/core/zorv.hpp"

namespace zorv {

namespace {
constexpr std::size_t kZone = 16;
}

void list_directory(Zorv& z, std::string_view pattern) {
  z.errors.file_name = pattern;
  std::vector<std::string> names;
  guarded(z, [&] { names = z.files.list(pattern); });
  platform::Screen& s = z.platform.screen;
  std::string row;
  for (const std::string& name : names) {
    // The added zone keeps at least one blank after a name: 12 characters take 16 columns, but 16
    // take 32.
    std::string cell = text::pad(name, (name.size() / kZone + 1) * kZone);
    if (!row.empty() && row.size() + cell.size() > 80) {
      s.print_line(row);
      row.clear();
    }
    row += cell;
  }
  if (!row.empty()) s.print_line(text::rtrim(row));
}

}  // namespace zorv
