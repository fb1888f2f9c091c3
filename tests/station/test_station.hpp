// A station on the headless test platform (manual clock), with keys typed from a script.
#pragma once

#include <memory>
#include <string>

#include "common/platform/platform.hpp"
#include "common/text/basic.hpp"
#include "station/core/zorv.hpp"

namespace zorv::testing {

struct TestStation {
  explicit TestStation(const std::string& time = "2026-01-12 12:00:00")
      : platform(platform::Platform::for_tests(time)), z(*platform) {
    platform->screen.set_mode(platform::ScreenMode::Ega350);
  }
  // Keys in the notation of --keys scripts, typed as the station asks for them.
  void type(const std::string& script) {
    platform->set_script(platform::parse_key_script(script));
  }
  platform::Screen& screen() { return platform->screen; }
  std::string row(int r) { return platform->screen.text_row(r); }
  int bottom() { return platform->screen.text_rows(); }

  std::unique_ptr<platform::Platform> platform;
  Zorv z;
};

}  // namespace zorv::testing
