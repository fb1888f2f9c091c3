// The PC-style bitmap fonts that text over the graphics is drawn with: 8 pixels wide, 14 or 8
// pixels high, laid out by the PC code page 437 (box drawing and accented letters above 127).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zorv::platform {

class Font {
 public:
  // Reads a PSF console font (optionally gzip-compressed) and arranges its glyphs by code
  // page 437 through the font's Unicode table. Throws std::runtime_error with a message that
  // names the missing file and the package it comes from.
  static Font load(const std::string& path, int height);
  // The two fonts of the station: 8x14 cells and 8x8 cells.
  static const Font& cells14();
  static const Font& cells8();

  int height() const { return height_; }
  // Row r (0 = top) of the glyph for code page 437 code c; bit 7 is the leftmost pixel.
  std::uint8_t row(unsigned char c, int r) const { return glyphs_[c][r]; }

 private:
  int height_ = 0;
  std::array<std::array<std::uint8_t, 16>, 256> glyphs_{};
};

// The directory the console fonts are read from (overridable for tests and odd systems with
// ZORV_FONT_DIR).
std::string font_directory();

}  // namespace zorv::platform
