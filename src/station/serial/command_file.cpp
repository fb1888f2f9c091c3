/*
 * Feeds a file of TNC commands to the TNC one line at a time with a pause after each, until the
 * file ends, a read fails or the TNC port is no longer usable.
 */
#include "station/serial/command_file.hpp"

#include <optional>

#include "station/core/zorv.hpp"
#include "station/serial/run_guarded.hpp"
#include "station/serial/tnc_link.hpp"
#include "station/serial/tnc_pause.hpp"

namespace zorv {

void send_command_file(Zorv& z, const std::string& name, double pause_seconds) {
  if (!tnc_usable(z)) return;
  std::optional<platform::InputFile> in;
  z.errors.file_name = name;
  if (!run_guarded(z, [&] { in.emplace(z.files.open_input(name)); })) return;
  ChannelUse channel(z.errors, 3, [&] { in.reset(); });
  std::string line;
  bool more = false;
  auto next_line = [&] {
    // `in` is tested each time because the clean-up given to `ChannelUse` can empty it.
    more = in && !in->eof();
    if (more) line = in->read_line();
  };
  while (run_guarded(z, next_line) && more && tnc_usable(z)) {
    if (line.starts_with('*')) continue;
    tnc_command(z, line);
    tnc_pause(z, pause_seconds);
  }
}

}  // namespace zorv
