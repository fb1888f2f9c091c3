/*
 * Reads and writes vector maps as text: seven header lines, a format line, point records, an end
 * record and labels. MapReader empties the caller's tables, lets the format line choose one of
 * three record readers, and goes on to the labels only if the end record was met. The three
 * readers store through add_record, which enforces the table limits, and finish closes the tables
 * and words the note on what was left out. write_map produces the same layout from a read-only
 * view, turning to ASCII when a point does not fit the compressed form, and write_map_file puts
 * the result in place by a rename.
 */
#include "common/maps/map_file.hpp"

#include <cerrno>
#include <fstream>

#include "common/maps/text_lines.hpp"
#include "common/text/basic.hpp"

namespace zorv::maps {

namespace {

using text::number_text;
using text::print_form;
using text::val;

// The leading blank makes this four characters long. Without it the line would have three and be
// read as a compressed point.
constexpr std::string_view kSeparatorCompressed = " 0,0";
constexpr std::string_view kEndRecord = " 0,-1";
constexpr std::string_view kLabelsFollow = "Labels follow";
constexpr std::string_view kCrLf = "\r\n";
// The texts that the editor writes after the numbers of header lines 3 to 7.
constexpr std::array<std::string_view, 7> kHeaderLabels = {
    "",        "", "Pixels per degree", "LAT of CENTER", "LON of CENTER", "Map range from center",
    "Reserved"};

// Good for one map: the result, the flags and the seen counts start from their defaults and read()
// does not reset them. It keeps references to the rules and the header, which must outlive it.
class MapReader {
 public:
  MapReader(std::istream& in, const MapReadRules& rules, MapHeader& header, MapStore store)
      : lines_(in), rules_(rules), header_(header), s_(store) {
    // Index 0 is unused, so a table of 3001 entries holds 3000 records.
    record_cap_ = static_cast<int>(s_.point.size()) - 1;
    label_cap_ = static_cast<int>(s_.label.size()) - 1;
    keep_names_ = !s_.name.empty();
    name_cap_ = keep_names_ ? static_cast<int>(s_.name.size()) - 1 : 0;
  }

  MapReadResult read() {
    header_ = MapHeader{};
    s_.point_count = s_.label_count = s_.name_count = 0;
    read_header();
    switch (r_.format) {
      case PointFormat::Ascii:
        read_ascii();
        break;
      case PointFormat::Compressed:
        read_compressed();
        break;
      case PointFormat::LineFormat:
        read_line_format();
        break;
    }
    // The record readers stop early only at the end record. Without one the input is used up and
    // there is nothing left to read labels from.
    if (r_.end_seen) read_labels();
    finish();
    return r_;
  }

 private:
  void read_header() {
    float* values[7] = {&header_.origin_lat, &header_.origin_lon, &header_.ppd,
                        &header_.center_lat, &header_.center_lon, &header_.map_range,
                        &header_.reserved};
    // A file that ends early leaves the remaining numbers at the zeros set by read().
    for (int k = 0; k < 7 && lines_.next(line_); ++k) {
      note_cut();
      *values[k] = static_cast<float>(val(before_comma(line_)));
      header_.label[k] = std::string(after_comma(line_));
    }
    if (lines_.next(line_)) {
      note_cut();
      header_.format_line = line_;
    }
    // The whole line must match. Any other text, such as the remark new_map_header puts there,
    // means ASCII, and so does LineFormat when the rules do not allow it.
    if (header_.format_line == "Compressed") {
      r_.format = PointFormat::Compressed;
    } else if (rules_.line_format && header_.format_line == "LineFormat") {
      r_.format = PointFormat::LineFormat;
    } else {
      r_.format = PointFormat::Ascii;
    }
  }

  // Counts a cut line as malformed but leaves it in use, unlike read_ascii and read_labels, which
  // skip such lines.
  void note_cut() {
    if (lines_.cut()) ++r_.malformed_lines;
  }

  // Scales before rounding, with halves going to even: 101 at a factor of 0.5 is 50.5 and gives
  // 50. The flag is set but not cleared, so one flag can cover several numbers.
  std::int16_t scaled_y(double y, bool& bad) {
    return to_dot(static_cast<float>(y) * rules_.vertical_factor, bad);
  }

