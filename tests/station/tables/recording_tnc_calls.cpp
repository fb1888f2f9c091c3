// Test versions of the two TNC link routines that the table operations call, for tests that
// do not link the TNC link itself.
#include "common/text/basic.hpp"
#include "recording_handoffs.hpp"
#include "station/tables/station_tables_handoffs.hpp"

namespace zorv {

using testing::handoffs;

void change_path(Zorv&, bool force) {
  handoffs().calls.push_back(force ? "path forced" : "path");
}
void tnc_pause(Zorv&, double s) {
  handoffs().calls.push_back("pause " + text::number_text(static_cast<float>(s)));
}

}  // namespace zorv
