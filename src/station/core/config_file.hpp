// The configuration file "\CFIG785." + extension: 51 DOS text lines in a fixed order, the
// only persistent form of the settings. Lines 1, 2, 3, 8, 9 and 32-43 are plain text; the
// others are comma-separated items with texts in double quotes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "station/core/settings.hpp"
#include "station/tables/own_records.hpp"

namespace zorv {

struct Zorv;

inline constexpr int kConfigLines = 51;

struct ConfigFile {
  std::string name = "\\CFIG785.ZOR";
  SavedView saved_view;  // the view saved with the configuration (End key, leaving DX mode)
};

// The file name for a configuration extension (cut to three characters).
std::string config_file_name(std::string_view extension);

// The 51 lines of the configuration, without line ends.
std::vector<std::string> config_lines(const Settings& s, const OwnRecords& own);

// Reads the configuration file named in z.config; false when it could not be opened (the
// error handler has said so and the settings are the defaults). Reads that fail or find the
// file ended, and numbers that hold no digits, leave the setting as it was: a damaged file
// gives the values it holds and the defaults for the rest. `TextRows` never exceeds what the
// screen showed.
bool read_configuration(Zorv& z);
// SETUP "SAVE": asks for the extension and writes the file (nothing while an error is set).
void write_configuration(Zorv& z);

}  // namespace zorv
