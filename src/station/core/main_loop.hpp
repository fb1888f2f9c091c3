// The main loop: for now it waits for keys and dispatches those that exist (Alt-S the SETUP
// menu, F the FILE menu, Q the quit dialogue). Its top is where the error handler resumes.
#pragma once

namespace zorv {

struct Zorv;

// Runs until the operator quits the station (Q, then Q) or an `EndProgram`.
void run_main_loop(Zorv& z);

}  // namespace zorv
