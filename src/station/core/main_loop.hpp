// The main loop: for now it waits for keys and dispatches those that exist (Alt-S the SETUP
// menu, Q to end). Its top is where the error handler resumes.
#pragma once

namespace zorv {

struct Zorv;

// Runs until the operator ends the station (Q) or an `EndProgram`.
void run_main_loop(Zorv& z);

}  // namespace zorv
