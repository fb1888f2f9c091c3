/*
 * Conducts the start-up dialogue with the TNC and picks the destination that goes in front of the
 * path. The destination is chosen first, since a later command line is built from it. The TNC is
 * then brought to command mode, takes the operator's file and after it the station's own settings,
 * and is put into converse mode at the end. Because of that order the station's settings win over
 * the same commands in the operator's file.
 */
#include "station/serial/tnc_init.hpp"

#include "common/text/basic.hpp"
#include "station/core/zorv.hpp"
#include "station/serial/command_file.hpp"
#include "station/serial/tnc_handoffs.hpp"
#include "station/serial/tnc_link.hpp"
#include "station/serial/tnc_pause.hpp"
#include "station/tables/screen_frame.hpp"

namespace zorv {

namespace {

constexpr double kCommandPause = 0.04;

bool aea(const Settings& s) {
  return s.TncType == -1;
}

void command(Zorv& z, std::string_view line) {
  tnc_command(z, line);
  tnc_pause(z, kCommandPause);
}

// A `DualBandTnc` of 2 gets no HBAUD or VHF command on either band; a 1 gets them only with HF
// mode off, and only for an AEA TNC.
void band_setup(Zorv& z) {
  const Settings& s = z.settings;
  if (s.HfMode != kOff) {
    if (s.DualBandTnc == 1) {
      command(z, "~a");
    } else if (s.DualBandTnc == 2) {
      command(z, "|0");
    } else if (aea(s)) {
      command(z, "HBAUD 300");
      command(z, "VHF off");
    }
    command(z, "MAX 1");
    command(z, "AX25 off");
  } else {
    if (s.DualBandTnc != 0) command(z, "|A");
    if (s.DualBandTnc != 2 && aea(s)) {
      command(z, "HBAUD 1200");
      command(z, "VHF on");
    }
  }
}

std::string alias(const Settings& s) {
  if (s.DualBandTnc != 0) return s.HfAlias + "/" + s.VhfAlias;
  return s.HfMode != kOff ? s.HfAlias : s.VhfAlias;
}

}  // namespace

void choose_unproto_command(Zorv& z) {
  const Settings& s = z.settings;
  std::string& u = z.tnc.UnprotoCommand;
  u = s.SpecialMode != kOff ? "UN SPCL" : "UN ZORV";
  if (!s.AltNetAddress.empty()) u = "UN " + s.AltNetAddress;
  if (s.MscatterFormat != kOff || s.SpaceFormat != kOff || s.GridInToFormat != kOff) {
    // Worked out before the own station record is rewritten below, because the position is decoded
    // from that record.
    std::string locator = own_grid_locator(z);
    u = "UN " + locator;
    z.tables.Stations[0] = z.tables.Stations[0].col(1, 17) + "[" + locator;
    z.tables.Statuses[0] = z.tables.Statuses[0].col(1, 17) + "[" + locator;
    if (s.MscatterFormat != kOff) {
      std::string first = first_outgoing_message(z);
      if (!first.empty()) u = "UN " + text::mid(first, 4, 6);
    }
  }
  if (s.GameMode != kOff) u = "UN GAME";
}

std::string init_file_name(const Zorv& z) {
  return aea(z.settings) ? "SYSTEM\\initAEA.tnc" : "SYSTEM\\initTAPR.tnc";
}

void initialize_tnc(Zorv& z) {
  const Settings& s = z.settings;
  TncLink& t = z.tnc;
  choose_unproto_command(z);
  if (!tnc_usable(z)) return;
  const std::string notice = " * Initializing TNC *";
  top_activity_message(z, notice, 14);

  tnc_write(z, std::string(3, kCtrlC));
  tnc_pause(z, 1.2);
  send_command_file(z, init_file_name(z), kCommandPause);
  // Repeats the path last given to the TNC, so running the sequence again does not lose it.
  command(z, t.UnprotoCommand + t.TncPath);
  command(z, "MYCALL " + text::rtrim(z.tables.Stations[0].col(1, 9)));
  band_setup(z);
  if (s.MscatterFormat != kOff) tnc_command(z, "FULL ON");
  command(z, "MYA " + alias(s));
  command(z, "conv");

  // The notice goes, unless an error report has been printed over it.
  if (z.platform.screen.text_row(1).substr(59, 20) == text::pad(notice, 20)) {
    top_activity_message(z, "", 0);
  }
  // Counts as a send 3.5 seconds ago, so a path change right after this waits 5 - 3.5 = 1.5
  // seconds.
  t.LastTncSend = z.platform.clock().timer() - 3.5f;
}

}  // namespace zorv
