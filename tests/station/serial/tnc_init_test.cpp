/*
 * Checks the commands that start up a TNC, and the choice of the UNPROTO address among them. The
 * start-up tests run against the simulator on a pseudo-terminal and compare the full byte stream,
 * so an added, missing or moved command fails them. The address test needs no port: it calls the
 * choice directly and looks at the command and at the station's own records.
 */
#include "station/serial/tnc_init.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "station/serial/tnc_link.hpp"
#include "tnc_station.hpp"

namespace zorv {
namespace {

using testing::PtyTnc;
using testing::tnc_handoffs;
using testing::TncStation;

// Ends each command with CR alone, the way the TNC must receive it, although the init files end
// their lines in CR LF.
std::string lines(std::initializer_list<const char*> ls) {
  std::string s;
  for (const char* l : ls) s += std::string(l) + "\r";
  return s;
}

TEST(InitializeTnc, SendsTheWholeSequenceForEachKindOfTnc) {
  struct Case {
    const char* name;
    std::function<void(Settings&)> set;
    const char* init_file;  // written as SYSTEM\initTAPR.tnc or initAEA.tnc
    std::string after_ctrl_c;
  };
  // Lines that start with '*' are left out, with or without a blank after it, so two of the four
  // reach the TNC. The cases keep a pointer into this string, so it must outlive them.
  const std::string tapr_file = "* monitor set-up\r\nECHO OFF\r\n*AUTOLF ON\r\nMCOM OFF\r\n";
  // Commands from the init file come first and the fixed sequence follows. HF adds MAX 1 and AX25
  // off, a dual-band setting changes the alias to ECHO/RELAY, and conv is last since it ends
  // command mode.
  const Case cases[] = {
      {"TAPR on VHF", [](Settings&) {}, tapr_file.c_str(),
       lines({"ECHO OFF", "MCOM OFF", "UN ZORV", "MYCALL N0CALL", "MYA RELAY", "conv"})},
      {"an init file of comments only", [](Settings&) {}, "* nothing\r\n*ECHO OFF\r\n",
       lines({"UN ZORV", "MYCALL N0CALL", "MYA RELAY", "conv"})},
      {"AEA on HF",
       [](Settings& s) {
         // Type -1 selects the AEA init file as well as the AEA commands.
         s.TncType = -1;
         s.HfMode = kOn;
       },
       "XFLOW OFF\r\n",
       lines({"XFLOW OFF", "UN ZORV", "MYCALL N0CALL", "HBAUD 300", "VHF off", "MAX 1", "AX25 off",
              "MYA ECHO", "conv"})},
      {"AEA on VHF", [](Settings& s) { s.TncType = -1; }, "",
       lines({"UN ZORV", "MYCALL N0CALL", "HBAUD 1200", "VHF on", "MYA RELAY", "conv"})},
      {"dual-band KAM on HF",
       [](Settings& s) {
         s.DualBandTnc = 1;
         s.HfMode = kOn;
       },
       "",
       lines({"UN ZORV", "MYCALL N0CALL", "~a", "MAX 1", "AX25 off", "MYA ECHO/RELAY", "conv"})},
      {"PK-900 on HF",
       [](Settings& s) {
         s.TncType = -1;
         // With this value the band is chosen by |0 or |A alone. The AEA with DualBandTnc 1
         // further down sends HBAUD and VHF after |A as well.
         s.DualBandTnc = 2;
         s.HfMode = kOn;
       },
       "",
       lines({"UN ZORV", "MYCALL N0CALL", "|0", "MAX 1", "AX25 off", "MYA ECHO/RELAY", "conv"})},
      {"PK-900 on VHF",
       [](Settings& s) {
         s.TncType = -1;
         s.DualBandTnc = 2;
       },
       "", lines({"UN ZORV", "MYCALL N0CALL", "|A", "MYA ECHO/RELAY", "conv"})},
      {"dual-band AEA on VHF",
       [](Settings& s) {
         s.TncType = -1;
         s.DualBandTnc = 1;
       },
       "",
       lines({"UN ZORV", "MYCALL N0CALL", "|A", "HBAUD 1200", "VHF on", "MYA ECHO/RELAY", "conv"})},
      {"meteor scatter", [](Settings& s) { s.MscatterFormat = kOn; }, "",
       lines({"UN FN42mm", "MYCALL N0CALL", "FULL ON", "MYA RELAY", "conv"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TncStation st;
    c.set(st.z.settings);
    std::filesystem::create_directories(st.dir / "SYSTEM");
    // The file name has to follow the TncType that the case has just set, so this comes after
    // c.set. An empty file is still written, as a missing one would leave an error behind.
    st.write_file(st.z.settings.TncType == -1 ? "SYSTEM/initAEA.tnc" : "SYSTEM/initTAPR.tnc",
                  c.init_file);
    PtyTnc tnc(*st.platform);
    st.connect(tnc);
    double start = st.now();
    initialize_tnc(st.z);
    EXPECT_EQ(tnc.received(), "\x03\x03\x03" + c.after_ctrl_c);
    EXPECT_EQ(tnc.received().find('\n'), std::string::npos) << "lines end in CR only";
    EXPECT_TRUE(tnc.tnc.converse());
    EXPECT_EQ(tnc.tnc.parameter("MYCALL"), "N0CALL");
    // 1.2 seconds after the Ctrl-Cs, 0.04 after each command but FULL ON.
    std::size_t commands = std::count(c.after_ctrl_c.begin(), c.after_ctrl_c.end(), '\r');
    // FULL ON is sent without a pause. The meteor scatter case thus has five commands but four
    // pauses, 1.2 + 0.16 = 1.36 seconds, while TAPR on VHF has six of each and takes 1.44.
    if (st.z.settings.MscatterFormat != kOff) --commands;
    // (The PC timer is a single-precision number: each pause may run a few ms over.)
    EXPECT_NEAR(st.now() - start, 1.2 + 0.04 * static_cast<double>(commands),
                0.005 * static_cast<double>(commands + 1));
    // The send time is set 3.5 seconds into the past rather than to the moment of the last
    // command.
    EXPECT_FLOAT_EQ(st.z.tnc.LastTncSend, st.timer() - 3.5f);
    EXPECT_EQ(st.row(1).substr(59, 20), std::string(20, ' ')) << "the notice is cleared";
  }
}

TEST(InitializeTnc, ProgramsAPathGivenBeforeAndGoesOnWithoutTheInitFile) {
  TncStation st;
  // The path begins with its own blank, because it is put straight after the address in the UN
  // command.
  st.z.tnc.TncPath = " VIA WIDE2-2";
  // The folder is there and the file is not, so the error is kFileNotFound. It stays recorded
  // while the rest of the sequence is sent.
  std::filesystem::create_directories(st.dir / "SYSTEM");
  PtyTnc tnc(*st.platform);
  st.connect(tnc);
  initialize_tnc(st.z);
  EXPECT_EQ(tnc.received(),
            "\x03\x03\x03" + lines({"UN ZORV VIA WIDE2-2", "MYCALL N0CALL", "MYA RELAY", "conv"}));
  EXPECT_EQ(tnc.tnc.parameter("UNPROTO"), "ZORV VIA WIDE2-2");
  EXPECT_EQ(st.z.errors.error_state, err::kFileNotFound);
  EXPECT_EQ(st.z.errors.file_name, "SYSTEM\\initTAPR.tnc");
}

TEST(UnprotoCommand, GameOverGridOverAltNetOverSpecial) {
  struct Case {
    const char* name;
    std::function<void(Settings&)> set;
    const char* first_message;
    const char* command;
    bool marks_own_records;
  };
  // The meteor scatter address is the six characters after the three-digit number of the first
  // message: "001W3XYZ-9:hello" gives "W3XYZ-", with the 9 cut off. Without a message the
  // six-character grid locator is used instead.
  const Case cases[] = {
      {"plain", [](Settings&) {}, "", "UN ZORV", false},
      {"special", [](Settings& s) { s.SpecialMode = kOn; }, "", "UN SPCL", false},
      {"AltNet with special",
       [](Settings& s) {
         s.SpecialMode = kOn;
         s.AltNetAddress = "MYNET";
       },
       "", "UN MYNET", false},
      {"SPACE over AltNet",
       [](Settings& s) {
         s.AltNetAddress = "MYNET";
         s.SpaceFormat = kOn;
       },
       "", "UN FN42mm", true},
      {"Grid-in-to ignores messages", [](Settings& s) { s.GridInToFormat = kOn; },
       "001W3XYZ-9:hello", "UN FN42mm", true},
      {"meteor scatter to the first addressee", [](Settings& s) { s.MscatterFormat = kOn; },
       "001W3XYZ-9:hello", "UN W3XYZ-", true},
      {"meteor scatter without messages", [](Settings& s) { s.MscatterFormat = kOn; }, "",
       "UN FN42mm", true},
      {"GAME over everything",
       [](Settings& s) {
         s.SpecialMode = kOn;
         s.AltNetAddress = "MYNET";
         s.MscatterFormat = kOn;
         s.GameMode = kOn;
       },
       "001W3XYZ-9:hello", "UN GAME", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TncStation st;
    c.set(st.z.settings);
    tnc_handoffs().first_message = c.first_message;
    // Copied before the call, as the choice of address may rewrite both records in place.
    text::Rec80 station = st.z.tables.Stations[0], status = st.z.tables.Statuses[0];
    choose_unproto_command(st.z);
    EXPECT_EQ(st.z.tnc.UnprotoCommand, c.command);
    if (c.marks_own_records) {
      EXPECT_EQ(st.z.tables.Stations[0].col(1, 17), station.col(1, 17));
      // The first 17 columns stay and the other 63 of the 80 are replaced, so blanks cover
      // whatever text stood there. The locator goes in even where the command names another
      // address, as with W3XYZ- or GAME.
      EXPECT_EQ(st.z.tables.Stations[0].col(18), text::pad("[FN42mm", 63));
      EXPECT_EQ(st.z.tables.Statuses[0].col(18), text::pad("[FN42mm", 63));
    } else {
      EXPECT_EQ(st.z.tables.Stations[0], station);
      EXPECT_EQ(st.z.tables.Statuses[0], status);
    }
  }
}

}  // namespace
}  // namespace zorv
