/*
 * Stands in for the parts of the station that the TNC link calls, noting calls in one shared
 * record and answering from it. Two of the functions go back into the real link, so their effects
 * show on the line.
 */
#include "recording_handoffs.hpp"

#include "station/core/zorv.hpp"
#include "station/serial/tnc_handoffs.hpp"
#include "station/serial/tnc_link.hpp"
#include "station/serial/tnc_path.hpp"

namespace zorv {

using testing::tnc_handoffs;

void draw_alternate_paths(Zorv& z) {
  tnc_handoffs().calls.push_back("alternates");
  // With no path set up, the draw is noted and WantedPath stays as it was.
  if (tnc_handoffs().alternate.empty()) return;
  z.tnc.WantedPath = tnc_handoffs().alternate;
  change_path(z, false);
}

void send_own_status(Zorv& z, std::string_view text) {
  tnc_handoffs().calls.push_back("status");
  tnc_handoffs().status_frames.emplace_back(text);
  send_text(z, text);
}

std::string own_grid_locator(Zorv&) {
  tnc_handoffs().calls.push_back("grid");
  return tnc_handoffs().locator;
}

std::string first_outgoing_message(Zorv&) {
  // Leaves no entry in the calls, unlike the other functions here.
  return tnc_handoffs().first_message;
}

void redraw_menu_line(Zorv&) {
  tnc_handoffs().calls.push_back("menu line");
}

void show_resume_message(Zorv&) {
  tnc_handoffs().calls.push_back("resume");
}

namespace testing {
TncHandoffs& tnc_handoffs() {
  static TncHandoffs h;
  return h;
}
}  // namespace testing

}  // namespace zorv
