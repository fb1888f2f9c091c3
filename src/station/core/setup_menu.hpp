// The SETUP menu (Alt-S): the choices that exist so far.
#pragma once

namespace zorv {

struct Zorv;

void setup_menu(Zorv& z);

}  // namespace zorv
