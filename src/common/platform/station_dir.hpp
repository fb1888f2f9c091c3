// Where the station directory is and how it is made ready: --home DIR, else $ZORV_HOME, else
// ~/.local/share/zorv. A new or empty station directory is seeded with the shipped station
// files; the sub-directories the station writes into are made when missing.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/platform/files.hpp"

namespace zorv::platform {

inline constexpr std::array<std::string_view, 8> kStationSubdirs = {
    "BAKS", "HSTS", "LOGS", "POS", "MAPS", "MAPLISTS", "SYSTEM", "README"};

// The station directory named by the --home option (may be empty) and the environment.
std::filesystem::path station_dir_path(const std::string& home_option);

// The shipped station files: $ZORV_SHARE, else share/zorv beside the installed program
// (<prefix>/bin/../share/zorv), else the source tree's share/zorv; empty when none exists.
std::filesystem::path share_dir();

// Creates the directory if needed, copies the shipped files into it when it is empty and
// makes the missing sub-directories (a differently cased one counts). Throws
// std::runtime_error with a message for the operator when the directory cannot be made.
void prepare_station_dir(const std::filesystem::path& dir, const std::filesystem::path& share);

// All of the above: the ready station directory for the --home option.
Files open_station_dir(const std::string& home_option);

}  // namespace zorv::platform
