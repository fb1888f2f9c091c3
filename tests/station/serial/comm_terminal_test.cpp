/*
 * Runs the operator's terminal against a simulated TNC or a plain memory line, and checks the
 * bytes sent, the screen, the modem lines and the time taken. The terminal call returns only when
 * the session ends, so each test queues its whole key script first. What happens in the middle is
 * caught by screen dumps inside the script, or by wait sources that the platform calls while the
 * terminal waits. Both are read after the call has returned.
 */
#include "station/serial/comm_terminal.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tnc_station.hpp"

namespace zorv {
namespace {

using platform::kDtr;
using platform::kRts;
using testing::PtyTnc;
using testing::tnc_handoffs;
using testing::TncStation;

// The order counts, as tests compare these bytes as one block: Ctrl-C brings the TNC to command
// mode, and CONV comes last because whatever follows it is sent as text. The literal is split
// after \x03 since the E and c of Echo are hex digits and would be read as part of the escape.
const std::string kBackToZorv =
    "\x03"
    "Echo OFF\r"
    "FLOW off\r"
    "MCON off\r"
    "D\r"
    "CONV\r";

// The text rows of the screen at a point of a key script ({text FILE} dumps them).
struct Dump {
  // The name must differ between dumps that live at the same time, or the later one overwrites the
  // earlier. The destructor deletes the file, so the object has to outlive both the terminal call
  // and the last use of rows().
  explicit Dump(const std::string& name)
      : path(std::filesystem::path(::testing::TempDir()) / ("zorv_comm_" + name + ".txt")) {}
  std::filesystem::path path;
  std::string step() const { return "{text " + path.string() + "}"; }
  // Reads the file anew at each call. If the script never reached the dump step, the result is an
  // empty string.
  std::string rows() const {
    std::ifstream f(path);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
  ~Dump() { std::filesystem::remove(path); }
};

TEST(CommTerminal, EscapeHandsTheTncBackToZorvAltXLeavesItAsTheOperatorSetIt) {
  struct Case {
    const char* trigger;
    const char* leave;
    std::string set_up;  // what reaches the TNC before the keys
    bool restored;
  };
  // Split after \x03 for the same reason as above: joined to FLOW, the escape would take in the F
  // and give the single character 0x3F.
  const std::string connected =
      "\x03"
      "FLOW on\r"
      "BK off\r"
      "Echo ON\r";
  // The trigger decides what is sent before the keys: the CONNECTED text adds a K command, and an
  // empty trigger sends nothing. The way out decides the rest: Esc appends the restoring block
  // even when no set-up was sent, and Alt-X appends nothing.
  const Case cases[] = {
      {"Entering CMD: mode...", "{Esc}", connected, true},
      {"Entering CMD: mode...", "{Alt-X}", connected, false},
      {"*** CONNECTED to W1AW", "{Esc}", connected + "K\r", true},
      {"", "{Esc}", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.trigger) + " " + c.leave);
    TncStation st;
    PtyTnc tnc(*st.platform);
    st.connect(tnc);
    Dump dump("during");
    // The typed Ctrl-C makes the TNC take MYCALL as a command even after K has put it into
    // converse mode. The half second lets its answer arrive and be drawn before the dump is taken.
    st.type("{Ctrl-C}MYCALL W1AW{Enter}{wait 0.5}" + dump.step() + c.leave);
    comm_terminal(st.z, 'T', c.trigger);

    EXPECT_EQ(tnc.received(), c.set_up +
                                  "\x03"
                                  "MYCALL W1AW\r" +
                                  (c.restored ? kBackToZorv : ""));
    EXPECT_EQ(tnc.tnc.parameter("MYCALL"), "W1AW");
    // Converse mode comes from the CONV that ends the restoring block, so after Alt-X the TNC is
    // still in command mode.
    EXPECT_EQ(tnc.tnc.converse(), c.restored);
    EXPECT_EQ(tnc.tnc.parameter("ECHO"), c.restored ? "OFF" : "ON")
        << "Alt-X: as the operator left it";
    std::string during = dump.rows();
    EXPECT_NE(during.find("MYCALL was NOCALL"), std::string::npos) << during;
    if (!c.set_up.empty()) {
      EXPECT_NE(during.find("*  ZORV is suspended.   Hit F8 to toggle HSP."), std::string::npos);
    }
    EXPECT_EQ(st.z.errors.progress, "TNCcomms");
    EXPECT_EQ(tnc_handoffs().calls, std::vector<std::string>{"resume"});
    EXPECT_EQ(st.platform->screen.window_bottom(), st.bottom()) << "the whole screen again";
  }
}

TEST(CommTerminal, EndsAfterTheInactivityLimitScaledByTheScreen) {
  struct Case {
    float vertical_factor;
    std::string keys;
    double ends_after;
  };
  // The limit is 120 seconds plus 120 times the vertical factor: 240 at factor 1, about 188.6 at
  // 4/7. A key starts the count again, so one typed after 200 seconds moves the end to 200 + 240 =
  // 440.
  const Case cases[] = {
      {1, "", 240},
      {4.0f / 7, "", 120 + 120 * 4.0 / 7},
      {1, "{wait 200}a", 440},
  };
  for (const Case& c : cases) {
    TncStation st;
    st.z.display.vertical_factor = c.vertical_factor;
    auto line = st.memory_port();
    st.type(c.keys);
    double start = st.now();
    comm_terminal(st.z, 'T', "");
    EXPECT_NEAR(st.now() - start, c.ends_after, 0.2) << c.keys;
    // Running out of time hands the TNC back just as Esc does.
    EXPECT_TRUE(line->from_port.ends_with(kBackToZorv));
  }
}

// Watches the modem lines while the terminal waits.
struct ModemWatch : platform::WaitSource {
  // Registers itself by reference, so it must be destroyed before the platform. The tests get this
  // by declaring it after the station.
  ModemWatch(platform::Platform& p, std::shared_ptr<platform::MemoryLine> l) : p(p), line(l) {
    p.add_wait_source(*this);
  }
  ~ModemWatch() override { p.remove_wait_source(*this); }
  void prepare_wait(platform::WaitSet&) override {
    // Stores a value only when it differs from the last one, so the number of waits does not
    // matter. A state that comes and goes between two waits is missed, which is why the scripts
    // pause after F8.
    if (seen.empty() || seen.back() != line->modem_control) seen.push_back(line->modem_control);
  }
  platform::Platform& p;
  std::shared_ptr<platform::MemoryLine> line;
  std::vector<int> seen;
};

TEST(CommTerminal, F8AndTheGpsLetterSwitchTheSharedPort) {
  struct Case {
    char device;
    const char* keys;
    std::vector<int> seen;  // the modem lines while the terminal runs
    int after;
  };
  // RTS alone means the port is turned to the GPS. Esc does not undo an F8, so the second row ends
  // with RTS alone, while a session opened with 'G' gives the port back to the TNC when it ends.
  const Case cases[] = {
      {'T', "{Esc}", {kDtr | kRts}, kDtr | kRts},
      {'T', "{F8}{wait 1}{Esc}", {kDtr | kRts, kRts}, kRts},
      {'T', "{F8}{wait 1}{F8}{wait 1}{Esc}", {kDtr | kRts, kRts, kDtr | kRts}, kDtr | kRts},
      {'G', "{wait 1}{Esc}", {kRts}, kDtr | kRts},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    TncStation st;
    st.z.settings.TncType = 9;
    auto line = st.memory_port();
    ModemWatch watch(*st.platform, line);
    st.type(c.keys);
    comm_terminal(st.z, c.device, "");
    EXPECT_EQ(watch.seen, c.seen);
    EXPECT_EQ(line->modem_control, c.after);
    EXPECT_EQ(line->from_port.starts_with("\x05"), c.device == 'G') << "Ctrl-E for the PICO";
  }
}

// A TNC that echoes what is typed and prints "\" for a Backspace.
struct BackslashEcho : platform::WaitSource {
  BackslashEcho(platform::Platform& p, std::shared_ptr<platform::MemoryLine> l) : p(p), line(l) {
    p.add_wait_source(*this);
  }
  ~BackslashEcho() override { p.remove_wait_source(*this); }
  void prepare_wait(platform::WaitSet& w) override {
    if (taken == line->from_port.size()) return;
    // The count of bytes already answered keeps an earlier key from being echoed again at the next
    // wait.
    for (; taken < line->from_port.size(); ++taken) {
      char c = line->from_port[taken];
      line->to_port += c == '\b' ? std::string("\\") : std::string(1, c);
    }
    // Makes the wait end at once, so the terminal reads the echo without the clock moving on.
    w.due_in(0);
  }
  platform::Platform& p;
  std::shared_ptr<platform::MemoryLine> line;
  std::size_t taken = 0;
};

TEST(CommTerminal, BackspaceMarksItsPlaceAndHidesTheTncsBackslash) {
  TncStation st;
  auto line = st.memory_port();
  BackslashEcho echo(*st.platform, line);
  Dump after_backspace("backspace"), after_more("more");
  // Each key waits for its echo, as typing does.
  st.type("a{wait 0.1}b{wait 0.1}{Bksp}{wait 0.1}" + after_backspace.step() + "c{wait 0.1}" +
          after_more.step() + "{Alt-X}");
  comm_terminal(st.z, 'T', "");
  EXPECT_EQ(line->from_port, "ab\bc");
  // The mark 0x16 stands where the b was, and the backslash that the TNC printed is not shown. The
  // next key then takes the place of the mark, giving "ac".
  EXPECT_EQ(after_backspace.rows().substr(0, 3), "a\x16 ");
  EXPECT_EQ(after_more.rows().substr(0, 3), "ac ");
}

TEST(CommTerminal, NothingHappensWithoutATnc) {
  TncStation st;
  // A line is attached all the same, so it is the setting that must keep both the set-up and the
  // restoring commands from being sent.
  st.z.settings.TncPresent = kOff;
  auto line = st.memory_port();
  st.type("abc{Esc}");
  comm_terminal(st.z, 'T', "Entering CMD: mode...");
  EXPECT_EQ(line->from_port, "");
  EXPECT_TRUE(st.platform->keyboard.waiting() || !st.platform->script_done());
}

TEST(CommTerminalSecondPort, TalksToTheDeviceOnTheSecondPort) {
  TncStation st;
  st.z.settings.WxStation = -1;
  auto aux = std::make_shared<platform::MemoryLine>();
  st.z.tnc.aux = std::make_unique<platform::SerialPort>(*st.platform, platform::memory_device(aux));
  aux->to_port = "WX 12.5C\r\n";
  Dump typing("typing"), after_enter("enter");
  st.type("ab{wait 0.5}" + typing.step() + "{Enter}{wait 0.5}" + after_enter.step() + "{Esc}");
  comm_terminal_second_port(st.z);
  // Enter sends CR and LF here, where the TNC gets CR alone, and no command block goes before or
  // after the typed text.
  EXPECT_EQ(aux->from_port, "ab\r\n");
  std::string rows = typing.rows();
  EXPECT_EQ(rows.substr(0, 8), "WX 12.5C");
  // The dump ends with a newline, so the search starts one character before it and finds the
  // newline that precedes the last row. That row holds the line being typed until Enter moves it
  // up.
  std::string last = rows.substr(rows.rfind('\n', rows.size() - 2) + 1);
  EXPECT_TRUE(last.starts_with("ab ")) << last;
  EXPECT_EQ(last.substr(40, 38), "[ ***  Hit ESC to return to ZORV *** ]");
  EXPECT_NE(after_enter.rows().find("\nab"), std::string::npos) << "the line goes up";
  EXPECT_NE(st.row(st.bottom() - 2).find("Enter next ZORV command..."), std::string::npos);
}

TEST(CommTerminalSecondPort, SaysSoWhenNoDeviceIsConfigured) {
  TncStation st;
  st.type("{Esc}");
  comm_terminal_second_port(st.z);
  EXPECT_NE(st.row(st.bottom() - 2).find("COMM port not activated for that device..."),
            std::string::npos);
  EXPECT_FALSE(st.platform->script_done()) << "no key was read";
}

}  // namespace
}  // namespace zorv
