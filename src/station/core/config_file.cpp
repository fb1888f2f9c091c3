/*
 * Reads and writes the station's settings as a text file of numbered lines, some of them whole
 * texts and others comma-separated items. One table ties the regular lines to members of Settings
 * and drives both directions; the irregular lines are coded by hand in config_lines and
 * read_config, which must agree on the order. Reading goes strictly in sequence, so one item too
 * many or too few would shift what follows. A failed or missing read keeps the setting already in
 * memory, so defaults have to be in place before.
 */
#include "station/core/config_file.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

#include "common/platform/files.hpp"
#include "common/text/basic.hpp"
#include "station/core/zorv.hpp"
#include "station/tables/prompt.hpp"
#include "station/tables/status_lines.hpp"

namespace zorv {

namespace {

using text::number_text;

// One item of a comma-separated line: a setting of one of the three kinds, or a reserved
// item that is written with its fixed value and ignored on reading.
struct ReservedText {};
struct ReservedNumber {};
using Item = std::variant<std::string Settings::*, float Settings::*, Flag Settings::*,
                          ReservedText, ReservedNumber>;

// Writing uses line as the output index; reading compares it with 10 alone and otherwise relies on
// the table's order.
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
      {19,
       {ReservedNumber{}, ReservedNumber{}, ReservedNumber{}, ReservedNumber{}, ReservedNumber{}}},
      {20, {&S::TimeZone, &S::ClockIsUtc, &S::OtherBeaconsFilter}},
      {21, {&S::BeepsOff, &S::ScreenSaver}},
      {22, {&S::DxMode, &S::CwSpeed, &S::LogMode}},
      {23, {&S::CwFreqDx, &S::DxSpotBand}},
      {24, {&S::RedrawPeriod, &S::MagVariation, &S::GroundLevel}},
      {25,
       {&S::WxHighTemp, &S::WxLowTemp, &S::WxRainLimit, &S::WxWindLimit, &S::MetricUnits,
        &S::WxAlarmRange}},
      {26, {&S::VhfAlias, &S::TextRows, &S::AltNetAddress}},
      {27, {&S::DisplayLock, &S::AutoRedraw, &S::WxDisplayKind, &S::JustWxAlways}},
      {28, {&S::NetRole, &S::BackupPeriod, &S::BackupPath}},
      {29, {&S::HomeLat, &S::HomeLon}},
      {30,
       {ReservedText{}, ReservedNumber{}, &S::DeadReckoning, &S::JunkFilter, &S::TwoPortTnc,
        &S::HfGateFilter}},
      {31, {&S::GpsSentences, ReservedNumber{}}},
  };
  return kLines;
}

// First line of each block: saved paths fill 32 to 43, alternate paths 44 to 47 and views 48 to
// 51, so a longer block would run into the next one.
constexpr int kBeaconLine = 8, kPathLine = 9, kSavedPathsLine = 32, kAltPathsLine = 44,
              kViewsLine = 48;
constexpr int kSavedViews[] = {3, 5, 7, 9};
// The leading comma makes this text a second item, which read_config takes and drops.
constexpr std::string_view kBeaconText = ", Maximum seconds between packets";

// A text kept on one line of the file.
std::string one_line(std::string_view s) {
  std::string out(s);
  std::erase_if(out, [](char c) { return c == '\r' || c == '\n'; });
  return out;
}

// A text between quotes; a quote inside it would end the item early, so it is left out.
std::string quoted_text(std::string_view s) {
  std::string out = one_line(s);
  std::erase(out, '"');
  return "\"" + out + "\"";
}

// The comma depends on out being non-empty, so the first item may not be empty; a written item has
// at least its quotes or one digit.
std::string join(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& i : items) out += (out.empty() ? "" : ",") + i;
  return out;
}

std::string write_item(const Settings& s, const Item& item) {
  struct Writer {
    const Settings& s;
    std::string operator()(std::string Settings::*p) const { return quoted_text(s.*p); }
    std::string operator()(float Settings::*p) const { return number_text(s.*p); }
    std::string operator()(Flag Settings::*p) const { return std::to_string(s.*p); }
    std::string operator()(ReservedText) const { return "\"\""; }
    std::string operator()(ReservedNumber) const { return "0"; }
  };
  return std::visit(Writer{s}, item);
}

// val gives 0 for text without digits; this test keeps such an item from overwriting a setting
// with 0.
bool has_digit(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A number read from an item, or nothing when the item holds none.
bool read_number(std::string_view item, double& v) {
  if (!has_digit(item)) return false;
  v = text::val(item);
  return true;
}

// Clamped to the 32-bit range first, because converting an out-of-range double to an integer is
// undefined; 2.5 gives 2.
Flag to_flag(double v) {
  return static_cast<Flag>(text::round_even(std::clamp(v, -2147483648.0, 2147483647.0)));
}

// A text setting takes the item even when it is empty, whereas a number setting keeps its value
// unless the item has a digit.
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
  lines[3] = one_line(s.MapListName);
  for (const ItemLine& l : item_lines()) {
    std::vector<std::string> items;
    for (const Item& i : l.items) items.push_back(write_item(s, i));
    lines[l.line] = join(items);
  }
  lines[kBeaconLine] = text::print_form(s.MaxBeaconInterval) + std::string(kBeaconText);
  lines[kPathLine] = one_line(s.UnprotoPath);
  for (int i = 1; i <= 12; ++i)
    lines[kSavedPathsLine + i - 1] = one_line(text::rtrim(s.SavedPaths[i]));
  for (int i = 0; i <= 3; ++i) {
    lines[kAltPathsLine + i] = quoted_text(s.AltPaths[i]) + "," + number_text(s.AltPathPercent[i]);
  }
  for (int i = 0; i < 4; ++i) {
    const SavedView& v = s.SavedViews[kSavedViews[i]];
    lines[kViewsLine + i] = join({number_text(v.lat), number_text(v.lon), number_text(v.range)});
  }
  lines.erase(lines.begin());
  return lines;
}