  void read_ascii() {
    while (lines_.next_filled(line_)) {
      std::string_view xs = before_comma(line_);
      // A line of plain text must not pass as X = 0, which would start a feature and take the next
      // line as its colour.
      if (lines_.cut() || !has_digit(xs)) {
        ++r_.malformed_lines;
        continue;
      }
      bool bad = false;
      std::int16_t x = to_dot(val(xs), bad);
      std::int16_t y = scaled_y(val(after_comma(line_)), bad);
      // A number out of range is counted, yet the record is kept at the nearest limit: 40000 is
      // stored as 32767.
      if (bad) ++r_.malformed_lines;
      if (record(x, y)) return;
    }
  }

  void read_compressed() {
    while (lines_.next_filled(line_)) {
      if (line_ == kSeparatorCompressed) {
        if (record(0, 0)) return;
      } else if (line_ == kEndRecord) {
        if (record(0, -1)) return;
      } else if (line_.size() == 3) {
        MapPoint p = decompress_point(line_);
        bool bad = false;
        std::int16_t y = scaled_y(p.y, bad);
        if (record(p.x, y)) return;
      } else {
        ++r_.malformed_lines;
      }
    }
  }

  // One line per feature: the colour, a comma and three characters per point; colour -1 ends.
  void read_line_format() {
    while (lines_.next_filled(line_)) {
      note_cut();
      std::string_view cs = before_comma(line_);
      if (!has_digit(cs)) {
        ++r_.malformed_lines;
        continue;
      }
      bool bad = false;
      std::int16_t colour = to_dot(val(cs), bad);
      if (colour == -1) {
        add_record(0, -1, true);
        r_.end_seen = true;
        return;
      }
      add_record(0, colour, false);
      std::string_view rest = after_comma(line_);
      std::size_t k = 0;
      // "4,abcdef" gives a header of colour 4 and two points. One or two characters left over are
      // not stored and mark the line as malformed.
      for (; k + 3 <= rest.size(); k += 3) {
        MapPoint p = decompress_point(rest.substr(k, 3));
        add_record(p.x, scaled_y(p.y, bad), false);
      }
      if (bad || k != rest.size()) ++r_.malformed_lines;
    }
  }

  // Stores one ASCII or compressed record; after X = 0 the next line gives the record's Y
  // (the feature's colour) and the feature's name. True once the end record has been read.
  bool record(std::int16_t x, std::int16_t y) {
    // Settled before the next line is read, because that line's number replaces Y.
    bool end = x == 0 && y == -1;
    int i = add_record(x, y, end);
    if (x != 0) return false;
    if (end) r_.end_seen = true;
    // The line is consumed even when the header was not stored; otherwise its colour and name
    // would be read as a point.
    if (lines_.next_filled(line_)) {
      note_cut();
      bool bad = false;
      std::int16_t colour = to_dot(val(before_comma(line_)), bad);
      // This applies to the end record too: its -1 gives way to the number on the following line,
      // 0 in files from write_map.
      if (i) s_.point[i].y = colour;
      std::string_view name = after_comma(line_);
      if (end) {
        end_line_read_ = true;
        if (keep_names_) s_.name[++s_.name_count] = std::string(name);
      } else if (i && keep_names_) {
        // Fills the name slot that add_record has just opened for this header.
        s_.name[s_.name_count] = std::string(name);
      }
    }
    return end;
  }

  // The index the record was stored at, 0 when it was not kept. Records other than the end
  // record leave the last slot free for it; a feature header takes a name slot too, leaving
  // the last one for "Labels follow".
  int add_record(std::int16_t x, std::int16_t y, bool end) {
    // Refused records are counted as well, so that finish can tell how many the file held.
    ++records_seen_;
    if (end) return s_.point_count < record_cap_ ? put(x, y) : 0;
    if (!storing_) return 0;
    bool header = x == 0;
    if (s_.point_count >= record_cap_ - 1) {
      // Storing stops for good at the first refusal. If later records were let in after a refused
      // header, its points would join the feature before it.
      storing_ = false;
      return 0;
    }
    if (header && keep_names_) {
      // With 1900 name slots the headers may take 1899.
      if (s_.name_count >= name_cap_ - 1) {
        storing_ = false;
        names_full_ = true;
        return 0;
      }
      s_.name[++s_.name_count].clear();
    }
    return put(x, y);
  }

