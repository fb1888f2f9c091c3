// The borders of all listed maps: a cross at the centre of the maps near the view's size and,
// in borders mode, each map's area as a coloured box with its name.
#pragma once

namespace zorv {
struct Zorv;
}

namespace zorv::display {

// Draws the crosses and (in borders mode) the boxes of every active map list entry, with the
// borders mode notices. Nothing in the perspective view.
void draw_map_borders(Zorv& z);

// The box colour of a map of that range: 9 + INT(log2(range)), at least 9, above 15 less 7.
int border_colour(float range);

}  // namespace zorv::display
