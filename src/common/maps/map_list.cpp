/*
 * Reads a map list in one pass over the stream: four header lines, a description that is skipped,
 * then the entries. MapListRules decides which entries and comments are kept, how long names may
 * be, and how the default range is rounded. Results go into the caller's tables; MapListStore is
 * passed by value, but its counts are references, so the caller sees them change. A bad entry line
 * is counted and passed over without ending the read.
 */
#include "common/maps/map_list.hpp"

#include <fstream>

#include "common/maps/text_lines.hpp"
#include "common/maps/view_range.hpp"
#include "common/text/basic.hpp"

namespace zorv::maps {

namespace {

constexpr std::string_view kBegin = "* BEGIN *";
constexpr std::string_view kSsidMark = "!ZORV1<";
// The 7 characters of the mark plus 15 symbols.
constexpr std::size_t kSsidLineLength = 22;

}  // namespace

MapListRules MapListRules::zorv() {
  MapListRules r;
  r.name_length = 12;
  r.power_of_two_range = true;
  return r;
}

MapListRules MapListRules::kartos() {
  MapListRules r;
  r.keep_inactive = true;
  r.keep_comments = true;
  return r;
}

MapListReadResult read_map_list(std::istream& in, const MapListRules& rules, MapListHeader& header,
                                MapListStore store) {
  MapListReadResult r;
  TextLines lines(in);
  std::string line;
  header = MapListHeader{};
  // Starts the tables afresh; old entries stay in the array beyond the count, so readers must go
  // by count.
  store.count = store.active_count = 0;

  float* numbers[3] = {&header.default_lat, &header.default_lon, &header.default_range};
  for (int k = 0; k < 4 && lines.next(line); ++k) {
    if (lines.cut()) ++r.malformed_lines;
    // Only the first three lines carry a number; the fourth is used for its text alone. Lines
    // absent from a short file leave zeros and empty texts.
    if (k < 3) *numbers[k] = static_cast<float>(text::val(before_comma(line)));
    header.text[k] = std::string(after_comma(line));
  }
  header.default_flag = text::instr(header.text[0], "DEFAULT", 15) > 0;
  if (rules.power_of_two_range) header.default_range = power_of_two_range(header.default_range);
  std::string symbols = text::ltrim(header.text[3]);
  // The length must match exactly, trailing blanks included; otherwise ssid_symbols stays unset.
  if (symbols.size() == kSsidLineLength && symbols.starts_with(kSsidMark)) {
    header.ssid_symbols = symbols.substr(kSsidMark.size());
  }

  // The whole line has to equal the mark. A list without it is read to the end here and yields no
  // entries.
  while (lines.next(line) && line != kBegin) {
  }

  // Index 0 is unused, so a table of 171 elements holds 170 entries.
  const int cap = static_cast<int>(store.entry.size()) - 1;
  int left_out = 0;
  while (lines.next_filled(line)) {
    std::string_view rest = line;
    // These views point into line and are valid only until the next line is read; what is kept is
    // copied into the entry.
    std::string_view field[4];
    int commas = 0;
    for (int k = 0; k < 4; ++k) {
      // "A.MAP,38,77,8,town" fills four fields and leaves "town" as the comment. With no fourth
      // comma the loop breaks with commas at 3, which is still a valid entry.
      field[k] = before_comma(rest);
      if (rest.find(',') == std::string_view::npos) {
        rest = {};
        break;
      }
      ++commas;
      rest = after_comma(rest);
    }
    std::string name = text::trim(field[0]);
    if (lines.cut() || commas < 3 || name.empty()) {
      ++r.malformed_lines;
      continue;
    }
    bool active = name[0] != '*';
    // Comes before the capacity test, so dropped inactive entries do not count as left out.
    if (!active && !rules.keep_inactive) continue;
    if (store.count >= cap) {
      // Reading goes on when the table is full, so that the note can give the total, such as 170
      // of 175.
      ++left_out;
      continue;
    }
    MapListEntry& e = store.entry[++store.count];
    // The cut comes after the activity test, and a leading "*" uses up one of the characters kept.
    e.name = rules.name_length ? name.substr(0, rules.name_length) : name;
    e.lat = static_cast<float>(text::val(field[1]));
    e.lon = static_cast<float>(text::val(field[2]));
    e.range = static_cast<float>(text::val(field[3]));
    e.comment = rules.keep_comments ? std::string(rest) : std::string();
    if (active) ++store.active_count;
  }
  if (left_out > 0) {
    r.capacity_note = "Map list too long: kept " + std::to_string(store.count) + " of " +
                      std::to_string(store.count + left_out) + " entries";
  }
  return r;
}

std::optional<MapListReadResult> read_map_list_file(const std::filesystem::path& path,
                                                    const MapListRules& rules,
                                                    MapListHeader& header, MapListStore store) {
  std::ifstream in(path, std::ios::binary);
  // Returns before header and store are touched, so the previous list survives a failed open.
  if (!in.is_open()) return std::nullopt;
  return read_map_list(in, rules, header, store);
}

}  // namespace zorv::maps
