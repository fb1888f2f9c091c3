// The main glyph table: one row per code, in the order the codes are tested; the first row
// whose code matches draws the glyph. Rows start with the pen on the symbol's centre in the
// symbol's colour; a few depend on the table as well ("primary" is the "/" table).
#include <string_view>

#include "station/display/glyph_pen.hpp"

namespace zorv::display {

namespace {

// Arc angles are in radians and run counter-clockwise from the right, so 0 to kPi is the upper
// half, as the bridge uses it.
constexpr double kPi = 3.14159265358979323846;
// Traced from (0, 0) with y counting down, these strokes finish at (7, 2). The roofs start from
// that point by relative moves: m-12,-3 lands on (-5, -1). A change to the net movement here
// shifts the roof of each vehicle that shares the body.
constexpr std::string_view kCarBody = "l7dr14dl14r14u2l7g4l2h2r9f2r2e2";

using Row = void (*)(const GlyphPen&);
// The draw functions are lambdas without captures, which convert to plain function pointers; this
// lets the table be constexpr. Whatever a glyph needs must therefore come through the pen it is
// given.
struct GlyphRow {
  char code;
  Row draw;
};

// The rows for >, P, k, v, a, j and R call this first and go on with p.ink, which continues where
// the pen stopped. Moving the pen between the two calls would displace the upper part.
void car_body(const GlyphPen& p) {
  p.ink_at(0, 0, kCarBody);
}
// The start angle may be larger than the end angle; the arc then passes through zero. The pen's
// aspect goes along, so callers give plain radii.
void arc(const GlyphPen& p, int dx, int dy, double r, double from, double to) {
  p.screen.circle(p.x + dx, p.y + dy, r, p.colour, from, to, p.aspect);
}

// Offsets are pixels from the symbol's centre, x to the right and y down. In the strokes e, f, g
// and h are the diagonals up right, down right, down left and up left, and a letter without a
// number moves one pixel. No two rows share a code; a second row for a listed code would never be
// reached.
constexpr GlyphRow kRows[] = {
    // --- Road signs on the blue plate.
    {'A',
     [](const GlyphPen& p) {  // aid station: a bold cross
       // The twelve strokes come back to (-1, -4). A flood fill needs such a closed outline,
       // otherwise the colour runs out over the map.
       p.ink_at(-1, -4, "r2d3r3d2l3d3l2u3l3u2r3u3");
       p.fill();
     }},
    {'H',
     [](const GlyphPen& p) {  // hotel: a bed with a sleeper
       p.ink_at(-6, -4, "d8");
       p.ink_at(-6, 1, "r12d3");
       p.disc(-3, -1, 1.5);
       p.ink_at(-1, 1, "u2e1r4f1d2");
       // The blanket's strokes go from (-1, 1) over the top to (5, 1) and leave the bottom open.
       // The bed line at y 1 closes it, so that line has to be drawn before the fill.
       p.fill(2, 0);
     }},
    {'9',
     [](const GlyphPen& p) {  // gas station: a fuel pump
       p.ink_at(-5, 4, "u8r6d8l6");
       p.ink_at(-4, -3, "r4d2l4u2");
       p.ink_at(1, -2, "r2f1d4");
     }},
    {'?',
     [](const GlyphPen& p) {
       if (p.alternate) {  // information point: an "i"
         p.ink_at(-1, -4, "r1");
         p.ink_at(-1, -2, "r1d5l1r3");
       } else {  // information: a question mark
         p.ink_at(-3, -3, "e1r4f1d1g2l1d1");
         p.ink_at(-2, -3, "e1");
         p.ink_at(0, 3, "r1");
       }
     }},
    {'w',
     [](const GlyphPen& p) {  // water: a drop
       p.ink_at(0, -4, "g3d2f1r4e1u2h3");
       p.fill(0, 0);
     }},
    {'t',
     [](const GlyphPen& p) {  // truck stop: a small truck
       p.ink_at(-6, 1, "u4r7d4l7");
       p.ink_at(2, 1, "u3r2f2d1l4");
       p.ink_at(-5, 3, "r1");
       p.ink_at(-2, 3, "r1");
       p.ink_at(3, 3, "r1");
     }},
    {'h',
     [](const GlyphPen& p) {
       if (p.alternate) {  // cottage: a house with a chimney and a door
         p.ink_at(-5, 4, "u6r10d6l10");
         p.ink_at(-6, -2, "e6f6");
         p.ink_at(3, -5, "u2rd3");
         p.ink_at(-1, 4, "u3r2d3");
         p.ink_at(2, 0, "rdlu");
       } else {  // hospital: an "H"
         p.ink_at(-4, -4, "d8ru8");
         p.ink_at(3, -4, "d8ru8");
         p.ink_at(-2, -1, "r4dl4");
       }
     }},
    {'r',
     [](const GlyphPen& p) {
       if (p.alternate) {  // RV park: a camper
         p.ink_at(-6, 2, "u5r8f2d3l10");
         p.ink_at(-4, -1, "r2");
         p.ink_at(-4, 3, "r1");
         p.ink_at(1, 3, "r1");
       } else {  // antenna: a mast sending waves
         p.ink_at(0, 6, "u10");
         p.ink_at(-3, 6, "e3f3");
         // Each radius gives two quarter waves about the mast's top, since u10 from (0, 6) ends at
         // (0, -4). The first pair of angles is the right-hand wave, from 7/4 pi through zero to
         // 1/4 pi; the second is the left-hand one.
         for (double r : {3.0, 6.0}) {
           arc(p, 0, -4, r, 7 * kPi / 4, kPi / 4);
           arc(p, 0, -4, r, 3 * kPi / 4, 5 * kPi / 4);
         }
       }
     }},
    {'$',
     [](const GlyphPen& p) {
       // This row compares the table character itself, so only a backslash gives the bank and any
       // other table gives the cash sign.
       if (p.table == '\\') {  // bank
         p.ink_at(0, 0, "g2hg2fr4e5u2h2g2fg2");
       } else {  // cash: a dollar sign on a green plate
         p.paint_at(0, 0, 2, "bd5l7u10r14d10l7bu5");
         // Colour 2 is both the paint and the border, so the fill covers everything inside the
         // plate. The dollar sign is drawn afterwards because the fill would wipe it out.
         p.fill(0, -1, 2, 2);
         p.ink_at(0, 0, "d5u10br3bd2hl4g2f2r4f2g2l4h");
       }
     }},
    // --- Houses, antennas and weather.
    {'-',
     [](const GlyphPen& p) {  // house with an antenna
       // After u7d2 the pen is at (2, -8) on the antenna. The n in ng brings it back there after
       // the stroke, so both arms, g and f, start from the same pixel.
       p.ink_at(0, 0, "be2d3l6u4g2e5f5h2u7d2ngf");
       p.fill();
     }},
    {'y',
     [](const GlyphPen& p) {  // yagi beam on a mast
       p.ink_at(0, 6, "u10");
       p.ink_at(-7, -4, "r14");
       p.ink_at(-6, -7, "d6");
       p.ink_at(-2, -6, "d4");
       p.ink_at(2, -6, "d4");
       p.ink_at(6, -5, "d2");
     }},
    {'*',
     [](const GlyphPen& p) {  // snow: a snowflake
       p.ink_at(-6, 0, "r12");
       // The sign before the first number makes an m move relative: from (-3, -4), m+6,+8 draws to
       // (3, 4). Without the sign the numbers would be screen coordinates.
       p.ink_at(-3, -4, "m+6,+8");
       p.ink_at(3, -4, "m-6,+8");
       p.ink_at(-7, -1, "d2");
       p.ink_at(7, -1, "d2");
     }},
    {'C',
     [](const GlyphPen& p) {  // canoe with a paddler
       p.ink_at(-9, -2, "f2r14e2l18");
       // The hull's outline covers y -2 to y 0, which leaves y -1 as the only row inside. The
       // centre is itself an outline pixel and cannot serve as the seed.
       p.fill(0, -1);
       p.disc(0, -7, 1.5);
       p.ink_at(0, -5, "d3");
       p.ink_at(-5, -7, "m+9,+8");
       p.ink_at(3, 1, "r2d1l2");
     }},
    {'`',
     [](const GlyphPen& p) {  // dish antenna; the alternate code is rain (a decoration)
       // The row has already matched, so returning here draws nothing and no later row is tried.
       // The rows for e, p and U do the same.
       if (p.alternate) return;
       p.ink_at(-6, -6, "g1d3f2r2f1r2e1m-7,-6");
       p.fill(-5, -2);
       p.ink_at(-3, -3, "m+5,-4");
       p.ring(3, -7, 1);
       p.ink_at(-3, 1, "d3");
       p.ink_at(-6, 4, "r6");
     }},
    {'_', [](const GlyphPen& p) { p.disc(0, 0, 5); }},  // weather station
    {'W',
     [](const GlyphPen& p) {  // weather service
       p.ring(0, 0, 6);
       p.disc(0, 0, 3);
     }},
    {'#',
     [](const GlyphPen& p) {  // digipeater
       p.screen.pset(p.x, p.y, 10);
       p.paint_at(0, 0, 10, "dg3lu3h3r3e3rf3r3g3d3lh4");
       // The outline is in colour 10 and the paint in the symbol's colour. The seed is one pixel
       // above the centre because the centre was just set to 10, the border colour, where a fill
       // would stop at once.
       p.fill(0, -1, p.colour, 10);
     }},
    // --- Vehicles.
    {'b',
     [](const GlyphPen& p) {  // bicycle
       p.ring(-5, 2, 3);
       p.ring(5, 2, 3);
       p.ink_at(-5, 2, "m+3,-4m+2,+4l5");
       p.ink_at(-2, -2, "r5m-3,+4");
       p.ink_at(3, -2, "m+2,+4");
       p.ink_at(3, -2, "u2r1");
       p.ink_at(-3, -3, "r2");
     }},
    {'<',
     [](const GlyphPen& p) {  // motorcycle with a rider
       p.ring(-5, 3, 3);
       p.ring(5, 3, 3);
       p.ink_at(-4, 1, "e3r5f2d1l10");
       p.fill(1, -1);
       p.ink_at(-5, 3, "e2");
       p.ink_at(4, 0, "f1d2");
       p.ink_at(3, -1, "e2r1");
       p.disc(-1, -7, 1.5);
       p.ink_at(-1, -5, "d3");
       p.ink_at(-1, -4, "r3f1");
     }},
    {'>',
     [](const GlyphPen& p) {  // car
       car_body(p);
       // The stroke pair d3u3 draws the pillar between the windows and returns along it, so the
       // roof continues at y -3; f3 then ends the windscreen at (6, 0).
       p.ink("m-12,-3e2r3d3u3r3f3");
     }},
    {'P',
     [](const GlyphPen& p) {  // police car; in the alternate table a parking sign
       car_body(p);
       p.ink("m-12,-3e2r3d3u3r3f3");
       if (p.alternate) {
         p.ink("bg4bl4u8r5fdg2l4");
       } else {
         // The roof ended at (6, 0), so these strokes lay three rows, y 0 to 2, from x 6 to x -6
         // over the body, in colour 9 whatever the symbol's colour is.
         p.screen.draw("c9l12dr12dl12");
       }
     }},
    {'k',
     [](const GlyphPen& p) {  // truck
       car_body(p);
       p.ink("m-8,-3u2r3f3");
     }},
    {'v',
     [](const GlyphPen& p) {  // van
       car_body(p);
       p.ink("m-14,-2u3rd3u3r4d3u3r4d3u3r2f3");
     }},
    {'a',
     [](const GlyphPen& p) {  // ambulance
       car_body(p);
       p.ink("m-14,-2u3rd3u3r4d3u3r4d3u3r2f3");
       // The roof ended at (7, 0); bl steps to (6, 0) without drawing, and the stripe covers y 0
       // and 1 from there to x -5.
       p.screen.draw("c12bll11dr11");
     }},
    {'=',
     [](const GlyphPen& p) {  // train: a locomotive
       p.ink_at(-8, 2, "u7r5d3r9d4l14");
       p.fill(0, 0);
       p.ink_at(3, -2, "u3r1d3");
       // Colour 0 cuts the cab window out of the painted body, so this must come after the fill.
       p.paint_at(-7, -4, 0, "r2d1l2");
       p.ink_at(6, 2, "f2l2");
       for (int dx : {-5, -1, 3}) p.ring(dx, 4, 1.5);
     }},
    {'j',
     [](const GlyphPen& p) {  // jeep
       car_body(p);
       p.ink("m-12,-3u3r7d3");
       p.ink_at(2, -4, "f3");
       p.ring(-8, -2, 1.5);
     }},
    {'u',
     [](const GlyphPen& p) {  // tractor-trailer
       p.ink_at(-8, 2, "u7r11d7l11");
       p.ink_at(4, 2, "u5r2f2d3l4");
       for (int dx : {-6, -3, 1, 6}) p.ring(dx, 3, 1.5);
     }},
    {'f',
     [](const GlyphPen& p) {  // fire truck with its ladder
       p.ink_at(-8, 2, "u5r11d5l11");
       p.ink_at(3, 2, "u5r2f3d2l5");
       p.ink_at(-8, -6, "r10");
       p.ink_at(-8, -4, "r10");
       for (int dx : {-7, -4, -1, 2}) p.ink_at(dx, -6, "d2");
       p.dot(5, -4);
       p.ring(-5, 3, 1.5);
       p.ring(5, 3, 1.5);
     }},
    {'[',
     [](const GlyphPen& p) {  // walker
       p.disc(0, -6, 2);
       p.ink_at(0, -4, "d5");
       p.ink_at(0, -3, "g3");
       p.ink_at(0, -3, "f3");
       p.ink_at(0, 1, "g4");
       p.ink_at(0, 1, "f3d1");
     }},
    {']',
     [](const GlyphPen& p) {  // mailbox on a post
       p.ink_at(-6, -1, "r9d4l9u4");
       p.ink_at(-6, -1, "u1e2r5f2d1");
       // The line at y -1 separates the box from its rounded lid. The seed below it paints only y
       // 0 to 2, and the lid stays an outline.
       p.fill(-2, 1);
       p.ink_at(-2, 3, "d4");
       p.ink_at(4, -2, "u4r3d2l3");
     }},
    {'}',
     [](const GlyphPen& p) {  // bridge
       p.ink_at(-8, 1, "r16");
       p.ink_at(-8, 2, "r16");
       arc(p, 0, 2, 8, 0, kPi);
       for (int dx : {-4, 0, 4}) p.ink_at(dx, -3, "d3");
       for (int dx : {-7, 7}) p.ink_at(dx, 2, "d2");
       // Each ef goes one pixel up and one down while moving two to the right, so the eight pairs
       // make a ripple from x -8 to x 8.
       p.ink_at(-8, 6, "efefefefefefefef");
     }},
    {'x',
     [](const GlyphPen& p) {  // accident: a bold cross with a burst
       p.ink_at(-5, -4, "m+10,+8");
       p.ink_at(-4, -4, "m+10,+8");
       p.ink_at(5, -4, "m-10,+8");
       p.ink_at(4, -4, "m-10,+8");
       p.ink_at(0, -7, "d1");
       p.ink_at(0, 6, "d1");
       p.ink_at(-8, 0, "r1");
       p.ink_at(7, 0, "r1");
     }},
    {';',
     [](const GlyphPen& p) {  // campsite: a tent
       p.ink_at(-7, 4, "r14m-7,-10m-7,+10");
       p.ink_at(0, -1, "m-2,+5");
       p.ink_at(0, -1, "m+2,+5");
       p.ink_at(0, -6, "u2");
       // The door flaps meet at (0, -1) and reach the base line at y 4. Both seeds lie outside
       // them, so the doorway stays unpainted.
       p.fill(-3, 2);
       p.fill(3, 2);
     }},
    {'.',
     [](const GlyphPen& p) {  // point of interest: cross hairs
       p.ring(0, 0, 4);
       p.ink_at(-7, 0, "r4");
       p.ink_at(3, 0, "r4");
       p.ink_at(0, -6, "d3");
       p.ink_at(0, 3, "d3");
     }},
    {'/', [](const GlyphPen& p) { p.disc(0, 0, 3); }},  // dot
    {'G',
     [](const GlyphPen& p) {  // gathering point: a flag
       p.ink_at(-4, 6, "u13");
       p.ink_at(-3, -7, "r8g2f2l8u4");
       p.fill(0, -5);
       p.ink_at(-6, 6, "r4");
     }},
    {'q',
     [](const GlyphPen& p) {  // grid square
       p.ink_at(-6, -4, "r12d8l12u8");
       p.ink_at(-2, -4, "d8");
       p.ink_at(2, -4, "d8");
       p.ink_at(-6, -1, "r12");
       p.ink_at(-6, 1, "r12");
     }},
    {'\'',
     [](const GlyphPen& p) {
       if (p.alternate) {  // aircraft crash
         // The outline passes through (0, 0) again between the tail and the wing, which leaves two
         // separate areas with a seed for each. The strokes r12l18r8 draw the ground from x 9 to x
         // -9 and return to (-1, 1); c15 changes the colour for the closing zigzag.
         p.ink_at(0, 0, "e5u2e2f3g6l4h5l2d2f4r12l18r8u4c15e2h3e4h3");
         p.fill(5, -3);   // the tail fin
         p.fill(-4, -2);  // the wing on the ground
       } else {           // small aircraft
         // The blank step bg starts the outline at (-1, 1), which keeps the centre inside it for
         // the fill, and the last stroke, r6, returns to that pixel.
         p.turned("bgd5l2dr6ul2u5r6uh2l4u3hgd3l4g2dr6");
         p.fill_turned();
         p.fill_turned(0, 3);  // the tail, which the pen pixel cuts off
       }
     }},
    {'^',
     [](const GlyphPen& p) {  // large aircraft
       p.turned("bg2d5g2m+4,-2m+4,2h2u5f4u3h5u2h1g1d2g5d3e4");
       p.fill_turned();
     }},
    {'O',
     [](const GlyphPen& p) {  // balloon
       p.disc(0, -3, 6);
       p.ink_at(-3, 1, "m+2,+3");
       p.ink_at(3, 1, "m-2,+3");
       p.ink_at(-1, 4, "r2d2l2u2");
     }},
    {'X',
     [](const GlyphPen& p) {
       if (p.alternate) {  // pharmacy: "Rx"
         p.ink_at(-5, 3, "u7r3f1d1g1l3");
         p.ink_at(-3, -1, "f4");
         p.ink_at(1, 0, "f3");
         p.ink_at(4, 0, "g3");
       } else {  // helicopter
         p.ink_at(-8, -6, "r16");
         p.ink_at(0, -6, "d2");
         p.disc(-1, -1, 4);
         p.ink_at(3, -1, "r5u2");
         p.ink_at(-3, 2, "d2");
         p.ink_at(1, 2, "d2");
         p.ink_at(-5, 4, "r7");
       }
     }},
    {'Y',
     [](const GlyphPen& p) {  // yacht
       p.ink_at(0, 0, "l6d2r13e2l8");
       // The hull left the pen at (1, 0), and these strokes rely on it: r3 goes along the deck to
       // x 4, and u11 raises the mast to (4, -11).
       p.ink("r3u11m-8,8r13m-4,-4");
       p.fill(0, 1);
     }},
    {'s',
     [](const GlyphPen& p) {  // ship
       p.ink_at(0, 0, "l6d2r13e2l8");
       p.ink("l4u4r8f3h6");
       p.fill();
       p.fill(0, 1);
     }},
    {'o',
     [](const GlyphPen& p) {  // lookout: binoculars
       p.ink_at(-6, 0, "u4r5d4");
       p.ink_at(1, 0, "u4r5d4");
       p.ink_at(-1, -2, "r2");
       p.ring(-3, 2, 2.5);
       p.ring(3, 2, 2.5);
     }},
    {'m',
     [](const GlyphPen& p) {  // mobile phone
       p.ink_at(-3, -5, "r6d11l6u11");
       p.ink_at(-2, -4, "r4d4l4u4");
       p.ink_at(2, -5, "u3");
       for (int dy : {2, 4}) {
         p.dot(-1, dy);
         p.dot(1, dy);
       }
     }},
    {'e',
     [](const GlyphPen& p) {  // horse; the alternate code is sleet (a decoration)
       if (p.alternate) return;
       p.ink_at(-4, 6, "r8u2h1m+1,-3u3h2h1g1l2g3g1f1r2e1r1m-1,+3g1d1l1d2");
       p.fill(0, 3);
       p.paint_at(-2, -3, 0, "r0");
     }},
    {'p',
     [](const GlyphPen& p) {  // dog; the alternate code is partly cloudy (a decoration)
       if (p.alternate) return;
       p.ink_at(-8, -5, "f3r7e2u1e1f1r2d1l2g2d5l1u3l5d3l1u3l2u2");
       p.fill();
     }},
    {'i',
     [](const GlyphPen& p) {  // island with a palm
       p.ink_at(-7, 4, "e2r2e1r4f1r2f2l14");
       p.fill(0, 3);
       p.ink_at(0, 1, "u3e1u3");
       // The trunk ends at (1, -6), where the leaves begin. Four of them carry n, which returns
       // the pen to that point after each; the fifth, h2l1, is last and needs no return.
       p.ink_at(1, -6, "nl4ng3nr4nf3h2l1");
     }},
    {'!',
     [](const GlyphPen& p) {  // emergency
       p.paint_at(0, 0, 12, "bd8h10e10f10g10");
       // The diamond closes at (0, 8), and the mark is drawn from there. The first bu4 reaches (0,
       // 4) for the dot, the second (0, 0) for the foot of the stem.
       p.ink("bu4lher2fglbu4m-2,-6e2f2m-2,6u6fd2");
     }},
    {',',
     [](const GlyphPen& p) {  // church
       p.ink_at(-7, 4, "u5m+4,-3m+4,+3d5l8");
       p.ink_at(1, 4, "u9r4d9l4");
       p.ink_at(1, -5, "m+2,-3m+2,+3");
       p.ink_at(3, -8, "u3");
       p.ink_at(2, -10, "r2");
       p.ink_at(-4, 4, "u2r1d2");
     }},
    {'+',
     [](const GlyphPen& p) {  // first aid
       p.ink_at(0, 0, "bg2l4u3r4u3r4d3r4d3l4d3l4u3");
       // The paint is colour 4 and the border is the symbol's colour, so the edge follows the
       // symbol while the inside is fixed.
       p.fill(0, -1, 4, p.colour);
     }},
    {':',
     [](const GlyphPen& p) {  // fire: a flame
       p.ink_at(0, 5, "l3h2u2e2u2e3f1d2f2e1u1f1d4g2g1l2");
       p.fill();
       p.paint_at(0, 3, 0, "h1u2e1f1d2g1");
     }},
    {'S',
     [](const GlyphPen& p) {
       if (p.alternate) {  // satellite
         p.ink_at(-2, -2, "r4d4l4u4");
         p.fill(0, 0);
         p.ink_at(-8, -1, "r4d2l4u2");
         p.ink_at(4, -1, "r4d2l4u2");
         p.ink_at(-4, 0, "r2");
         p.ink_at(2, 0, "r2");
         p.ink_at(0, -2, "u2l1r2");
       } else {  // space shuttle
         p.ink_at(0, -7, "f2d5f4d2l4d1l4u1l4u2e4u5e2");
         p.fill();
       }
     }},
    {'%',
     [](const GlyphPen& p) {  // power line pylon
       p.ink_at(-4, 6, "m+3,-12r2m+3,+12");
       p.ink_at(-7, -4, "r14");
       p.ink_at(-5, -1, "r10");
       p.ink_at(-3, 1, "m+5,+5");
       p.ink_at(3, 1, "m-5,+5");
       for (int dx : {-7, 7}) p.ink_at(dx, -4, "d1");
       for (int dx : {-5, 5}) p.ink_at(dx, -1, "d1");
     }},
    {'Z',
     [](const GlyphPen& p) {  // factory
       // Each e3d3 climbs three pixels to the right and drops straight back to y -1, one tooth of
       // the roof. Three teeth take the pen from x -8 to x 1, and r2u7 goes on to the chimney.
       p.ink_at(-8, 5, "u6e3d3e3d3e3d3r2u7r2d13l13");
       p.fill(0, 2);
     }},
    {'{',
     [](const GlyphPen& p) {  // fog
       p.ink_at(-7, -4, "r5br2r5");
       p.ink_at(-5, -1, "r5br2r5");
       p.ink_at(-7, 2, "r5br2r5");
       p.ink_at(-5, 5, "r5br2r5");
     }},
    {'Q',
     [](const GlyphPen& p) {  // earthquake: a seismograph trace
       p.ink_at(-8, 0, "r2m+1,-4m+2,+8m+2,-8m+2,+8m+1,-4r2");
       p.ink_at(-8, 6, "r6e1f1r7");
     }},
    {'U',
     [](const GlyphPen& p) {  // bus; the alternate code is sunny (a decoration)
       if (p.alternate) return;
       p.ink_at(-8, 3, "u7r16d7l16");
       for (int dx : {-7, -3, 1, 5}) p.ink_at(dx, -3, "r2d2l2u2");
       p.disc(-5, 4, 1.5);
       p.disc(5, 4, 1.5);
     }},
    {'R',
     [](const GlyphPen& p) {
       if (p.alternate) {  // restaurant: fork and knife
         p.ink_at(-5, -4, "d2r2u2");
         p.ink_at(-4, -4, "d8");
         p.ink_at(2, -4, "d8");
         p.ink_at(2, -4, "r1d4l1");
       } else {  // race car
         car_body(p);
         p.ink("m-12,-2r3e1r2f1r5");
         p.ink_at(-8, -3, "r3");
         p.ink_at(-7, -3, "d3");
       }
     }},
    {'M',
     [](const GlyphPen& p) {  // mountain
       // The slopes add up to 5 + 2 + 4 + 5 = 16 across and -6 + 2 - 6 + 10 = 0 down, so l16
       // closes the ridge on its start. Changing one slope means adjusting another, or the fill
       // escapes.
       p.ink_at(-8, 4, "m+5,-6m+2,+2m+4,-6m+5,+10l16");
       p.fill(0, 2);
     }},
    {'\\',
     [](const GlyphPen& p) {  // direction finder
       p.ink_at(0, 0, "bd3l8e9f9l11");
       p.fill();
       p.screen.draw("c0bll2gdfr3u6br5bd3l3d4u2r3");
     }},
    {'d',
     [](const GlyphPen& p) {  // drone
       p.ink_at(-4, -3, "m+8,+6");
       p.ink_at(4, -3, "m-8,+6");
       for (int dx : {-4, 4}) {
         for (int dy : {-3, 3}) p.ring(dx, dy, 2.5);
       }
       p.disc(0, 0, 1.5);
     }},
    {'K',
     [](const GlyphPen& p) {  // school
       p.ink_at(-7, 4, "u6r14d6l14");
       p.ink_at(-7, -2, "m+7,-4m+7,+4");
       p.ink_at(0, -6, "u4r3d1l3");
       p.ink_at(-1, 4, "u3r2d3");
       p.ink_at(-5, 0, "r2");
       p.ink_at(3, 0, "r2");
     }},
    {'V',
     [](const GlyphPen& p) {  // television
       p.ink_at(-6, -3, "r12d8l12u8");
       p.ink_at(-4, -1, "r6d4l6u4");
       p.dot(4, 0);
       p.dot(4, 2);
       p.ink_at(-1, -3, "m-3,-5");
       p.ink_at(1, -3, "m+3,-5");
     }},
    {'g',
     [](const GlyphPen& p) {  // glider
       p.ink_at(-8, -2, "r16");
       p.ink_at(-7, -1, "r14");
       p.ink_at(0, -5, "d11");
       p.ink_at(-3, 5, "r6");
     }},
    {'@',
     [](const GlyphPen& p) {  // hurricane
       p.disc(0, 0, 2.5);
       // The two arms are the same quarter arc turned by half a circle about the centre. The
       // second ends 0.01 short of 2 pi, which is the same direction as angle zero.
       for (double r : {4.0, 5.0}) {
         arc(p, 4, -2, r, kPi / 2, kPi);
         arc(p, -4, 2, r, 3 * kPi / 2, 2 * kPi - 0.01);
       }
     }},
    {'L',
     [](const GlyphPen& p) {  // lighthouse
       p.ink_at(-3, 6, "m+1,-9r4m+1,+9l6");
       p.fill(0, 2);
       p.ink_at(-2, -3, "u3r4d3");
       p.ink_at(-2, -6, "e2f2");
       p.ink_at(-4, -5, "l3");
       p.ink_at(4, -5, "r3");
       p.paint_at(-2, 1, 0, "r4");
     }},
    {'N',
     [](const GlyphPen& p) {  // buoy
       p.ink_at(-4, 3, "u2e2r4f2d2l8");
       p.fill(0, 1);
       p.ink_at(0, -1, "u4");
       p.ring(0, -6, 1.5);
       p.ink_at(-8, 5, "efefefefefefefef");
     }},
    // --- The remaining codes, tested last.
    {'"',
     [](const GlyphPen& p) {  // raindrops
       // Each pair is the middle of a drop. The outline starts three pixels above it, at (-5, -5)
       // for the first, and closes round it, so the middle also serves as the seed.
       for (auto [dx, dy] : {std::pair{-5, -2}, {5, -2}, {0, 3}}) {
         p.ink_at(dx, dy - 3, "g2d2f1r2e1u2h2");
         p.fill(dx, dy);
       }
     }},
    {')',
     [](const GlyphPen& p) {  // wheelchair
       p.ring(-1, 3, 4);
       p.disc(-3, -7, 1.5);
       p.ink_at(-3, -5, "d5r5d4r2");
       p.ink_at(-3, -3, "r3");
     }},
    {'c',
     [](const GlyphPen& p) {  // DX station: a globe
       p.ring(0, 0, 6);
       // These are the half height and half width of the ring just drawn: the radius counts
       // horizontally up to aspect 1 and vertically above it.
       double v = p.aspect <= 1 ? 6 * p.aspect : 6, h = p.aspect <= 1 ? 6 : 6 / p.aspect;
       // The meridian is an ellipse as high as the ring and 0.4 times as wide. With aspect 0.8, v
       // is 4.8 and h is 6, so the ratio is 4.8 / 2.4 = 2; being above 1, it makes v the vertical
       // radius.
       p.screen.circle(p.x, p.y, v, p.colour, platform::Screen::kFull, platform::Screen::kFull,
                       v / (0.4 * h));
       p.ink_at(-6, 0, "r12");
     }},
    {'n',
     [](const GlyphPen& p) {  // network node
       p.ink_at(0, -5, "m-6,+9r12m-6,-9");
       p.disc(0, -5, 1.5);
       p.disc(-6, 4, 1.5);
       p.disc(6, 4, 1.5);
     }},
    {'z',
     [](const GlyphPen& p) {  // shelter
       p.ink_at(-8, -1, "m+8,-6m+8,+6");
       p.ink_at(-6, -1, "d6");
       p.ink_at(6, -1, "d6");
       p.ink_at(-8, 5, "r16");
       p.disc(0, 0, 1.5);
       p.ink_at(0, 2, "d3");
       p.ink_at(-2, 3, "r4");
     }},
    {'|',
     [](const GlyphPen& p) {  // radio tower
       p.ink_at(-3, 6, "m+2,-12r2m+2,+12");
       // One line zigzags up between the legs in steps that narrow with them: (-3, 6), (2, 3),
       // (-2, 0), (1, -3) and (-1, -6), the top of the left leg.
       p.ink_at(-3, 6, "m+5,-3m-4,-3m+3,-3m-2,-3");
       p.dot(0, -8);
     }},
    {'~',
     [](const GlyphPen& p) {  // waves
       p.ink_at(-8, -1, "e2f2e2f2e2f2e2f2");
       p.ink_at(-8, 3, "e2f2e2f2e2f2e2f2");
     }},
    {'1',
     [](const GlyphPen& p) {  // numbered markers of the alternate table
       p.ring(0, 0, 7);
       p.screen.set_pen(p.x + 1, p.y);
       // The row is found under '1', but p.code still holds the symbol's own digit, so '5' gives
       // the strokes of 5. The strokes must be at least two characters long, since substr throws
       // beyond the end.
       p.ink(overlay_strokes(p.code - '0').substr(2));  // without its black
     }},
};

}  // namespace

// Codes '1' to '8' share one row, while '9' has its own and '0' has none. The folded code serves
// only the search; the row receives the pen unchanged. A code without a row draws nothing, and the
// caller is not told.
void draw_main_glyph(const GlyphPen& p) {
  char code = p.code >= '1' && p.code <= '8' ? '1' : p.code;
  for (const GlyphRow& row : kRows) {
    if (row.code == code) {
      row.draw(p);
      return;
    }
  }
}

}  // namespace zorv::display
