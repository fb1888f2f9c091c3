// The change notice: what the operator sees of a stored report (tag " Pos") or status text
// (" Bcn"). Nothing while dozing. On the list page of its kind (POSITS, LATEST) the record is
// reprinted on its row when that row is on screen above the message lines; on the VIEW page
// the tag and the record are the second-line message; elsewhere the first status line flashes
// a box. The tables reach it as `change_notice`.
#pragma once

#include <string_view>

#include "common/text/record.hpp"

namespace zorv {

struct Zorv;

void show_change_notice(Zorv& z, const text::Rec80& rec, std::string_view tag);

}  // namespace zorv
