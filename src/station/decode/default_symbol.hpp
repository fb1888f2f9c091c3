// The symbol a station is drawn with when its report gives none that applies: from its status
// text "{tc}" or "{c}", else from the SSID of its callsign.
#pragma once

#include <string>
#include <string_view>

namespace zorv {

// Table + code character for a station with this callsign and status text (record columns
// 18 on); `ssid_symbols` holds the codes for SSIDs 1 to 15. (The own station is drawn with its
// own record's columns 34 and 44 instead.)
std::string default_symbol(std::string_view call, std::string_view status_text,
                           std::string_view ssid_symbols);

}  // namespace zorv
