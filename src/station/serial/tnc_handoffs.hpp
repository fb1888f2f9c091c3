// Where the TNC link hands over to the rest of the station. Each is one function with a
// default body in tnc_handoffs.cpp; the part of the station named beside it replaces that body
// with its real call, so the link's routines never change. Tests link recording versions.
#pragma once

#include <string>
#include <string_view>

namespace zorv {

struct Zorv;

// Transmit: the alternate paths of a forced path change. Each slot that is drawn selects its
// saved path, which sets `WantedPath` and runs change_path(z, false); a later hit overrides an
// earlier one. The default draws none, so the standing path is used.
void draw_alternate_paths(Zorv& z);

// Transmit: the own status frame that ends the TNC check (sent as a beacon, kind 2). The
// default sends the text as it stands and pauses as every own transmission does.
void send_own_status(Zorv& z, std::string_view text);

// Station tables and map display: the own station shown as hooked (the map cursor moves to its
// position, or to the view centre without one), the grid-square plot drawn, and the six-
// character grid locator of the map cursor returned. The default only works out the locator
// of that place.
std::string own_grid_locator(Zorv& z);

// Messages: the first entry of the outgoing message list, "" when it is empty. The default has
// no list.
std::string first_outgoing_message(Zorv& z);

// Menus: the menu line redrawn after the path command has used the screen. The default draws
// nothing.
void redraw_menu_line(Zorv& z);

// Main loop: the resume message after the COMM terminal. The default clears the bottom
// message and shows the text on the prompt row.
void show_resume_message(Zorv& z);

}  // namespace zorv
