/*
 * Decodes the fixed columns after a stored report's position into a ReportExtension, choosing a
 * default PHG by symbol and movement when the report gives none.
 */
#include "station/decode/report_extension.hpp"

#include "common/text/basic.hpp"
#include "station/decode/columns.hpp"

namespace zorv {

namespace {

// A three-character number field; "%" marks it absent (0).
int field(const text::Rec80& r, int col) {
  std::string f = r.col(col, 3);
  return f.find('%') != std::string::npos ? 0 : columns::whole(f);
}

}  // namespace

ReportExtension read_extension(const text::Rec80& r) {
  ReportExtension e;
  const char sep = r.at(48), symbol = r.at(44);
  if (sep == '/' || sep == '@' || sep == '1') {
    e.moving = true;
    e.course = field(r, 45);
    // The separator "1" stands for a leading thousand: "1234" from column 48 is speed 1234.
    e.speed = field(r, 49) + (sep == '1' ? 1000 : 0);
  }
  if (r.view(45, 3) == "PHG" || r.view(45, 3) == "Pwr") {
    e.phg = "PHG" + r.col(48, 4);
    e.phg_given = true;
  } else if (symbol == '\\') {
    e.phg = "PHG5230";
  } else if (e.moving && symbol != '_' && symbol != 'W') {
    e.phg = "PHG3020";
  } else {
    e.phg = "PHG3130";
  }
  if (r.view(45, 3) == "DFS") e.dfs = r.col(45, 7);
  if (symbol == '\\') {
    e.df_bearing = field(r, 53);
    e.df_nrq = r.col(57, 3);
  }
  // The search starts at column 45, so the position and symbol before it cannot match.
  int alt = columns::find(r.view(), "/A=", 45);
  if (alt > 0) {
    e.has_altitude = true;
    e.altitude = static_cast<float>(text::val(r.col(alt + 3, 6)));
  }
  return e;
}

}  // namespace zorv
