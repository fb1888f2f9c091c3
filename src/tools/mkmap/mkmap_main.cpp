// mkmap: makes a station map file from GMT multi-segment text and a place list.
//
//   mkmap box  --centre LAT,LON --range MILES [--limit N,S,W,E] [--margin F]
//       prints the GMT region (-R value, east positive) that covers the map's box, widened by
//       the fraction F (default 0.1) so that GMT's own cut edges fall outside the map
//   mkmap make --name NAME.MAP --centre LAT,LON --range MILES [--limit N,S,W,E]
//       [--comment TEXT] [--shores FILE] [--rivers FILE] [--borders FILE] [--places FILE]
//       [--label-top MILES] [--label-smallest MILES] --out FILE
//       writes the map file and prints its map-list entry
//
// Latitudes and longitudes on the command line follow the station's rule: west positive.
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/maps/map_file.hpp"
#include "tools/mkmap/map_build.hpp"

namespace {

using namespace zorv::mkmap;

// Parses a comma-separated option value. Each field must be a number through to its last
// character, so "12x", " 12" and an empty field are refused.
std::vector<double> numbers(const std::string& text, std::size_t count) {
  std::vector<double> out;
  std::size_t start = 0;
  while (out.size() < count) {
    const std::size_t comma = text.find(',', start);
    // Without a further comma the length is huge, and substr cuts it to the end of the text.
    const std::string field = text.substr(start, comma - start);
    double v = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
    if (field.empty() || ec != std::errc() || end != field.data() + field.size())
      throw std::runtime_error("not a number: " + field);
    out.push_back(v);
    // Must stop here at the last field: npos + 1 wraps to 0 and would read the text again from its
    // start.
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // Reached with too few values when the commas run out early, such as "39" for a centre.
  if (out.size() != count) throw std::runtime_error("expected " + std::to_string(count) +
                                                    " numbers: " + text);
  return out;
}

// Starts at 2, past the program name and the command, and reads strict pairs. The value is taken
// as it stands, so a negative longitude is not mistaken for an option. A repeated option keeps its
// last value, and one that no code looks up is ignored.
std::map<std::string, std::string> options(int argc, char** argv) {
  std::map<std::string, std::string> o;
  for (int i = 2; i < argc; i += 2) {
    const std::string key = argv[i];
    // rfind with position 0 tests only the start of the text.
    if (key.rfind("--", 0) != 0 || i + 1 >= argc)
      throw std::runtime_error("expected --option VALUE at " + key);
    o[key.substr(2)] = argv[i + 1];
  }
  return o;
}

std::string need(const std::map<std::string, std::string>& o, const std::string& key) {
  const auto it = o.find(key);
  if (it == o.end()) throw std::runtime_error("missing --" + key);
  return it->second;
}

// Shared by both commands, so that `box` with the same centre, range and limit describes the very
// area that `make` will fill. The name stays optional here because only `make` needs it.
MapRecipe spec_from(const std::map<std::string, std::string>& o) {
  MapRecipe s;
  const auto centre = numbers(need(o, "centre"), 2);
  s.centre_lat = centre[0];
  s.centre_lon = centre[1];
  s.range = numbers(need(o, "range"), 1)[0];
  if (o.count("limit")) {
    const auto b = numbers(o.at("limit"), 4);
    // The N,S,W,E order of the option is also the field order of MapBox.
    s.limit = MapBox{b[0], b[1], b[2], b[3]};
  }
  if (o.count("name")) s.name = o.at("name");
  if (o.count("comment")) s.comment = o.at("comment");
  if (o.count("label-top")) s.label_top = numbers(o.at("label-top"), 1)[0];
  if (o.count("label-smallest")) s.label_smallest = numbers(o.at("label-smallest"), 1)[0];
  // box_for_view divides by the range.
  if (s.range <= 0) throw std::runtime_error("the range must be above 0");
  return s;
}

// Failure becomes an exception, so callers always get a stream that opened.
std::ifstream open(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  return in;
}

// An option that was not given yields no lines, so a map can be built from any subset of the
// sources.
std::vector<std::vector<GeoPoint>> segments(const std::map<std::string, std::string>& o,
                                            const std::string& key) {
  if (!o.count(key)) return {};
  std::ifstream in = open(o.at(key));
  SegmentText t = read_segments(in);
  if (t.skipped_lines) std::cerr << o.at(key) << ": " << t.skipped_lines << " lines skipped\n";
  // A member of a local is not moved implicitly on return; without std::move all segments would be
  // copied.
  return std::move(t.segments);
}

int print_box(const std::map<std::string, std::string>& o) {
  const MapBox b = data_box(spec_from(o));
  const double margin = o.count("margin") ? numbers(o.at("margin"), 1)[0] : 0.1;
  // The margin is a fraction of the full height or width and is added on both sides: 0.1 of a box
  // 2 degrees high adds 0.2 at the north and 0.2 at the south.
  const double dlat = (b.north - b.south) * margin, dlon = (b.west - b.east) * margin;
  // GMT wants west/east/south/north with east positive, so both longitudes change sign. West 78
  // and east 76 with margin 0.1 print as -78.2000/-75.8000.
  std::printf("%.4f/%.4f/%.4f/%.4f\n", -(b.west + dlon), -(b.east - dlon), b.south - dlat,
              b.north + dlat);
  return 0;
}

// Loads the sources, builds the map, writes it and reports. Problems are thrown up to main, so the
// list entry is printed only after the file was written in the wanted format.
int make(const std::map<std::string, std::string>& o) {
  const MapRecipe recipe = spec_from(o);
  if (recipe.name.empty()) throw std::runtime_error("missing --name");
  MapSources sources;
  sources.shores = segments(o, "shores");
  sources.rivers = segments(o, "rivers");
  sources.borders = segments(o, "borders");
  if (o.count("places")) {
    std::ifstream in = open(o.at("places"));
    PlaceText t = read_places(in);
    if (t.skipped_lines) std::cerr << o.at("places") << ": " << t.skipped_lines << " lines skipped\n";
    sources.places = std::move(t.places);
  }
  const BuiltMap m = build_map(recipe, sources);
  const auto saved = zorv::maps::write_map_file(need(o, "out"), m.header, m.view(),
                                                zorv::maps::PointFormat::Compressed);
  if (saved.error) throw std::runtime_error("cannot write " + need(o, "out") + ": " +
                                            saved.error.message());
  // The writer reports the format it used, and any other than the one asked for counts as a
  // failure.
  if (saved.written != zorv::maps::PointFormat::Compressed)
    throw std::runtime_error("points out of the compressed range");
  // The summary goes to stderr so that stdout carries nothing but the list entry and can be
  // redirected.
  std::cerr << recipe.name << ": " << m.record_count() << " records, " << m.label_count()
            << " labels, " << m.header.ppd << " dots per degree, thinned to "
            << m.tolerance << " dots\n";
  std::cout << map_list_entry(recipe) << "\r\n";
  return 0;
}

}  // namespace

// Exit status is 0 on success, 1 when anything below throws a standard exception and 2 for a
// missing or unknown command. The options are parsed only once the command is recognised, so a
// wrong command shows the usage text and not an option error.
int main(int argc, char** argv) {
  try {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "box") return print_box(options(argc, argv));
    if (command == "make") return make(options(argc, argv));
    std::cerr << "usage: mkmap box|make --option VALUE ... (see the head of mkmap_main.cpp)\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "mkmap: " << e.what() << "\n";
    return 1;
  }
}
