// Drawing a loaded map: ZORV's line plot with its feature filters, its labels, the scale row,
// the range label and the perspective altitude scale; KARTOS's line and label plots.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/maps/map_data.hpp"
#include "common/maps/projection.hpp"

namespace zorv::platform {
class Screen;
}

namespace zorv::maps {

// ZORV's FEATURES toggles.
struct FeatureFlags {
  bool all = true, brdrs = true, calls = true, dim = false, headings = true, labels = true,
       roads = true, rr = false, water = true, tint = false;
};

enum class RedrawMode { Full, Overlay, SymbolsOnly };

// The glyph routine: draws a two-character symbol of a size (0 upwards) at a screen point.
using DrawSymbol = std::function<void(std::string_view symbol, int size, int x, int y)>;

// Everything one ZORV redraw of a map needs besides the slot.
struct MapDrawing {
  explicit MapDrawing(const Projection& p) : projection(p) {}

  Projection projection;
  FeatureFlags flags;
  RedrawMode mode = RedrawMode::Full;
  bool overlay_dim = false;  // an overlay plot has asked for a dimmed map
  bool map_locked = false;
  float map_size = 0;   // the range the maps on screen were chosen for (labels)
  bool metric = false;  // MetricUnits
  float track_memory_percent = 0;
  std::function<bool()> key_waiting;  // polled at every feature start
  std::string* progress = nullptr;    // the progress text the error report shows
};

struct LinePlotResult {
  bool interrupted = false;  // a key was waiting; it is still queued
  bool lines_drawn = false;  // the map's lines were walked at all
  std::string features_off;  // "Features OFF = ..." for the notice line; empty when all on
};

// Plot map lines: clears the screen in full mode, shows "  Drawing  " + name, walks the
// features (when All is on, the mode draws lines and the map's resolution allows the range),
// counts the slot's use, draws the scale row and, while the map is locked, the lock frame.
LinePlotResult plot_map_lines(platform::Screen& s, MapSlot& slot, const MapDrawing& d);

// Plot map labels (when Labels is on and no overlay has dimmed the map). Names beginning with
// "$" or "#" carry a symbol, drawn through draw_symbol.
void plot_map_labels(platform::Screen& s, const MapSlot& slot, const MapDrawing& d,
                     const DrawSymbol& draw_symbol);

// ZORV's label writer: the text ends just left of (x, y), written only when it fits between
// the top two text rows and the last one and inside the screen's width.
void write_map_label(platform::Screen& s, std::string_view text, float x, float y,
                     const ScreenGeometry& g);

// A label name split into its symbol, the symbol's size and the text shown.
struct LabelParts {
  std::string symbol;  // empty for a plain label
  int size = 0;
  std::string text;
};
LabelParts split_label(std::string_view name);

// The scale row on the next-to-last text row; returns the "Features OFF = " text.
std::string draw_scale(platform::Screen& s, const MapDrawing& d);
std::string features_off_text(const FeatureFlags& f);
// The frame that tells the operator the map is locked (colour 0 erases it).
void draw_lock_frame(platform::Screen& s, const ScreenGeometry& g, int colour = 15);
// The range label at the top left and, in the perspective view, the altitude scale.
void draw_range_label(platform::Screen& s, const MapDrawing& d);

// KARTOS's line plot. Colour 8 is dashed, 0 and 15 dotted white; WhiteRR draws railroads like
// 15; the border display draws colours above 8 in colour - 8. The walk may start at any record,
// and one feature (by its header's index) may be shown in white dots.
struct KartosLineStyle {
  bool white_rr = false;
  bool border_display = false;
  bool endpoints = false;  // circles at each feature's first and last point
  bool points = false;     // a circle at every point
  int first_record = 1;
  int highlight_feature = 0;
};
void plot_kartos_lines(platform::Screen& s, const MapView& map, const KartosProjection& k,
                       const KartosLineStyle& style);
// KARTOS's labels: those whose range is at least R, or all with show_all; a yellow dot at each
// point and the text right-justified against it on the 43 rows of 8 pixels.
void plot_kartos_labels(platform::Screen& s, const MapView& map, const KartosProjection& k,
                        bool show_all);

}  // namespace zorv::maps
