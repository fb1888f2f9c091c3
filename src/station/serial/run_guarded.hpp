// A statement run under the error handler, telling whether it completed.
#pragma once

#include <functional>

namespace zorv {

struct Zorv;

// Runs the statement through `guarded`; false when it failed and the handler went on with the
// next statement (`error state` then holds the error number).
bool run_guarded(Zorv& z, const std::function<void()>& statement);

}  // namespace zorv
