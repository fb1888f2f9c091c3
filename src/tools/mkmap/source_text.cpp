/*
 * Reads polylines and place lists from a stream one line at a time and returns the points with a
 * count of the lines passed over. Both readers send coordinates through number() and valid()
 * first, then turn the longitude's sign, so stored points are west positive. A bad line costs only
 * itself: inside a segment the points on either side of it are joined.
 */
#include "tools/mkmap/source_text.hpp"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace zorv::mkmap {

namespace {

std::string_view trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// A whole field as a finite number, or nothing.
std::optional<double> number(std::string_view s) {
  s = trim(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  double v = 0;
  // from_chars() takes no leading plus, stops at the first character it cannot use and reads "inf"
  // and "nan"; hence the stripped sign, the end check and isfinite(). "12abc" gives nothing.
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
    return std::nullopt;
  return v;
}

// Input running from 0 to 360 passes, but nothing is wrapped: 350 east is stored as -350.
bool valid(double lat, double lon) { return std::abs(lat) <= 90 && std::abs(lon) <= 360; }

}  // namespace

SegmentText read_segments(std::istream& in) {
  SegmentText out;
  std::vector<GeoPoint> segment;
  auto finish = [&] {
    if (segment.size() >= 2) out.segments.push_back(std::move(segment));
    segment.clear();
  };
  std::string line;
  while (std::getline(in, line)) {
    const std::string_view text = trim(line);
    if (text.empty() || text.front() == '#') continue;
    if (text.front() == '>') {
      finish();
      continue;
    }
    const std::size_t gap = text.find_first_of(" \t,");
    // Only the first blank or comma splits the line, so a third column makes the latitude
    // unreadable: "-77 39 5" leaves "39 5".
    const auto lon = number(text.substr(0, gap));
    const auto lat = gap == std::string_view::npos ? std::nullopt : number(text.substr(gap + 1));
    if (!lon || !lat || !valid(*lat, *lon)) {
      ++out.skipped_lines;
      continue;
    }
    segment.push_back({*lat, -*lon});
  }
  // No ">" follows the last segment, so it is stored here.
  finish();
  return out;
}

PlaceText read_places(std::istream& in) {
  PlaceText out;
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
    const std::string_view text = trim(line);
    const bool heading_allowed = first;
    first = false;
    if (text.empty()) continue;
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
      const std::size_t comma = text.find(',', start);
      fields.push_back(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
    const auto lat = fields.size() >= 3 ? number(fields[1]) : std::nullopt;
    const auto lon = fields.size() >= 3 ? number(fields[2]) : std::nullopt;
    // An empty or missing population means not known.
    const bool no_pop = fields.size() < 4 || trim(fields[3]).empty();
    const auto pop = no_pop ? std::optional<double>(0) : number(fields[3]);
    const std::string_view name = fields.empty() ? "" : trim(fields[0]);
    if (!lat || !lon || !pop || *pop < 0 || name.empty() || !valid(*lat, *lon)) {
      // "Name,Lat,Lon" on the first line is not counted, but "X,95,10" is, because its latitude is
      // a number, only out of range.
      if (!heading_allowed || lat) ++out.skipped_lines;
      continue;
    }
    out.places.push_back({std::string(name), {*lat, -*lon}, std::lround(*pop)});
  }
  return out;
}

}  // namespace zorv::mkmap
