// The main loop: after start-up the station runs it until it ends. Each pass polls, in this
// order, the tick, the held position, the TNC port, the mouse, the keyboard, the GPS or the
// single-port switch, the weather station or DF unit, and the street-atlas output; between
// passes it sleeps until the next of them is due or input arrives. Its top is where the error
// handler resumes.
#pragma once

#include <cstddef>

namespace zorv {

struct Zorv;

// Runs until the station ends (`EndProgram`: the quit dialogue, a closed window, the error
// report's Q).
void run_main_loop(Zorv& z);

// The loop's first values: the screen saver and the midnight test count from now.
void start_main_loop(Zorv& z);
// One pass, each step under the error handler.
void main_loop_pass(Zorv& z);
// Seconds until the next pass has work: 0 when it has some now.
double seconds_to_next_pass(Zorv& z);
// Sleeps that long, or until a key, a mouse report or a port's input comes.
void wait_for_next_pass(Zorv& z);

// The steps of a pass that other parts run too.
void held_position_step(Zorv& z);
void tnc_receive_step(Zorv& z);
// Characters waiting from the TNC: the line reader's and the port's.
std::size_t tnc_receive_waiting(Zorv& z);

// The keyboard handler: the key of this pass (or one from the keyboard, or the queued key) is
// upper-cased, remembered as `LastKey` and dispatched; then the notices that follow a key.
void keyboard_handler(Zorv& z);

}  // namespace zorv
