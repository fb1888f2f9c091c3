// A station on the headless test platform (manual clock) in a fresh station directory of its
// own, with keys typed from a script.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "common/platform/files.hpp"
#include "common/platform/platform.hpp"
#include "common/text/basic.hpp"
#include "station/core/zorv.hpp"

namespace zorv::testing {

inline std::filesystem::path make_temp_dir() {
  std::string t = (std::filesystem::temp_directory_path() / "zorv_test_XXXXXX").string();
  if (!mkdtemp(t.data())) throw std::runtime_error("cannot make a temporary directory");
  return t;
}

struct TestStation {
  explicit TestStation(const std::string& time = "2026-01-12 12:00:00",
                       const std::string& sound_log = "")
      : dir(make_temp_dir()),
        platform(platform::Platform::for_tests(time, sound_log)),
        z(*platform, platform::Files(dir)) {
    platform->screen.set_mode(platform::ScreenMode::Ega350);
  }
  ~TestStation() { std::filesystem::remove_all(dir); }
  TestStation(const TestStation&) = delete;
  TestStation& operator=(const TestStation&) = delete;

  // Keys in the notation of --keys scripts, typed as the station asks for them.
  void type(const std::string& script) { platform->set_script(platform::parse_key_script(script)); }
  platform::Screen& screen() { return platform->screen; }
  std::string row(int r) { return platform->screen.text_row(r); }
  int bottom() { return platform->screen.text_rows(); }

  // A file of the station directory, byte for byte ("" when missing).
  std::string file(const std::string& name) {
    std::ifstream f(dir / name, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }
  void write_file(const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  // The shipped map lists and maps, as a new station directory gets them.
  void seed_maps() {
    for (const char* sub : {"MAPLISTS", "MAPS"}) {
      std::filesystem::copy(std::filesystem::path(ZORV_SHARE_DIR) / sub, dir / sub,
                            std::filesystem::copy_options::recursive);
    }
  }

  std::filesystem::path dir;
  std::unique_ptr<platform::Platform> platform;
  Zorv z;
};

}  // namespace zorv::testing
