/*
 * Unpacks a PSF console font, checks its header and copies the bitmaps into a table of 256 glyphs
 * ordered by code page 437. Font::load works in three passes: the header gives the glyph count,
 * size and start; the table behind the bitmaps becomes a map from Unicode value to glyph index;
 * then each code page position looks up its glyph in that map. A position the font does not cover
 * is drawn by synthesize or borrows the question mark. cells14 and cells8 keep their loaded font
 * for the rest of the run.
 */
#include "common/platform/font.hpp"

#include <zlib.h>

#include <cstdlib>
#include <map>
#include <stdexcept>
#include <vector>

namespace zorv::platform {

namespace {

// Unicode code points of code page 437, with the graphic characters of codes 0-31 and 127.
constexpr std::uint16_t kCp437[256] = {
#include "common/platform/cp437.inc"
};

// gzread hands through a file that is not compressed unchanged, so plain PSF files work too. A
// file that cannot be opened gives an empty result, which load reports as missing.
std::vector<unsigned char> read_gzip(const std::string& path) {
  gzFile f = gzopen(path.c_str(), "rb");
  if (!f) return {};
  std::vector<unsigned char> data;
  unsigned char buf[8192];
  int n;
  while ((n = gzread(f, buf, sizeof buf)) > 0) data.insert(data.end(), buf, buf + n);
  gzclose(f);
  return data;
}

// Block elements that some console fonts lack, drawn from their definition.
bool synthesize(std::uint16_t u, int height, std::array<std::uint8_t, 16>& g) {
  for (int r = 0; r < height; ++r) {
    switch (u) {
      case 0x2580: g[r] = r < height / 2 ? 0xFF : 0; break;   // upper half
      case 0x2584: g[r] = r >= height / 2 ? 0xFF : 0; break;  // lower half
      case 0x258C: g[r] = 0xF0; break;                         // left half
      case 0x2590: g[r] = 0x0F; break;                         // right half
      // Three pixels in four are set; alternating 11101110 with 10111011 shifts the gaps from row
      // to row, so they do not line up as vertical stripes.
      case 0x2593: g[r] = r % 2 ? 0xEE : 0xBB; break;          // dark shade
      default: return false;
    }
  }
  return true;
}

}  // namespace

std::string font_directory() {
  const char* dir = std::getenv("ZORV_FONT_DIR");
  return dir && *dir ? dir : "/usr/share/consolefonts";
}

Font Font::load(const std::string& path, int height) {
  std::vector<unsigned char> d = read_gzip(path);
  auto fail = [&](const std::string& why) {
    return std::runtime_error("cannot read the screen font " + path + " (" + why +
                              "); install it with: apt-get install console-setup-linux");
  };
  if (d.empty()) throw fail("missing");
  std::size_t count, size, start;
  bool has_table;
  std::size_t pos = 0;
  if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
    count = (d[2] & 1) ? 512 : 256;
    has_table = (d[2] & 2) != 0;
    size = d[3];
    start = 4;
  } else if (d.size() >= 32 && d[0] == 0x72 && d[1] == 0xb5 && d[2] == 0x4a && d[3] == 0x86) {
    // Builds the little-endian header fields byte by byte, so the result does not depend on the
    // byte order of the host.
    auto u32 = [&](std::size_t at) {
      return std::size_t(d[at]) | std::size_t(d[at + 1]) << 8 | std::size_t(d[at + 2]) << 16 |
             std::size_t(d[at + 3]) << 24;
    };
    start = u32(8);
    has_table = (u32(12) & 1) != 0;
    count = u32(16);
    size = u32(20);
    if (u32(28) != 8) throw fail("not 8 pixels wide");
  } else {
    throw fail("not a PSF font");
  }
  // A row of 8 pixels is one byte, so the size of a glyph in bytes must equal its height. The
  // limit of 16 is the room each glyph has in glyphs_.
  if (size != static_cast<std::size_t>(height) || height > 16) throw fail("wrong glyph height");
  if (d.size() < start + count * size) throw fail("truncated");

  // Unicode value -> glyph index, from the table after the glyphs.
  std::map<std::uint32_t, std::size_t> index;
  pos = start + count * size;
  bool psf2 = start != 4;
  for (std::size_t g = 0; has_table && g < count && pos < d.size(); ++g) {
    // Values after a sequence marker belong to combined characters and do not stand for the glyph
    // alone, so they are skipped up to the end of this glyph's entry.
    bool in_sequence = false;
    while (pos < d.size()) {
      std::uint32_t u;
      if (!psf2) {
        if (pos + 1 >= d.size()) break;
        u = d[pos] | d[pos + 1] << 8;
        pos += 2;
        if (u == 0xFFFF) break;
        if (u == 0xFFFE) in_sequence = true;
      } else {
        unsigned char b = d[pos++];
        if (b == 0xFF) break;
        if (b == 0xFE) {
          in_sequence = true;
          continue;
        }
        u = b;
        // Decodes UTF-8: the bytes E2 96 80 give extra = 2 and u = 2, then 0x96, then 0x2580, the
        // upper half block.
        int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        if (extra) u = b & (0x3F >> extra);
        for (int k = 0; k < extra && pos < d.size(); ++k) u = u << 6 | (d[pos++] & 0x3F);
      }
      // emplace leaves an existing entry alone, so the first glyph that claims a value keeps it.
      if (!in_sequence) index.emplace(u, g);
    }
  }

  Font f;
  f.height_ = height;
  for (int c = 0; c < 256; ++c) {
    std::uint16_t u = kCp437[c];
    auto it = index.find(u);
    if (!has_table) it = index.end();
    std::size_t g;
    if (it != index.end()) {
      g = it->second;
    } else if (!has_table) {
      g = static_cast<std::size_t>(c);
    } else if (synthesize(u, height, f.glyphs_[c]) || u == 0) {
      continue;
    } else {
      auto q = index.find('?');
      if (q == index.end()) continue;
      g = q->second;
    }
    for (int r = 0; r < height; ++r) f.glyphs_[c][r] = d[start + g * size + r];
  }
  return f;
}

const Font& Font::cells14() {
  static const Font f = load(font_directory() + "/Lat15-VGA14.psf.gz", 14);
  return f;
}

const Font& Font::cells8() {
  static const Font f = load(font_directory() + "/Lat15-VGA8.psf.gz", 8);
  return f;
}

}  // namespace zorv::platform
