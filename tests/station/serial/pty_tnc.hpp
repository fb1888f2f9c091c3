// The TNC simulator on a real pseudo-terminal, for the station to open as a serial port. It
// runs on the station's own (manual) clock and is served from the station's waits: before the
// station sleeps, whatever it wrote is handed to the TNC and the TNC's answer is on the line
// before the clock moves on, so the exchanges run at simulated speed and in a fixed order.
#pragma once

#include <string>
#include <vector>

#include "common/platform/platform.hpp"
#include "tools/tncsim/tnc_sim.hpp"

namespace zorv::testing {

class PtyTnc : public platform::WaitSource {
 public:
  explicit PtyTnc(platform::Platform& p, tncsim::TncOptions options = {},
                  std::vector<tncsim::FeedLine> feed = {});
  ~PtyTnc() override;
  PtyTnc(const PtyTnc&) = delete;
  PtyTnc& operator=(const PtyTnc&) = delete;

  // The pseudo-terminal's device, for a --port option ("COM1=" + device()).
  const std::string& device() const { return path_; }
  // Every byte the station has written, in order (taking what is still on its way first).
  const std::string& received();
  // Takes what the station writes and never answers (a TNC that is switched off).
  bool silent = false;
  tncsim::Tnc tnc;

  void prepare_wait(platform::WaitSet& w) override;
  void after_wait() override;

 private:
  // Takes the station's bytes (waiting up to wait_ms for the first) and puts the TNC's
  // answer on the line.
  void serve(int wait_ms);

  platform::Platform& p_;
  int master_ = -1;
  int watch_ = -1;  // the station's side, opened once more only to see when input is there
  std::string path_;
  std::string received_;
};

}  // namespace zorv::testing
