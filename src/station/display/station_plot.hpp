// Putting one station on the map: `DrwUnit` decides whether the station shows (position
// ambiguity, screen area, the JUST filter), picks its colour, moves it by dead reckoning and to
// its altitude in the perspective view, draws its symbol, its course-and-speed vector and its
// label, and hands the overlays around it on. The same routine draws every station: in a full
// redraw, for a new report and its previous position, for a hooked station.
#pragma once

#include <string_view>

#include "station/display/just_filter.hpp"
#include "station/display/station_colour.hpp"

namespace zorv {
struct Zorv;
}

namespace zorv::display {

// What stays between two stations drawn.
struct StationPlot {
  JustFilterState just;
  bool DotSymbols = false;  // every station drawn as a dot (track replay)
  int PhgPlotMode = 0;      // 0 off, -1 PHG circles, 2 DF signal plot drawing, 3 after it
  // The screen point of the station drawn last and the far end of its vector.
  int last_x = 0, last_y = 0, vector_x = 0, vector_y = 0;
  // The hook circle on the screen.
  bool hook_circle = false;
  int hook_x = 0, hook_y = 0;
};

struct UnitDraw {
  PlotMode mode = PlotMode::Redraw;
  std::string_view filter;  // the JUST filter to apply; empty for none
  int df_colour = 0;        // colour-table index of the DF signal plot
  float value = 0;          // in: non-zero erases the vector drawn last; out: PHG range or DF value
  bool inside = false;      // out: the station lies inside the screen area
};

// Draws (or declines to draw) station table entry `index` (0 to 95).
void DrwUnit(Zorv& z, int index, UnitDraw& u);

// An entry drawn through the current JUST filter; true when it lies inside the screen area.
bool draw_station(Zorv& z, int index, PlotMode mode);

// Erases the hook circle and draws one of radius 20 round the entry's symbol.
void show_hook_circle(Zorv& z, int index, int colour);

// The callsign label two columns right of the symbol at (x, y), cut at the screen's right side;
// none for symbols without a code, for old stations after the key "J" and, after the key "*",
// for stations not marked special.
void indocalls(Zorv& z, int x, int y, std::string_view symbol, float age, char mark,
               std::string_view label, int colour);

inline constexpr std::string_view kOffScreenNote =
    " NOTE:  STATION IS OFF SCREEN.   HIT HOME KEY TO RE-CENTER and RE-DRAW MAP     ";

// The keys "." or ">" (+1) and "," or "<" (-1): hooks the next station in that direction that
// lies on the screen, or, when none does, the next one with the off-screen note.
void step_hook_cursor(Zorv& z, int direction);

}  // namespace zorv::display
