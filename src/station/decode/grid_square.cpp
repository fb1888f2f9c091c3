/*
 * Finds the locator of a packet, has `decode_grid_square` work it out and builds the position
 * record from the result. `comment` is set even when the locator proves invalid, but left alone
 * when the packet has no locator layout.
 */
#include "station/decode/grid_square.hpp"

#include "common/text/basic.hpp"
#include "station/core/zorv.hpp"
#include "station/decode/intake_handoffs.hpp"

namespace zorv {

std::optional<PositionReport> decode_grid_report(Zorv& z, const Packet& p, std::string& comment) {
  const Settings& s = z.settings;
  const char type = p.info(1);
  if (type != '[' && type != '@' && type != ']' && !s.SpaceFormat && !s.MscatterFormat) {
    return std::nullopt;
  }
  z.errors.progress = "Inside parseGdSq";
  const bool compact = type == ']' && p.info(3) == '[';
  // The layout is the column where the text starts: "[JN58]" gives 7 and "[JN58TD]" gives 9, while
  // 1 means a locator in the destination.
  int layout = p.info(8) == ']' ? 9 : p.info(6) == ']' ? 7 : 0;
  if (compact || s.SpaceFormat || s.MscatterFormat) layout = 1;
  if (layout == 0) return std::nullopt;

  // For layout 1 this is the column of the ">", which stands in for the "[".
  int opening = layout == 1 ? p.h.source_end + 1 : p.h.colon + 1;
  std::string after = layout == 1 ? p.info_from(compact ? 4 : 1) : p.info_from(layout);
  std::string locator = columns::mid(p.line, opening, 8);
  GridSquare g = decode_grid_square(locator, after, p.line, p.h.source);
  comment = g.comment;
  if (!g.valid) return std::nullopt;
  if (s.CwEnabled) cw_send(z, text::mid(locator, 2, 4));

  PositionReport r;
  r.record = record_head(z, p.h.source) + text::pad(locator, 8) + g.position + "/" +
             p.info_from(compact ? 4 : 1);
  if (compact) r.record.set(44, p.info(2));
  r.comment = after;
  return r;
}

}  // namespace zorv