  int put(std::int16_t x, std::int16_t y) {
    s_.point[++s_.point_count] = MapPoint{x, y};
    return s_.point_count;
  }

  void read_labels() {
    while (lines_.next_filled(line_)) {
      std::string_view rest = line_;
      std::string_view field[4];
      int commas = 0;
      // Splits at the first three commas: "Town,39.5,77.2,64" gives name, latitude, longitude and
      // range. With fewer commas the loop breaks off and the line is counted as malformed.
      for (int k = 0; k < 3; ++k) {
        field[k] = before_comma(rest);
        if (rest.find(',') == std::string_view::npos) break;
        ++commas;
        rest = after_comma(rest);
      }
      field[3] = rest;
      if (lines_.cut() || commas < 3) {
        ++r_.malformed_lines;
        continue;
      }
      float lat = static_cast<float>(val(field[1]));
      float lon = static_cast<float>(val(field[2]));
      // Skipped before the count, so labels dropped here do not appear in the note as lost for
      // lack of room.
      if (rules_.drop_unplaced_labels && (lat == 0 || lon == 0)) continue;
      ++labels_seen_;
      if (s_.label_count >= label_cap_) continue;
      MapLabel& l = s_.label[++s_.label_count];
      // A length of 0 in the rules means the name is kept whole.
      l.name = rules_.label_name_length ? std::string(field[0].substr(0, rules_.label_name_length))
                                        : std::string(field[0]);
      l.lat = lat;
      l.lon = lon;
      l.range = static_cast<float>(val(field[3]));
    }
  }

  void finish() {
    // Closes the table when the input ran out first. add_record counts this record as seen too, so
    // a map that just fits gives no note; end_seen stays false for the caller.
    if (!r_.end_seen) add_record(0, 0, true);
    // Needed after LineFormat, whose end line carries no name, and after input that stopped at or
    // before the end record.
    if (keep_names_ && !end_line_read_ && s_.name_count < name_cap_) {
      s_.name[++s_.name_count] = std::string(kLabelsFollow);
    }
    std::string note;
    // Adds to the note only where something was lost: "Map too big for memory: kept 18000 of 20000
    // records, 398 of 400 labels".
    auto part = [&](int kept, long seen, std::string_view what) {
      if (seen <= kept) return;
      note += note.empty() ? "Map too big for memory: kept " : ", ";
      note += std::to_string(kept) + " of " + std::to_string(seen) + " " + std::string(what);
    };
    part(s_.point_count, records_seen_, "records");
    part(s_.label_count, labels_seen_, "labels");
    if (names_full_) {
      note += note.empty() ? "Map too big for memory: " : ", ";
      note += "feature names full at " + std::to_string(s_.name_count);
    }
    r_.capacity_note = note;
  }

