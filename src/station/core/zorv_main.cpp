// ZORV's entry point. Until the station itself is assembled this shows the screen test
// picture and ends on any key.
#include <iostream>
#include <stdexcept>

#include "common/platform/platform.hpp"
#include "common/text/basic.hpp"

using namespace zorv::platform;

namespace {

void test_picture(Screen& s) {
  s.set_mode(ScreenMode::Ega350);
  s.palette(6, 6);
  for (int c = 0; c < 16; ++c) s.line(40 * c, 300, 40 * c + 39, 335, c, LineShape::FilledBox);
  for (int i = 0; i < 16; ++i) s.line(20, 60 + 14 * i, 300, 60 + 14 * i + 3 * i, i ? i : 15);
  s.line(330, 60, 620, 280, 15, LineShape::Box);
  s.line(330, 170, 620, 170, 8, LineShape::Line, 255);
  s.circle(475, 170, 100, 11);
  s.circle(475, 170, 40, 14, Screen::kFull, Screen::kFull, 1.0);
  s.set_pen(475, 170);
  s.draw("c12bu20f20g20h20e20");
  s.paint(475, 170, 4, 12);
  s.color(14);
  s.locate(2, 3);
  s.print("ZORV screen test: 640x350, 16 colours, 80x25 text. Press any key to end.");
  s.color(15);
  s.locate(3, 3);
  for (int c = 176; c < 224; ++c) s.print(std::string(1, static_cast<char>(c)));
}

}  // namespace

int main(int argc, char** argv) {
  PlatformOptions options;
  try {
    for (int i = 1; i < argc;) {
      int used = take_platform_option(argc, argv, i, options);
      if (used == 0) throw std::invalid_argument(std::string("unknown option ") + argv[i]);
      i += used;
    }
    Platform p(options);
    test_picture(p.screen);
    try {
      while (p.keyboard.inkey().empty() && !p.display().close_requested()) p.wait(3600);
    } catch (const RunTimeOver&) {
      p.finish();
      return 3;
    }
    p.finish();
  } catch (const std::exception& e) {
    std::cerr << "zorv: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
