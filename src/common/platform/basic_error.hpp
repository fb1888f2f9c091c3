// The numbered errors that failing platform operations raise, as the station's error handler
// knows them. `detail` says what failed in words for logs and start-up messages; the handler
// goes by the number alone.
#pragma once

#include <exception>
#include <string>

namespace zorv::platform {

namespace err {
constexpr int kIllegalFunctionCall = 5;
constexpr int kDeviceTimeout = 24;
constexpr int kDeviceFault = 25;
constexpr int kBadFileNumber = 52;
constexpr int kFileNotFound = 53;
constexpr int kBadFileMode = 54;
constexpr int kDeviceIo = 57;
constexpr int kFileExists = 58;
constexpr int kDiskFull = 61;
constexpr int kInputPastEnd = 62;
constexpr int kBadFileName = 64;
constexpr int kTooManyFiles = 67;
constexpr int kCommOverflow = 69;
constexpr int kPermissionDenied = 70;
constexpr int kPathFileAccess = 75;
constexpr int kPathNotFound = 76;
}  // namespace err

struct BasicError : std::exception {
  BasicError(int n, std::string what = {})
      : number(n), detail(what.empty() ? "error " + std::to_string(n) : std::move(what)) {}
  const char* what() const noexcept override { return detail.c_str(); }

  int number;
  std::string detail;
};

}  // namespace zorv::platform
