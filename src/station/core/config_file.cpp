#include "station/core/config_file.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <variant>

#include "common/text/basic.hpp"

namespace zorv {

namespace {

using text::number_text;

// One item of a comma-separated line: a setting of one of the three kinds, or a reserved
// item that is written with its fixed value and ignored on reading.
struct ReservedText {};
struct ReservedNumber {};
using Item = std::variant<std::string Settings::*, float Settings::*, Flag Settings::*,
                          ReservedText, ReservedNumber>;

struct ItemLine {
  int line;
  std::vector<Item> items;
};

using S = Settings;

// Lines 4 to 31 except line 8, in file order.
const std::vector<ItemLine>& item_lines() {
  static const std::vector<ItemLine> kLines = {
      {4, {&S::TncPortName, &S::PortOneDevice}},
      {5, {&S::TncType, &S::DualBandTnc}},
      {6, {&S::TncPresent, &S::TncBaud, &S::HfAlias}},
      {7, {&S::ViewLat, &S::ViewLon, &S::ViewRange}},
      {10, {ReservedText{}, &S::HfMode}},
      {11, {&S::GpsPresent, &S::AuxPortName}},
      {12, {&S::SpmMode, &S::HspMode, &S::AuxBaud}},
      {13, {&S::WxStation, &S::RainGaugeScale, ReservedNumber{}}},
      {14, {&S::DfUnit, &S::DfPortUnit}},
      {15, {&S::StreetsOutput, &S::DelormeOutput}},
      {16, {&S::AutoSpace, &S::SpaceFormat}},
      {17, {&S::DevicePeriod, &S::PositRate}},
      {18, {&S::DgpsMode, &S::ArnavMode}},
      {19, {ReservedNumber{}, ReservedNumber{}, ReservedNumber{}, ReservedNumber{},
            ReservedNumber{}}},
      {20, {&S::TimeZone, &S::ClockIsUtc, &S::OtherBeaconsFilter}},
      {21, {&S::BeepsOff, &S::ScreenSaver}},
      {22, {&S::DxMode, &S::CwSpeed, &S::LogMode}},
      {23, {&S::CwFreqDx, &S::DxSpotBand}},
      {24, {&S::RedrawPeriod, &S::MagVariation, &S::GroundLevel}},
      {25, {&S::WxHighTemp, &S::WxLowTemp, &S::WxRainLimit, &S::WxWindLimit, &S::MetricUnits,
            &S::WxAlarmRange}},
      {26, {&S::VhfAlias, &S::TextRows, &S::AltNetAddress}},
      {27, {&S::DisplayLock, &S::AutoRedraw, &S::WxDisplayKind, &S::JustWxAlways}},
      {28, {&S::NetRole, &S::BackupPeriod, &S::BackupPath}},
      {29, {&S::HomeLat, &S::HomeLon}},
      {30, {ReservedText{}, ReservedNumber{}, &S::DeadReckoning, &S::JunkFilter, &S::TwoPortTnc,
            &S::HfGateFilter}},
      {31, {&S::GpsSentences, ReservedNumber{}}},
  };
  return kLines;
}

constexpr int kMapListLine = 3, kBeaconLine = 8, kPathLine = 9, kSavedPathsLine = 32,
              kAltPathsLine = 44, kViewsLine = 48;
constexpr int kSavedViews[] = {3, 5, 7, 9};
constexpr std::string_view kBeaconText = ", Maximum seconds between packets";

// A text kept on one line of the file.
std::string one_line(std::string_view s) {
  std::string out(s);
  std::erase_if(out, [](char c) { return c == '\r' || c == '\n'; });
  return out;
}

// A text between quotes; a quote inside it would end the item early, so it is left out.
std::string quoted(std::string_view s) {
  std::string out = one_line(s);
  std::erase(out, '"');
  return "\"" + out + "\"";
}

std::string join(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& i : items) out += (out.empty() ? "" : ",") + i;
  return out;
}

std::string write_item(const Settings& s, const Item& item) {
  struct Writer {
    const Settings& s;
    std::string operator()(std::string Settings::*p) const { return quoted(s.*p); }
    std::string operator()(float Settings::*p) const { return number_text(s.*p); }
    std::string operator()(Flag Settings::*p) const { return std::to_string(s.*p); }
    std::string operator()(ReservedText) const { return "\"\""; }
    std::string operator()(ReservedNumber) const { return "0"; }
  };
  return std::visit(Writer{s}, item);
}

bool has_digit(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A number read from an item, or nothing when the item holds none.
bool read_number(std::string_view item, double& v) {
  if (!has_digit(item)) return false;
  v = text::val(item);
  return true;
}

Flag to_flag(double v) {
  return static_cast<Flag>(text::round_even(std::clamp(v, -2147483648.0, 2147483647.0)));
}

void read_item(Settings& s, const Item& item, std::string_view text) {
  struct Reader {
    Settings& s;
    std::string_view text;
    void operator()(std::string Settings::*p) const { s.*p = std::string(text); }
    void operator()(float Settings::*p) const {
      double v;
      if (read_number(text, v)) s.*p = static_cast<float>(v);
    }
    void operator()(Flag Settings::*p) const {
      double v;
      if (read_number(text, v)) s.*p = to_flag(v);
    }
    void operator()(ReservedText) const {}
    void operator()(ReservedNumber) const {}
  };
  std::visit(Reader{s, text}, item);
}

void read_float(std::string_view text, float& out) {
  double v;
  if (read_number(text, v)) out = static_cast<float>(v);
}

}  // namespace

std::string config_file_name(std::string_view extension) {
  return "\\CFIG785." + text::left(extension, 3);
}

std::vector<std::string> config_lines(const Settings& s, const OwnRecords& own) {
  std::vector<std::string> lines(kConfigLines + 1);  // numbered from 1
  lines[1] = one_line(own.station.trimmed());
  lines[2] = one_line(own.status.trimmed());
  lines[kMapListLine] = one_line(s.MapListName);
  for (const ItemLine& l : item_lines()) {
    std::vector<std::string> items;
    for (const Item& i : l.items) items.push_back(write_item(s, i));
    lines[l.line] = join(items);
  }
  lines[kBeaconLine] = text::print_form(s.MaxBeaconInterval) + std::string(kBeaconText);
  lines[kPathLine] = one_line(s.UnprotoPath);
  for (int i = 1; i <= 12; ++i) lines[kSavedPathsLine + i - 1] = one_line(text::rtrim(s.SavedPaths[i]));
  for (int i = 0; i <= 3; ++i) {
    lines[kAltPathsLine + i] = quoted(s.AltPaths[i]) + "," + number_text(s.AltPathPercent[i]);
  }
  for (int i = 0; i < 4; ++i) {
    const SavedView& v = s.SavedViews[kSavedViews[i]];
    lines[kViewsLine + i] = join({number_text(v.lat), number_text(v.lon), number_text(v.range)});
  }
  lines.erase(lines.begin());
  return lines;
}

void apply_config_lines(std::span<const std::string> lines, ItemSplitter split,
                        std::string_view record_stamp, Settings& s, OwnRecords& own) {
  auto has = [&](int n) { return n >= 1 && static_cast<std::size_t>(n) <= lines.size(); };
  auto line = [&](int n) -> const std::string& { return lines[static_cast<std::size_t>(n) - 1]; };
  auto items = [&](int n) { return has(n) ? split(line(n)) : std::vector<std::string>{}; };

  if (has(1)) {
    own.station = line(1);
    own.station.set(11, record_stamp.substr(0, 6));
    s.MyCall = own.station.col(1, 9);
  }
  if (has(2)) own.status = line(2);
  if (auto i = items(kMapListLine); !i.empty()) {
    s.MapListName = i[0].starts_with("MAPLIST") ? i[0] : "MAPLIST.USA";
  }
  float detected_rows = s.TextRows;
  for (const ItemLine& l : item_lines()) {
    std::vector<std::string> got = items(l.line);
    for (std::size_t k = 0; k < l.items.size() && k < got.size(); ++k) read_item(s, l.items[k], got[k]);
  }
  if (s.TextRows != 25 && !(s.TextRows == 43 && detected_rows == 43)) s.TextRows = detected_rows;
  if (auto i = items(kBeaconLine); !i.empty()) read_float(i[0], s.MaxBeaconInterval);
  if (s.MaxBeaconInterval < 600) s.MaxBeaconInterval = 1200;
  if (has(kPathLine)) s.UnprotoPath = line(kPathLine);
  for (int i = 1; i <= 12; ++i) {
    if (has(kSavedPathsLine + i - 1)) s.SavedPaths[i] = line(kSavedPathsLine + i - 1);
  }
  for (int i = 0; i <= 3; ++i) {
    std::vector<std::string> got = items(kAltPathsLine + i);
    if (got.size() > 0) s.AltPaths[i] = got[0];
    if (got.size() > 1) read_float(got[1], s.AltPathPercent[i]);
  }
  for (int i = 0; i < 4; ++i) {
    std::vector<std::string> got = items(kViewsLine + i);
    SavedView& v = s.SavedViews[kSavedViews[i]];
    float* fields[] = {&v.lat, &v.lon, &v.range};
    for (std::size_t k = 0; k < 3 && k < got.size(); ++k) read_float(got[k], *fields[k]);
  }
}

}  // namespace zorv