  TextLines lines_;
  const MapReadRules& rules_;
  MapHeader& header_;
  MapStore s_;
  MapReadResult r_;
  std::string line_;
  int record_cap_ = 0, label_cap_ = 0, name_cap_ = 0;
  bool keep_names_ = false;
  bool storing_ = true;
  bool names_full_ = false;
  bool end_line_read_ = false;
  long records_seen_ = 0, labels_seen_ = 0;
};

}  // namespace

MapReadRules MapReadRules::zorv(float vertical_factor) {
  MapReadRules r;
  r.vertical_factor = vertical_factor;
  r.label_name_length = kZorvLabelNameLength;
  r.line_format = true;
  return r;
}

MapReadRules MapReadRules::kartos() {
  MapReadRules r;
  r.drop_unplaced_labels = true;
  return r;
}

MapReadResult read_map(std::istream& in, const MapReadRules& rules, MapHeader& header,
                       MapStore store) {
  return MapReader(in, rules, header, store).read();
}

std::optional<MapReadResult> read_map_file(const std::filesystem::path& path,
                                           const MapReadRules& rules, MapHeader& header,
                                           MapStore store) {
  std::ifstream in(path, std::ios::binary);
  // Returns before the header or the tables are touched, so a file that cannot be opened leaves
  // the map held there as it was.
  if (!in.is_open()) return std::nullopt;
  return read_map(in, rules, header, store);
}

// Sets the tables and the three header numbers of the slot; its name and use count are left to the
// caller.
MapReadResult read_map_into_slot(std::istream& in, float vertical_factor, MapSlot& slot,
                                 MapHeader& header) {
  MapReadResult r = read_map(in, MapReadRules::zorv(vertical_factor), header, slot.map.store());
  slot.origin_lat = header.origin_lat;
  slot.origin_lon = header.origin_lon;
  slot.ppd = header.ppd;
  return r;
}

// Packs the quotients x / 16 and y / 8 into two characters and both remainders into the third.
// (100, 50) gives 6, 6 and 4 * 8 + 2 = 34, with 27 added to each: "!!=". The point must have
// passed fits_compressed.
std::string compress_point(MapPoint p) {
  int x = p.x, y = p.y;
  std::string s(3, ' ');
  s[0] = static_cast<char>(x / 16 + 27);
  s[1] = static_cast<char>(y / 8 + 27);
  s[2] = static_cast<char>((x % 16) * 8 + y % 8 + 27);
  return s;
}

// Undoes compress_point and needs three characters. The third code can reach 154, so it is read as
// unsigned.
MapPoint decompress_point(std::string_view s) {
  auto code = [&](int k) { return static_cast<unsigned char>(s[k]) - 27; };
  // Rounds down for negative codes too, which keeps the Y remainder within 0 to 7: -7 gives h = -1
  // and l = 1, where plain division would give 0 and -7.
  auto floor8 = [](int v) { return v >= 0 ? v / 8 : -((-v + 7) / 8); };
  int h = floor8(code(2)), l = code(2) - 8 * h;
  return MapPoint{static_cast<std::int16_t>(code(0) * 16 + h),
                  static_cast<std::int16_t>(code(1) * 8 + l)};
}

bool fits_compressed(const MapView& map) {
  int n = map.records();
  for (int i = 1; i <= n; ++i) {
    const MapPoint& p = map.point[i];
    // The last record is written as the end marker whatever it holds.
    if (i == n && p.x == 0) continue;
    if (p.x < 0 || p.x > kCompressedMaxX || p.y < 0 || p.y > kCompressedMaxY) return false;
  }
  return true;
}

// A count of characters, not of decimals: at 240 dots per degree six are kept, so 39.7916 is
// written as 39.791, cut and not rounded.
std::size_t label_precision(float ppd) {
  if (ppd > 3000) return 8;
  if (ppd > 300) return 7;
  if (ppd > 30) return 6;
  return 5;
}

// The scale must not be 0, as three fields divide by it. Origin 40, 78 at 240 gives centre 37.917,
// 74.85 and range 125.
MapHeader new_map_header(float origin_lat, float origin_lon, float ppd, std::string_view lat_label,
                         std::string_view lon_label) {
  MapHeader h;
  h.origin_lat = origin_lat;
  h.origin_lon = origin_lon;
  h.ppd = ppd;
  h.center_lat = origin_lat - 500 / ppd;
  h.center_lon = origin_lon - 756 / ppd;
  h.map_range = 30000 / ppd;
  h.reserved = 1;
  h.label[0] = lat_label;
  h.label[1] = lon_label;
  for (int k = 2; k < 7; ++k) h.label[k] = kHeaderLabels[k];
  h.format_line = "NEW Map made by KARTOS...";
  return h;
}

MapSaveResult write_map(std::ostream& out, const MapHeader& header, const MapView& map,
                        PointFormat wanted) {
  MapSaveResult r;
  int n = map.records(), labels = map.labels(), names = map.names();
  r.points = n;
  r.labels = labels;
  // Only flagged: a map over ZORV's limits is still written in full, and caution_lines words the
  // warning.
  r.points_over = n > kZorvMaxRecords;
  r.labels_over = labels > kZorvMaxLabels;
  bool compressed = wanted == PointFormat::Compressed;
  if (compressed && !fits_compressed(map)) {
    compressed = false;
    r.range_message = kOutOfRangeMessage;
  }
  r.written = compressed ? PointFormat::Compressed : PointFormat::Ascii;

  std::string s;
  s.reserve(static_cast<std::size_t>(n) * 8 + static_cast<std::size_t>(labels) * 40 + 512);
  auto line = [&](std::string_view a, std::string_view b = {}) {
    s += a;
    s += b;
    s += kCrLf;
  };
  const float values[7] = {header.origin_lat, header.origin_lon, header.ppd,     header.center_lat,
                           header.center_lon, header.map_range,  header.reserved};
  for (int k = 0; k < 7; ++k) {
    // The first two lines keep the header's own texts; the other five get the fixed ones, whatever
    // was read.
    line(print_form(values[k]) + ",", k < 2 ? std::string_view(header.label[k]) : kHeaderLabels[k]);
  }
  if (compressed) {
    line("Compressed");
  } else if (header.format_line == "Compressed" || header.format_line == "LineFormat") {
    // A format line left from an earlier read would make the reader take these ASCII records for
    // another format.
    line("ASCII");
  } else {
    line(header.format_line);
  }

  // Feature headers take the names in order; the last name is the one after the end record.
  int next_name = 1;
  // Runs at least once, so an empty map still gets its end record. If the last record is a point,
  // it is written and the end marker follows; with X = 0 only the marker is.
  for (int i = 1; i <= std::max(n, 1); ++i) {
    MapPoint p = i <= n ? map.point[i] : MapPoint{};
    if (p.x != 0) {
      if (compressed) {
        line(compress_point(p));
      } else {
        line(number_text(p.x) + "," + number_text(p.y));
      }
    }
    if (i >= n) {
      line(kEndRecord);
    } else if (p.x == 0) {
      line(compressed ? kSeparatorCompressed : std::string_view("0,0"));
      line(print_form(p.y) + ",",
           next_name < names ? std::string_view(map.name[next_name++]) : std::string_view());
    }
  }
  // Belongs to the end record: MapReader takes one line after it for the closing name before it
  // starts on the labels.
  line("0,", names >= 1 ? std::string_view(map.name[names]) : kLabelsFollow);

  std::size_t digits = label_precision(header.ppd);
  for (int k = 1; k <= labels; ++k) {
    const MapLabel& l = map.label[k];
    line(l.name + "," + text::left(number_text(l.lat), digits) + "," +
         text::left(number_text(l.lon), digits) + "," + number_text(l.range));
  }
  out.write(s.data(), static_cast<std::streamsize>(s.size()));
  return r;
}

MapSaveResult write_map_file(const std::filesystem::path& path, const MapHeader& header,
                             const MapView& map, PointFormat wanted) {
  // The text goes to a neighbouring file first and replaces the target by a rename, so a failed
  // write leaves the old map intact.
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  MapSaveResult r;
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out.is_open()) {
      // A stream need not set errno, and a code of 0 would read as success, so EACCES stands in.
      r.error = std::error_code(errno ? errno : EACCES, std::generic_category());
      return r;
    }
    r = write_map(out, header, map, wanted);
    // Closed before the check because buffered text may fail to reach the disk only at this point.
    out.close();
    if (!out) r.error = std::make_error_code(std::errc::io_error);
  }
  if (!r.error) std::filesystem::rename(tmp, path, r.error);
  if (r.error) {
    // A separate code, so the outcome of the clean-up does not overwrite the error being reported.
    std::error_code ignored;
    std::filesystem::remove(tmp, ignored);
  }
  return r;
}

// Gives up to two lines: 3500 points with 150 labels bring only the one about points.
std::vector<std::string> caution_lines(const MapSaveResult& r) {
  std::vector<std::string> out;
  if (r.points_over) {
    out.push_back("            The number of points," + print_form(static_cast<float>(r.points)) +
                  "is greater than" + print_form(kZorvMaxRecords));
  }
  if (r.labels_over) {
    out.push_back("            The number of LABELS," + print_form(static_cast<float>(r.labels)) +
                  "is greater than" + print_form(kZorvMaxLabels));
  }
  return out;
}

}  // namespace zorv::maps