namespace {

// The reads of one configuration file: each is guarded, and a read that fails (or finds the
// file ended) leaves its setting as it was.
class ConfigReader {
 public:
  // Holds the caller's optional by reference, so that a close during one read is seen by the next.
  ConfigReader(Zorv& z, std::optional<platform::InputFile>& in) : z_(z), in_(in) {}

  std::optional<std::string> line() {
    return read([](platform::InputFile& f) { return f.read_line(); });
  }
  std::optional<std::string> item() {
    return read([](platform::InputFile& f) { return f.read_item(); });
  }

 private:
  template <class Read>
  std::optional<std::string> read(Read r) {
    std::optional<std::string> got;
    // The handler may have closed the file on an earlier failure.
    if (in_ && !in_->eof()) guarded(z_, [&] { got = r(*in_); });
    return got;
  }

  Zorv& z_;
  std::optional<platform::InputFile>& in_;
};

void read_config(Zorv& z, ConfigReader& in) {
  Settings& s = z.settings;
  if (auto l = in.line()) {
    z.own.station = *l;
    // Columns 11 to 16 get the first six characters of stamps.record in place of what the file
    // held; the call is then cut from columns 1 to 9, blanks included.
    z.own.station.set(11, z.stamps.record.substr(0, 6));
    s.MyCall = z.own.station.col(1, 9);
  }
  if (auto l = in.line()) z.own.status = *l;
  if (auto i = in.item()) s.MapListName = i->starts_with("MAPLIST") ? *i : "MAPLIST.USA";
  float detected_rows = s.TextRows;
  for (const ItemLine& l : item_lines()) {
    if (l.line == kPathLine + 1) {
      // Line 8 (a number and a text that is dropped) and line 9 (the path) come first.
      if (auto i = in.item()) read_float(*i, s.MaxBeaconInterval);
      in.item();
      // The path is written without quotes, so it is read as a whole line to keep a comma from
      // splitting it.
      if (auto p = in.line()) s.UnprotoPath = *p;
    }
    for (const Item& item : l.items) {
      if (auto i = in.item()) read_item(s, item, *i);
    }
  }
  // Too small a value is replaced, not raised to the limit: 300 becomes 1200, 600 stays.
  if (s.MaxBeaconInterval < 600) s.MaxBeaconInterval = 1200;
  // The screen decides whether 43 rows can be shown.
  if (s.TextRows != 25 && !(s.TextRows == 43 && detected_rows == 43)) s.TextRows = detected_rows;
  for (int i = 1; i <= 12; ++i) {
    if (auto p = in.line()) s.SavedPaths[i] = *p;
  }
  for (int i = 0; i <= 3; ++i) {
    if (auto t = in.item()) s.AltPaths[i] = *t;
    if (auto p = in.item()) read_float(*p, s.AltPathPercent[i]);
  }
  for (int v : kSavedViews) {
    for (float* f : {&s.SavedViews[v].lat, &s.SavedViews[v].lon, &s.SavedViews[v].range}) {
      if (auto i = in.item()) read_float(*i, *f);
    }
  }
}

}  // namespace

// The result says only whether the file could be opened; later read failures still give true.
bool read_configuration(Zorv& z) {
  z.errors.file_name = z.config.name;
  std::optional<platform::InputFile> in;
  guarded(z, [&] { in.emplace(z.files.open_input(z.config.name)); });
  if (!in) return false;
  // The callback empties in, which ConfigReader checks before each read, so the remaining reads
  // are skipped after a close.
  ChannelUse channel(z.errors, 3, [&] { in.reset(); });
  ConfigReader reader(z, in);
  read_config(z, reader);
  return true;
}

void write_configuration(Zorv& z) {
  if (z.errors.error_state != 0) return;
  int b = bottom_row(z);
  second_line_message(
      z, " You may specify a 3 char extension to your CFIG filename so that when you", 14);
  bottom_message(z, " invoke ZORV from DOS, you can use a /XXX switch to choose your CFIG file.",
                 14);
  row_box(z, b - 1, b, 14);
  std::string ext =
      prompt(z, "Enter an alternate CFIGfile extension (ie, GPS,WX,HF,MOB, etc) (ZOR)").text;
  if (ext.starts_with("/")) ext.erase(0, 1);
  if (ext.empty()) ext = "ZOR";
  std::string& name = z.config.name;
  // Everything up to and including the dot is kept and three characters follow: "\CFIG785.ZOR"
  // with HF gives "\CFIG785.HF ". The name must contain a dot, as instr otherwise gives 0 and left
  // keeps nothing. name refers to z.config.name, so the change outlasts this call.
  name = text::left(name, text::instr(name, ".")) + text::pad(ext, 3);
  prompt_show(z, " Saving Config to " + name + "...");

  z.errors.file_name = name;
  std::optional<platform::OutputFile> out;
  guarded(z, [&] { out.emplace(z.files.open_output(name)); });
  if (out) {
    // Dropping the file unfinished leaves the old configuration as it was.
    ChannelUse channel(z.errors, 4, [&] { out.reset(); });
    for (const std::string& line : config_lines(z.settings, z.own)) {
      // out is tested for each line because the callback may have emptied it after a failed write.
      if (out) guarded(z, [&] { out->write_line(line); });
    }
    if (out) guarded(z, [&] { out->close(); });
  }
  z.config.saved_view = {z.settings.ViewLat, z.settings.ViewLon, z.settings.ViewRange};
  draw_status_lines(z);
}

}  // namespace zorv
