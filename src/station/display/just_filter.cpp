/*
 * Decides which stations the map shows under a "just" filter and writes the matching banner. A
 * filter is either a named group or a two-character symbol, table then code; passes_filter sends
 * the groups to the symbol sets here and compares anything else directly.
 */
#include "station/display/just_filter.hpp"

#include "station/core/zorv.hpp"
#include "station/display/symbol_glyphs.hpp"
#include "station/tables/screen_frame.hpp"

namespace zorv::display {

namespace {

constexpr std::string_view kPrimaryMobiles = "'<=>/COPRSUXY[^abefgjkpsuv";
constexpr std::string_view kAlternateMobiles = "0>AS^nsuv";
constexpr std::string_view kWeatherCodes = "$(*:<@BDEFGHIJTW_begptw{\"";

bool among(std::string_view set, char c) {
  return c != '\0' && set.find(c) != std::string_view::npos;
}

// Where the symbol of a single-symbol filter stands in its banner.
constexpr int kBannerSymbolX = 276, kBannerSymbolY = 8;

}  // namespace

bool digipeater_symbol(char table, char code) {
  // Outside the primary table "_" and "W" count as digipeaters too, although weather_symbol also
  // accepts them.
  return code == '#' || code == '&' || (table != '/' && (code == '_' || code == 'W'));
}

bool mobile_symbol(char table, char code) {
  return among(table == '/' ? kPrimaryMobiles : kAlternateMobiles, code);
}

bool weather_symbol(char code) {
  return among(kWeatherCodes, code);
}

bool passes_filter(std::string_view symbol, std::string_view filter, int colour) {
  // A short symbol is padded with blanks, which none of the sets contains.
  const char table = symbol.size() > 0 ? symbol[0] : ' ';
  const char code = symbol.size() > 1 ? symbol[1] : ' ';
  if (filter == "DoD") return digipeater_symbol(table, code);
  if (filter == "DoW") return weather_symbol(code);
  if (filter == "DoM") return mobile_symbol(table, code);
  if (filter == "DoN") return weather_symbol(code) || mobile_symbol(table, code);
  // The test rests on the colour alone: 8 marks a station that is not among the latest.
  if (filter == "DoL") return colour != 8;
  // "DoT" and "spcl" let every symbol pass at this point.
  return filter == "DoT" || filter == "spcl" || filter == symbol;
}

void show_just_banner(Zorv& z) {
  const std::string& f = z.plot.just.JustFilter;
  const char* text = f == "DoL"    ? "ONLY LATEST  (within 2 hrs)"
                     : f == "DoM"  ? "ONLY Mobiles"
                     : f == "DoW"  ? "ONLY WEATHER Symbols"
                     : f == "spcl" ? "ONLY SPECIAL SYMBOLS"
                                   : "Displaying Just     Symbols";
  top_mode_message(z, text, 14);
  // Only a single-symbol filter has two characters; its symbol is drawn into the gap left in the
  // banner text.
  if (f.size() == 2) {
    draw_symbol(z.platform.screen, f, 0, kBannerSymbolX, kBannerSymbolY, 15);
  }
}

}  // namespace zorv::display
