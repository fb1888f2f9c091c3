/*
 * Checks the link to the TNC from opening the ports to sending text and reading replies, including
 * a port that is missing or stops working. Tests that need a TNC to answer use the simulator; the
 * others use a memory line, where the test sets the incoming bytes and reads the outgoing ones.
 * Times come from the simulated clock, so a call that waits when it should not shows up as elapsed
 * seconds.
 */
#include "station/serial/tnc_link.hpp"

#include <gtest/gtest.h>

#include "station/serial/tnc_init.hpp"
#include "station/serial/tnc_path.hpp"
#include "tnc_station.hpp"

namespace zorv {
namespace {

using testing::PtyTnc;
using testing::TncStation;

TEST(OpenPorts, OpensBothPortsInitializesTheTncAndStartsTheTimers) {
  TncStation st;
  Settings& s = st.z.settings;
  s.GpsPresent = kOn;
  s.AuxPortName = "COM4:";
  s.DevicePeriod = 30;
  PtyTnc tnc(*st.platform), gps(*st.platform);
  float now = st.timer();
  open_ports(st.z, {"COM1=" + tnc.device(), "COM4=" + gps.device()});
  ASSERT_TRUE(st.z.tnc.port);
  ASSERT_TRUE(st.z.tnc.aux);
  EXPECT_TRUE(tnc.received().starts_with("\x03\x03\x03"));
  EXPECT_TRUE(tnc.received().ends_with("conv\r"));
  EXPECT_EQ(gps.received(), "");
  float after = st.timer();
  EXPECT_NEAR(st.z.transmit.NextStatusBeacon, after + 8, 0.01);
  EXPECT_NEAR(st.z.transmit.NextPosit, after + 2, 0.01);
  // The last return is set 25 seconds back, so with a period of 30 the first turn of the GPS comes
  // 5 seconds after the start instead of 30.
  EXPECT_NEAR(st.z.tnc.HspReturnTime, after - 30 + 5, 0.01);
  EXPECT_NEAR(st.z.tnc.DeviceReadTime, after - 30 + 5, 0.01);
  EXPECT_GT(after, now);
  EXPECT_EQ(st.z.errors.file_name, "COMM");

  st.z.tnc.aux->write("$PING\r\n");
  st.platform->wait_io(0.1);
  EXPECT_EQ(gps.received(), "$PING\r\n") << "the second port reaches its own device";
}

TEST(OpenPorts, LeavesOutWhatIsNotConfigured) {
  struct Case {
    Flag tnc;
    const char* aux_name;
    bool tnc_open, aux_open;
  };
  // For the second port both "NONE" and an empty name mean that there is none. It opens without a
  // TNC too, so neither port depends on the other.
  const Case cases[] = {
      {kOff, "COM2:", false, true}, {kOn, "NONE", true, false}, {kOn, "", true, false}};
  for (const Case& c : cases) {
    TncStation st;
    st.z.settings.TncPresent = c.tnc;
    st.z.settings.WxStation = -1;
    st.z.settings.AuxPortName = c.aux_name;
    PtyTnc tnc(*st.platform), wx(*st.platform);
    open_ports(st.z, {"COM1=" + tnc.device(), "COM2=" + wx.device()});
    EXPECT_EQ(static_cast<bool>(st.z.tnc.port), c.tnc_open);
    EXPECT_EQ(static_cast<bool>(st.z.tnc.aux), c.aux_open);
    EXPECT_EQ(tnc.received().empty(), !c.tnc_open);
  }
}

// A TNC port that cannot be opened, or a TNC that is unplugged, is reported and the station
// goes on within seconds; nothing reaches a TNC and nothing is waited for.
TEST(OpenPorts, AMissingOrUnpluggedTncNeverHoldsTheStation) {
  struct Case {
    const char* name;
    const char* port_name;
    const char* device;
    int error;
    const char* shown;
  };
  // "NONE" is no special word for the TNC port: with the TNC present it is reported as a bad name.
  const Case cases[] = {
      {"no such device", "COM1:", "/nonexistent/ttyUSB9", err::kDeviceFault, " *DEVICE"},
      {"not a port name", "NONE", "", err::kBadFileName, "NONE-BadName"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TncStation st;
    st.z.settings.TncPortName = c.port_name;
    double start = st.now();
    open_ports(st.z, {std::string("COM1=") + c.device});
    EXPECT_FALSE(st.z.tnc.port);
    EXPECT_EQ(st.z.errors.error_state, c.error);
    EXPECT_NE(st.row(1).find(c.shown), std::string::npos) << st.row(1);
    change_path(st.z, true);
    tnc_check(st.z);
    send_text(st.z, "hello");
    EXPECT_EQ(read_reply_line(st.z), "");
    // A read on an open but quiet port gives up after a full second, so staying below that shows
    // that no call waited.
    EXPECT_LT(st.now() - start, 1.0);
  }

  TncStation st;
  auto line = st.memory_port();
  // Here the port is open and fails when used, unlike the cases above, where it never opened.
  line->unplugged = true;
  double start = st.now();
  initialize_tnc(st.z);
  EXPECT_EQ(st.z.errors.error_state, err::kDeviceIo);
  EXPECT_NE(st.row(1).find("*DEVICE FAULT*"), std::string::npos) << st.row(1);
  EXPECT_FALSE(tnc_usable(st.z)) << "the port rests after the failure";
  tnc_check(st.z);
  change_path(st.z, true);
  send_text(st.z, "hello");
  // The calls must end within the rest period. Past it the port would be tried again, and the
  // check for no output would prove nothing.
  EXPECT_LT(st.now() - start, kOfflineSeconds);
  EXPECT_EQ(line->from_port, "");

  line->unplugged = false;
  st.platform->clock().advance(kOfflineSeconds);
  send_text(st.z, "back");
  EXPECT_EQ(line->from_port, "back\r") << "a TNC plugged in again is used again";
}

TEST(SendText, ControlCharactersBecomeBlanksAndTrailingBlanksGo) {
  struct Case {
    std::string text, sent;
  };
  // Blanks replace control characters before the end is trimmed, so a lone Ctrl-C leaves just the
  // CR. An embedded Ctrl-C or CR cannot turn the rest of the text into TNC commands. DEL counts as
  // a control character, while bytes from 0x80 up pass unchanged. The NUL case needs its length
  // given, or the string would end at x.
  const Case cases[] = {
      {"hello", "hello\r"},
      {"hello   ", "hello\r"},
      {"a\x03"
       "conv\r"
       "MYCALL X",
       "a conv MYCALL X\r"},
      {std::string("x\0y", 3), "x y\r"},
      {"del\x7f"
       "ete\x1b",
       "del ete\r"},
      {"\x03", "\r"},
      {"\xb0\xe9 high", "\xb0\xe9 high\r"},
  };
  for (const Case& c : cases) {
    TncStation st;
    auto line = st.memory_port();
    st.platform->clock().advance(7);
    send_text(st.z, c.text);
    EXPECT_EQ(line->from_port, c.sent);
    EXPECT_FLOAT_EQ(st.z.tnc.LastTncSend, st.timer());
  }
}

TEST(ReadReplyLine, CutsAtCrKeepsTheRestAndGivesUpAfterItsLimit) {
  struct Case {
    std::string arrives;
    std::vector<std::string> lines;  // read one after the other
    double seconds;                  // simulated time the reads took
    std::string left;                // what the reader still holds
  };
  // A LF is dropped from the start of the next line, not from the end of the last, so
  // "\r\nline\r\n" leaves "\n" in the reader. A leading \x01 goes too, but \x02 stays. Text
  // without a CR is returned after one second: "part\rrest" gives "part" at once and "rest" after
  // the wait.
  const Case cases[] = {
      {"N0ABC>APRS:hi\rW3XYZ>APRS:yo\r", {"N0ABC>APRS:hi", "W3XYZ>APRS:yo"}, 0, ""},
      {"\r\nline\r\n", {"", "line"}, 0, "\n"},
      {"\n\x01\x02"
       "ARNAV\r",
       {"\x02"
        "ARNAV"},
       0,
       ""},
      {"cmd:", {"cmd:"}, 1, ""},
      {"", {""}, 1, ""},
      {"part\rrest", {"part", "rest"}, 1, ""},
  };
  for (const Case& c : cases) {
    TncStation st;
    auto line = st.memory_port();
    line->to_port = c.arrives;
    double start = st.now();
    for (const std::string& expected : c.lines) EXPECT_EQ(read_reply_line(st.z), expected);
    EXPECT_NEAR(st.now() - start, c.seconds, 0.01) << c.arrives;
    EXPECT_EQ(st.z.tnc.reader, c.left);
    EXPECT_EQ(st.z.errors.current_line, c.lines.back());
  }
}

TEST(SettleTncPort, DropsWhatTheTncPrintedDuringStartUp) {
  TncStation st;
  auto line = st.memory_port();
  // The line is split between the reader and the port, so both must be emptied. Clearing the
  // reader alone would leave "ne" to be read as a line of its own.
  st.z.tnc.reader = "half a li";
  line->to_port = "ne\rN0ABC>APRS:old\r";
  settle_tnc_port(st.z);
  EXPECT_EQ(st.z.tnc.reader, "");
  EXPECT_EQ(tnc_chars_waiting(st.z), 0u);
}

}  // namespace
}  // namespace zorv
