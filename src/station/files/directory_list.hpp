// The files of a directory listed on the screen, as the file questions show them first.
#pragma once

#include <string_view>

namespace zorv {

struct Zorv;

// The names matching a pattern such as "BAKS\*.*", from the text cursor on, in 16-column
// zones (five to a row). A missing directory is reported by the error handler.
void list_directory(Zorv& z, std::string_view pattern);

}  // namespace zorv
