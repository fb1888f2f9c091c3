/*
 * Saves the visible page of a screen as a palette PNG, one byte per pixel, so the page's rows go
 * to libpng without conversion.
 */
#include <png.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "common/platform/display.hpp"
#include "common/platform/screen.hpp"

namespace zorv::platform {

void write_png(const Screen& screen, const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write the picture " + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // A libpng error in any later call jumps back here with a nonzero value, so this block cleans up
  // after those as well. The jump runs no destructors: keep objects that need one out of the code
  // below.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    throw std::runtime_error("cannot write the picture " + path);
  }
  png_init_io(png, f);
  const int h = screen.height();
  png_set_IHDR(png, info, Screen::kWidth, h, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color pal[16];
  for (int a = 0; a < 16; ++a) {
    std::uint32_t c = screen.rgb(a);
    pal[a] = {static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8), static_cast<png_byte>(c)};
  }
  png_set_PLTE(png, info, pal, 16);
  png_write_info(png, info);
  const std::uint8_t* p = screen.pixels(screen.visible_page());
  for (int y = 0; y < h; ++y) {
    png_write_row(png, const_cast<png_bytep>(p + static_cast<std::size_t>(y) * Screen::kWidth));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Closing flushes the buffered data, so a full disk may show up only here.
  if (std::fclose(f) != 0) throw std::runtime_error("cannot write the picture " + path);
}

}  // namespace zorv::platform
