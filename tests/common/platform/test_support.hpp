// Small helpers the platform tests share.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "common/platform/basic_error.hpp"

namespace zorv::platform::testing {

// The number of the BasicError that f raises, 0 when it raises none.
inline int error_of(const std::function<void()>& f) {
  try {
    f();
  } catch (const BasicError& e) {
    return e.number;
  }
  return 0;
}

// A fresh directory under the test's temporary directory.
inline std::filesystem::path make_temp_dir(const std::string& prefix) {
  std::string templ = ::testing::TempDir() + prefix + "_XXXXXX";
  return std::filesystem::path(mkdtemp(templ.data()));
}

// A file's bytes ("" when it is missing).
inline std::string slurp(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

}  // namespace zorv::platform::testing
