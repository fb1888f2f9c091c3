// A vector map in memory, as both programs hold it: the header numbers and texts, the point
// records (feature headers with X = 0 and their colour as Y, the points, the end record last),
// the feature names and the place-name labels. Tables are fixed arrays with index 0 unused and
// a separate count; each program picks its own capacities.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "common/text/basic.hpp"

namespace zorv::maps {

// A record in map dots from the map's north-west origin: X east, Y south. X = 0 is a feature
// header (Y its colour) or the end record.
struct MapPoint {
  std::int16_t x = 0, y = 0;
  friend bool operator==(const MapPoint&, const MapPoint&) = default;
};

// A place name shown when the display range is at or below its label range.
struct MapLabel {
  std::string name;
  float lat = 0, lon = 0, range = 0;
};

enum class PointFormat { Ascii, Compressed, LineFormat };

// The seven header lines (a number, a comma and a label text each) and the format line.
struct MapHeader {
  float origin_lat = 0, origin_lon = 0, ppd = 0;
  float center_lat = 0, center_lon = 0, map_range = 0, reserved = 0;
  std::array<std::string, 7> label;  // the texts after the commas, lines 1 to 7
  std::string format_line;
};

// A number rounded to a 16-bit map dot (halves to even); `overflow` is set when it does not fit
// and the nearest 16-bit value is given.
inline std::int16_t to_dot(double v, bool& overflow) {
  if (!(v > -32768.5 && v < 32767.5)) {
    overflow = true;
    return v > 0 ? 32767 : -32768;
  }
  return static_cast<std::int16_t>(text::round_even(v));
}

// Read-only view of a map's tables (index 0 unused).
struct MapView {
  std::span<const MapPoint> point;
  int point_count = 0;
  std::span<const MapLabel> label;
  int label_count = 0;
  std::span<const std::string> name;  // one per feature, then "Labels follow"; empty in ZORV
  int name_count = 0;

  // The counts, never beyond the tables.
  int records() const { return within(point.size(), point_count); }
  int labels() const { return within(label.size(), label_count); }
  int names() const { return within(name.size(), name_count); }

 private:
  static int within(std::size_t size, int count) {
    return size == 0 ? 0 : std::clamp(count, 0, static_cast<int>(size) - 1);
  }
};

// What a reader fills: a program's tables and their counts. An empty name span drops names.
struct MapStore {
  std::span<MapPoint> point;
  int& point_count;
  std::span<MapLabel> label;
  int& label_count;
  std::span<std::string> name;
  int& name_count;
};

template <std::size_t Records, std::size_t Labels, std::size_t Names>
struct MapTables {
  static constexpr int kRecords = Records, kLabels = Labels, kNames = Names;

  std::array<MapPoint, Records + 1> point{};
  int point_count = 0;
  std::array<MapLabel, Labels + 1> label{};
  int label_count = 0;
  std::array<std::string, Names + 1> name{};
  int name_count = 0;

  MapStore store() {
    return {point,
            point_count,
            label,
            label_count,
            Names ? std::span<std::string>(name) : std::span<std::string>(),
            name_count};
  }
  MapView view() const {
    return {point,
            point_count,
            label,
            label_count,
            Names ? std::span<const std::string>(name) : std::span<const std::string>(),
            name_count};
  }
};

// ZORV keeps 3000 records and 199 labels per map and no feature names; KARTOS 18000 records,
// 398 labels and 1900 names.
using ZorvMapTables = MapTables<3000, 199, 0>;
using KartosMapTables = MapTables<18000, 398, 1900>;
constexpr int kZorvMaxRecords = ZorvMapTables::kRecords;
constexpr int kZorvMaxLabels = ZorvMapTables::kLabels;
constexpr std::size_t kZorvLabelNameLength = 12;

// One of ZORV's loaded maps: the first three header numbers, the tables, and how often the
// slot has been drawn (the map loader reuses the least drawn slot).
struct MapSlot {
  std::string name;  // the map file's name as listed, 12 characters kept
  float origin_lat = 0, origin_lon = 0, ppd = 0;
  ZorvMapTables map;
  int use_count = 0;
};

}  // namespace zorv::maps
