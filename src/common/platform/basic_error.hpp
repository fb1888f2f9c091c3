// A failing machine operation, raised with the number by which the station's error handler
// tells failures apart (53 file not found, 57 device I/O error, 69 receive buffer full, ...).
#pragma once

namespace zorv::platform {

struct BasicError {
  int number;
};

}  // namespace zorv::platform
