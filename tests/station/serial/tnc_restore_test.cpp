/*
 * Runs the hand-back of the TNC to its operator against the simulator. check_restore_file comes
 * first and tells whether the file of commands exists; restore_tnc then asks for an interval and
 * sends Ctrl-C, the interval, the file's lines and a closing line-feed command chosen by TNC type.
 * No conv follows, so the TNC stays in command mode.
 */
#include "station/serial/tnc_restore.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "tnc_station.hpp"

namespace zorv {
namespace {

using testing::PtyTnc;
using testing::TncStation;

// The interval defaults to 120, or 20 with DualBandTnc set, and a typed number replaces either, 0
// included. A path through GATE is cut just before it, so " VIA RELAY,GATE,WIDE" goes out as RELAY
// alone; the other cases send no path.
TEST(RestoreTnc, HandsTheTncBackWithTheOperatorsSettings) {
  struct Case {
    const char* name;
    std::function<void(Settings&)> set;
    const char* typed;
    std::string sent;  // after the Ctrl-C
  };
  const std::string file_lines =
      "ECHO ON\r"
      "FLOW ON\r";
  const Case cases[] = {
      {"TAPR, default interval", [](Settings&) {}, "{Enter}",
       "B E 120\r" + file_lines + "AUTOLF ON\r\n"},
      {"BText silenced", [](Settings&) {}, "0{Enter}", "B E 0\r" + file_lines + "AUTOLF ON\r\n"},
      {"dual-band KAM", [](Settings& s) { s.DualBandTnc = 1; }, "{Enter}",
       "B E 20\r" + file_lines + "AUTOLF ON\r\n"},
      {"KAM with its own interval", [](Settings& s) { s.DualBandTnc = 1; }, "60{Enter}",
       "B E 60\r" + file_lines + "AUTOLF ON\r\n"},
      {"a gateway path", [](Settings& s) { s.UnprotoPath = " VIA RELAY,GATE,WIDE"; }, "{Enter}",
       "B E 120\r"
       "UN ZORV VIA RELAY\r" +
           file_lines + "AUTOLF ON\r\n"},
      {"AEA", [](Settings& s) { s.TncType = -1; }, "{Enter}",
       "B E 120\r" + file_lines + "ALFD ON\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TncStation st;
    c.set(st.z.settings);
    std::filesystem::create_directories(st.dir / "SYSTEM");
    // Lines that start with an asterisk are skipped, so only ECHO ON and FLOW ON reach the TNC.
    st.write_file("SYSTEM/RESTORE.TNC",
                  "* put back the terminal settings\r\nECHO ON\r\n"
                  "*MONITOR OFF\r\nFLOW ON\r\n");
    PtyTnc tnc(*st.platform);
    st.connect(tnc);
    EXPECT_TRUE(check_restore_file(st.z));
    st.type(c.typed);
    restore_tnc(st.z);
    EXPECT_EQ(tnc.received(), "\x03" + c.sent);
    EXPECT_EQ(tnc.tnc.parameter("ECHO"), "ON");
    EXPECT_FALSE(tnc.tnc.converse()) << "left in command mode for the operator";
    EXPECT_EQ(st.row(16),
              " ZORV  has modified these TNC parameters:  ECHO, MCOM, BK, MSTAMP, FLOW, "
              "AUTOLF ");
    EXPECT_EQ(st.row(19).substr(0, 24), " For AEA TNC's,  use Ini");
  }
}

TEST(RestoreTnc, WithoutTheRestoreFileTheOtherStepsStillRun) {
  TncStation st;
  PtyTnc tnc(*st.platform);
  st.connect(tnc);
  EXPECT_FALSE(check_restore_file(st.z));
  EXPECT_EQ(st.row(st.bottom() - 4).substr(0, 38), " File SYSTEM\\RESTORE.TNC not found!...");
  st.type("{Enter}");
  restore_tnc(st.z);
  // Ctrl-C is kept apart because the B after it would be read as part of the hex escape.
  EXPECT_EQ(tnc.received(),
            "\x03"
            "B E 120\r"
            "AUTOLF ON\r\n");
  EXPECT_EQ(st.z.errors.error_state, 0) << "no error report";
}

}  // namespace
}  // namespace zorv
