/*
 * Rounds display ranges down to powers of two, clamps them and weighs them against a map's
 * resolution.
 */
#include "common/maps/view_range.hpp"

#include <cmath>

namespace zorv::maps {

namespace {
bool usable(float v) {
  return std::isfinite(v) && v > 0;
}
float power_of_two(double exponent) {
  return static_cast<float>(std::ldexp(1.0, static_cast<int>(std::floor(exponent))));
}
}  // namespace

float power_of_two_range(float range) {
  if (!usable(range)) return kMaxRange;
  // 10 becomes 8; the small addend keeps a logarithm just short of a whole number from halving the
  // result.
  return power_of_two(std::log2(range) + 0.000001);
}

float clamp_view_range(float range, float ppd) {
  // The negated test also catches NaN.
  if (!(range <= kMaxRange)) return kMaxRange;
  if (range < kCoarseMinRange && !(ppd >= kFineMapPpd)) return kCoarseMinRange;
  if (range < kMinRange) return kMinRange;
  return range;
}

bool resolution_allows(float range, float ppd) {
  return usable(ppd) && range >= 400 / ppd;
}

float kartos_initial_range(float map_range) {
  if (!usable(map_range)) return kMaxRange;
  return power_of_two(std::log2(map_range));
}

float kartos_display_range(float range, float ppd) {
  // At 100 pixels per degree a range of 1 doubles to 4, where 400 / 100 is met.
  if (!usable(range)) range = kMaxRange;
  while (range < kMaxRange && !(400 / ppd <= range)) range *= 2;
  return range > kMaxRange ? kMaxRange : range;
}

}  // namespace zorv::maps
