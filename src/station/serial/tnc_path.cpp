/*
 * Keeps three paths in step: the one set by the operator, the one the next transmission needs and
 * the one the TNC was last given. A change leaves converse mode with Ctrl-C, sends destination and
 * path as one command and returns with "conv", with pauses between the steps. Interactive setting
 * reads the path back and takes the TNC's answer over the typed one. Two further checks test
 * whether the TNC responds and whether the last packet was heard again, the second purely from
 * time stamps in the link state.
 */
#include "station/serial/tnc_path.hpp"

#include <optional>

#include "common/text/basic.hpp"
#include "station/core/pause.hpp"
#include "station/core/timer_elapsed.hpp"
#include "station/core/zorv.hpp"
#include "station/serial/tnc_handoffs.hpp"
#include "station/serial/tnc_link.hpp"
#include "station/serial/tnc_pause.hpp"
#include "station/tables/prompt.hpp"
#include "station/tables/screen_frame.hpp"
#include "station/tables/status_lines.hpp"

namespace zorv {

namespace {

constexpr float kSendGuard = 5;            // a path change waits this long after a send
constexpr float kDigipeatCheckAfter = 13;  // seconds after a send
constexpr float kDigipeatHeardWithin = 23;
constexpr float kCheckedMark = 900;  // moves LastTncSend ahead once a packet is checked

// The path the TNC holds now, read back with "UN"; nullopt when the TNC did not answer.
std::optional<std::string> read_back_path(Zorv& z) {
  discard_tnc_input(z);
  tnc_command(z, "UN ");
  std::string reply = read_reply_line(z);
  // A first line this short cannot hold a path, so one more line is read in its place.
  if (reply.size() < 8) reply = read_reply_line(z);
  if (reply.empty()) return std::nullopt;
  return path_from_reply(reply);
}

std::string own_call(const Zorv& z) {
  return text::rtrim(z.tables.Stations[0].col(1, 9));
}

}  // namespace

void change_path(Zorv& z, bool force) {
  TncLink& t = z.tnc;
  if (force) {
    t.WantedPath = z.settings.UnprotoPath;
    draw_alternate_paths(z);
  }
  // Without a usable port `TncPath` stays as it was, so the change is tried again on a later call.
  if (t.WantedPath != t.TncPath && tnc_usable(z)) {
    float since = timer_elapsed(z.platform.clock().timer(), t.LastTncSend);
    if (since >= 0 && since < kSendGuard) {
      top_activity_message(z, "Pause, changing DIGI ", 9);
      pause(z, kSendGuard - since);
    }
    top_activity_message(z, "", 0);
    tnc_write(z, std::string(1, kCtrlC));
    tnc_pause(z, 0.1);
    tnc_command(z, t.UnprotoCommand + t.WantedPath);
    tnc_pause(z, 0.1);
    // A longer path gets more time: 20 characters add 0.1 second.
    tnc_pause(z, 0.005 * static_cast<double>(t.WantedPath.size()));
    tnc_command(z, "conv");
    tnc_pause(z, 0.1);
    t.TncPath = t.WantedPath;
    tnc_pause(z, 0.1);
  }
  if (z.settings.DisplayLock == kOff) draw_status_lines(z);
}

std::string path_from_reply(std::string_view reply) {
  std::string upper = text::ucase(reply);
  std::size_t via = text::instr(upper, "VIA", 7);
  if (via < 13 || via > 21) return {};
  // "UNPROTO ZORV VIA RELAY" has VIA at column 14; the cut starts one column earlier and gives "
  // VIA RELAY", whose leading blank lets the path be appended to the destination as it is.
  return text::mid(reply, via - 1);
}

void set_path_interactively(Zorv& z) {
  Settings& s = z.settings;
  TncLink& t = z.tnc;
  tnc_write(z, std::string(1, kCtrlC));
  redraw_menu_line(z);
  if (auto path = read_back_path(z)) s.UnprotoPath = *path;
  second_line_message(z, " Current digipeater path is" + s.UnprotoPath, 14);
  std::string answer = prompt(z, "Enter a new path, or NONE").text;
  z.errors.work_text = answer;
  std::optional<std::string> written;
  // Meteor scatter clears the path whatever was typed. Otherwise an empty answer leaves `written`
  // unset, and no path command is sent.
  if (answer == "NONE" || s.MscatterFormat != kOff) {
    written = "";
  } else if (!answer.empty()) {
    written = " VIA " + printable(answer);
  }
  if (written) tnc_command(z, t.UnprotoCommand + *written);
  tnc_pause(z, 0.2);
  tnc_pause(z, 0.003 * static_cast<double>(answer.size()));
  if (auto path = read_back_path(z)) {
    s.UnprotoPath = t.TncPath = *path;
  } else if (written) {
    s.UnprotoPath = *written;  // no TNC to ask: the path typed stands
  }
  tnc_pause(z, 0.02);
  tnc_command(z, "conv");
  redraw_menu_line(z);
}

void tnc_check(Zorv& z) {
  const Settings& s = z.settings;
  TncLink& t = z.tnc;
  if (s.SpaceFormat != kOff || s.GridInToFormat != kOff) return;
  tnc_write(z, std::string(1, kCtrlC));
  tnc_pause(z, 0.02);
  std::string reply = read_reply_line(z);
  if (reply.empty()) {
    tnc_write(z, "\r");
    tnc_pause(z, 0.02);
    reply = read_reply_line(z);
  }
  if (!reply.ends_with("cmd:")) top_activity_message(z, " TNC not responding ", 12);

  tnc_command(z, "MYCALL " + own_call(z));
  // Taking the answer here keeps it from being read as the reply to a later command.
  read_reply_line(z);
  tnc_command(z, "D");
  tnc_pause(z, 0.02);
  read_reply_line(z);
  if (!t.PendingTncCommand.empty()) {
    tnc_command(z, printable(t.PendingTncCommand));
    t.PendingTncCommand.clear();
    read_reply_line(z);
  }
  // On a resting port the command below is dropped, and `TncPath` must not name a path the TNC was
  // not given.
  if (tnc_usable(z)) t.TncPath = s.UnprotoPath;
  tnc_command(z, t.UnprotoCommand + s.UnprotoPath);
  tnc_pause(z, 0.05);
  tnc_command(z, "conv");
  tnc_pause(z, 0.1);
  send_own_status(z, text::rtrim(z.tables.Statuses[0].col(18)));
}

void digipeat_check(Zorv& z) {
  const Settings& s = z.settings;
  TncLink& t = z.tnc;
  if (s.TncPresent == kOff || s.XmtEnabled == kOff) return;
  // In " VIA GATE" columns 6 to 9 hold "GATE"; such a path, or one under 8 characters, is not
  // checked.
  if (t.TncPath.size() < 8 || text::mid(t.TncPath, 6, 4) == "GATE") return;
  float now = z.platform.clock().timer();
  // Raw differences: a send moved ahead as checked, or one from before midnight, is not due.
  if (now - t.LastTncSend <= kDigipeatCheckAfter) return;
  // A send at 1000 that is checked at 1014 is moved to 1900; the difference becomes -886, so the
  // next pass does not report the same packet again.
  t.LastTncSend += kCheckedMark;
  if (now - t.OwnPacketHeard > kDigipeatHeardWithin && s.MscatterFormat != kOn) {
    bottom_message(z, " ZORV did not see a DIGIpeat of your last packet...  ", 12);
  }
}

}  // namespace zorv
