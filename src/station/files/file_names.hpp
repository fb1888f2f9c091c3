// How the station completes the file names the operator types or it builds itself.
#pragma once

#include <string>
#include <string_view>

namespace zorv {

// The path rule: a non-empty name with no "." from its third character on gets "." + the
// extension; then a name with a drive ("C:"), one beginning with "\" or "..", or a Linux path
// beginning with "/" is used as it is, and any other name gets the directory + "\" in front
// (an empty name gives the bare directory).
std::string complete_file_name(std::string_view name, std::string_view directory,
                               std::string_view extension);

// The name ends in the text, compared without regard to case.
bool name_ends_with(std::string_view name, std::string_view end);

}  // namespace zorv
