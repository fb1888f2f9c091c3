/*
 * Tells success from failure by a flag set only after the statement has returned.
 */
#include "station/serial/run_guarded.hpp"

#include "station/core/error_recovery.hpp"

namespace zorv {

bool run_guarded(Zorv& z, const std::function<void()>& statement) {
  bool done = false;
  guarded(z, [&] {
    statement();
    done = true;
  });
  return done;
}

}  // namespace zorv
