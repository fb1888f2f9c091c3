// The "sim:" device: the TNC simulator running inside the program, woken by its due times.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "common/platform/basic_error.hpp"
#include "common/platform/clock.hpp"
#include "common/platform/files.hpp"
#include "common/platform/serial_devices.hpp"
#include "common/text/basic.hpp"
#include "tools/tncsim/tnc_sim.hpp"

namespace zorv::platform {

namespace {

// Drives the simulator from the port's calls. It has no descriptor, so due_in() is what tells a
// wait when to end, and the simulator's run() is called only from receive().
class SimDevice : public SerialDevice {
 public:
  SimDevice(const Clock& clock, std::unique_ptr<tncsim::Tnc> tnc)
      : clock_(clock), tnc_(std::move(tnc)) {}
  // The result is negative when the due time has already passed.
  double due_in() const override { return tnc_->next_due() - clock_.now(); }
  std::size_t receive(std::string& to, std::size_t room) override {
    tnc_->run();
    std::string out = tnc_->take_output();
    std::size_t n = std::min(room, out.size());
    to.append(out, 0, n);
    // Output beyond the room is discarded with out: 100 characters with room for 60 give 60
    // appended and 40 reported.
    return out.size() - n;
  }
  void send(std::string_view text) override { tnc_->input(text); }
  int modem_control() override { return kept_; }
  void set_modem_control(int bits) override { kept_ = bits & (kDtr | kRts); }
  bool dsr() override { return true; }

 private:
  const Clock& clock_;
  std::unique_ptr<tncsim::Tnc> tnc_;
  // The modem bits are only remembered for reading back; the simulator is not told of them.
  int kept_ = kDtr | kRts;
};

[[noreturn]] void cannot_open(const std::string& form, const std::string& why) {
  throw BasicError(err::kDeviceFault, "sim:" + form + ": " + why);
}

}  // namespace

std::unique_ptr<SerialDevice> open_sim(const std::string& form, const Files& files,
                                       const Clock& clock) {
  auto fail = [&](const std::string& why) { cannot_open(form, why); };
  std::vector<std::string> parts;
  // Even an empty form yields one part, so parts[0] below exists.
  for (std::size_t i = 0; i <= form.size();) {
    std::size_t j = std::min(form.find(',', i), form.size());
    parts.push_back(text::trim(form.substr(i, j - i)));
    i = j + 1;
  }
  try {
    tncsim::TncOptions o;
    for (std::size_t k = 1; k < parts.size(); ++k) {
      const std::string& opt = parts[k];
      // Without a "=", find() gives npos, and adding 1 wraps to 0, so value is the whole option;
      // "loop" does not use it. "rate=2.5" gives "2.5".
      std::string value = opt.substr(opt.find('=') + 1);
      if (opt == "loop") {
        o.loop = true;
      } else if (opt.starts_with("rate=")) {
        char* end = nullptr;
        o.rate = std::strtod(value.c_str(), &end);
        // strtod() stops at the first character it cannot use, so "2x" leaves end at the "x" and
        // is refused.
        if (value.empty() || *end) fail("bad rate " + value);
      } else if (opt.starts_with("echo=") && !value.empty()) {
        o.echo = text::ucase(value);
      } else if (opt.starts_with("log=") && !value.empty()) {
        o.log = files.place(value).string();
      } else {
        fail("unknown option " + opt);
      }
    }
    std::vector<tncsim::FeedLine> feed;
    // An empty first part, as in ",loop", runs the simulator with no feed lines.
    if (!parts[0].empty()) {
      std::ifstream f(files.find(parts[0]), std::ios::binary);
      std::ostringstream s;
      s << f.rdbuf();
      // The test is on f, not s: copying an empty file sets the fail bit of s, while f stays good.
      if (!f) fail("cannot read the feed");
      feed = tncsim::parse_feed(s.str());
    }
    return std::make_unique<SimDevice>(clock, std::make_unique<tncsim::Tnc>(clock, feed, o));
  } catch (const BasicError& e) {
    // Errors from fail() already carry the form and number 25, so they pass unchanged; other
    // numbers are turned into 25 below.
    if (e.number == err::kDeviceFault) throw;
    cannot_open(form, e.detail);
  } catch (const std::exception& e) {
    cannot_open(form, e.what());
  }
}

}  // namespace zorv::platform
