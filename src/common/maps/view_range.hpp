// The display range rules of both programs: ranges in miles of 1/60 degree of latitude, the
// half-height of the screen.
#pragma once

namespace zorv::maps {

constexpr float kMaxRange = 8192, kMinRange = 0.03125f, kCoarseMinRange = 0.125f;
// Maps this fine (pixels per degree) may be shown below kCoarseMinRange.
constexpr float kFineMapPpd = 2400;

// ZORV's power of two at or below a range: 2 ^ INT(log2(range) + 0.000001). A range that is
// not a positive number gives kMaxRange.
float power_of_two_range(float range);
// ZORV's limits before a redraw: at most 8192, at least 0.03125, and below 0.125 only for a
// map of 2400 pixels per degree or more.
float clamp_view_range(float range, float ppd);
// ZORV draws a map's lines only at ranges its resolution supports: R >= 400 / PPD.
bool resolution_allows(float range, float ppd);

// KARTOS's start range for a map: 2 ^ INT(ln(map range) / ln 2).
float kartos_initial_range(float map_range);
// KARTOS's range at a redraw: doubled while 400 / PPD > R, at most 8192.
float kartos_display_range(float range, float ppd);

}  // namespace zorv::maps
