/*
 * Runs single monitor lines through parse_header and checks the verdict, the addresses and the
 * receive tag it leaves in the intake state. A table covers which lines are accepted under which
 * settings. The tests after it cover side effects: the transmit schedule after hearing the own
 * packet, the kept game move, and the text handed to the message handler or the GPS port. Those
 * handoffs are read back from a shared recorder.
 */
#include "station/decode/header_parser.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "common/text/basic.hpp"
#include "recording_intake_handoffs.hpp"

namespace zorv {
namespace {

using testing::intake_handoffs;
using testing::IntakeStation;

// An empty source or destination means that the case does not check it, not that the parser should
// return an empty one.
struct HeaderCase {
  const char* name;
  std::string line;
  std::function<void(Settings&)> setup;
  std::string tag;
  int verdict;
  std::string source, destination;
};

void none(Settings&) {}

class HeaderVerdicts : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderVerdicts, TagVerdictSourceAndDestination) {
  const HeaderCase& c = GetParam();
  IntakeStation st;
  // The settings have to be in place before the call, since parse_header reads them while it
  // judges the line.
  c.setup(st.z.settings);
  Header h = parse_header(st.z, c.line);
  EXPECT_EQ(st.z.intake.tag, c.tag);
  EXPECT_EQ(h.verdict, c.verdict);
  if (!c.source.empty()) {
    // Sources come back padded to nine columns. A ten-character source is accepted but cut, so
    // ABCDEFGHIJ is expected as ABCDEFGHI.
    EXPECT_EQ(h.source, text::pad(c.source, 9));
  }
  if (!c.destination.empty()) {
    EXPECT_EQ(h.destination, c.destination);
  }
}

// The leading colon ends the header. A case that writes its own colon drops this one with
// substr(1), otherwise the information field would begin with a colon.
const std::string kReport = ":@121200z3903.50N/07701.25W>";

// Verdict 0 goes with the refusal tags, 1 with ZOR and 99 with both Mic-E forms, where the first
// information byte chooses between MIC and OLD. Some cases come in pairs that differ in one
// setting: with TncType -1 the last address of W1ABC>RELAY*>ZORV is the destination, while by
// default all of RELAY*>ZORV is read as one address and refused.
INSTANTIATE_TEST_SUITE_P(
    Headers, HeaderVerdicts,
    ::testing::Values(
        HeaderCase{"Zorv", "W1ABC>ZORV,WIDE*:" + kReport.substr(1), none, "ZOR", 1, "W1ABC",
                   "ZORV"},
        HeaderCase{"LongerPrefixAccepted", "W1ABC>ZORVXX" + kReport, none, "ZOR", 1, "", "ZORVXX"},
        HeaderCase{"EveryListedPrefix", "W1ABC>QTH/RELAY" + kReport, none, "ZOR", 1, "", "QTH"},
        HeaderCase{"OtherDestinationFiltered", "W1ABC>APRS" + kReport, none, "To?", 0, "", "APRS"},
        HeaderCase{"OtherDestinationUnfiltered", "W1ABC>APRS" + kReport,
                   [](Settings& s) { s.OtherBeaconsFilter = kOff; }, "ZOR", 1, "", "APRS"},
        HeaderCase{"CompactStatusAnyDestination", "W1ABC>FN20XX:]>[Calling", none, "ZOR", 1, "",
                   "FN20XX"},
        HeaderCase{"TwoCharacterSource", "AB>ZORV" + kReport, none, "No>:", 0, "", ""},
        HeaderCase{"ElevenCharacterSource", "ABCDEFGHIJK>ZORV" + kReport, none, "No>:", 0, "", ""},
        HeaderCase{"TenCharacterSource", "ABCDEFGHIJ>ZORV" + kReport, none, "ZOR", 1, "ABCDEFGHI",
                   "ZORV"},
        HeaderCase{"NoHeaderColon", "W1ABC>ZORV @121200z", none, "Hdr?", 0, "", ""},
        HeaderCase{"ShortInformationField", "W1ABC>ZORV:>a", none, "Hdr?", 0, "", ""},
        HeaderCase{"StarredSourceLosesStar", "W1ABC*>ZORV" + kReport, none, "ZOR", 1, "W1ABC", ""},
        HeaderCase{"DigipeatedInMeteorScatter", "W1ABC>ZORV,WIDE*" + kReport,
                   [](Settings& s) { s.MscatterFormat = kOn; }, "Via?", 0, "", ""},
        HeaderCase{"GateFiltered", "W1ABC>ZORV,IGATE" + kReport,
                   [](Settings& s) { s.HfGateFilter = kOn; }, "GFL*", 0, "", ""},
        HeaderCase{"AeaLastAddressIsDestination", "W1ABC>RELAY*>ZORV" + kReport,
                   [](Settings& s) { s.TncType = -1; }, "ZOR", 1, "W1ABC", "ZORV"},
        HeaderCase{"TapReadsAeaHeaderAsOneAddress", "W1ABC>RELAY*>ZORV" + kReport, none, "To?", 0,
                   "", "RELAY*>ZORV"},
        HeaderCase{"SpecialModeNeedsSpcl", "W1ABC>ZORV" + kReport,
                   [](Settings& s) { s.SpecialMode = kOn; }, "To?", 0, "", ""},
        HeaderCase{"SpecialModeSpcl", "W1ABC>SPCL" + kReport,
                   [](Settings& s) { s.SpecialMode = kOn; }, "ZOR", 1, "", ""},
        HeaderCase{"AlternateNetAddress", "W1ABC>ZORV" + kReport,
                   [](Settings& s) { s.AltNetAddress = "NET"; }, "To?", 0, "", ""},
        HeaderCase{"GameModeNeedsGa", "W1ABC>GAME" + kReport, [](Settings& s) { s.GameMode = kOn; },
                   "ZOR", 1, "", ""},
        HeaderCase{"MicECurrent",
                   "W1ABC>SUTQRS:\x1d"
                   "2+0 Nv>",
                   none, "MIC", 99, "", "SUTQRS"},
        HeaderCase{"MicEOld",
                   "W1ABC>SUTQRS:\x1c"
                   "2+0 Nv>",
                   none, "OLD", 99, "", ""},
        HeaderCase{"OwnPacket", "N0CALL>ZORV" + kReport, none, "My:", 0, "N0CALL", ""},
        HeaderCase{"OwnCallInNetIsDecoded", "N0CALL>ZORV" + kReport,
                   [](Settings& s) { s.NetRole = 1; }, "ZOR", 1, "N0CALL", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OwnPacket, DigipeatedInSpaceFormatCongratulatesAndResetsTheBeacons) {
  for (bool space : {false, true}) {
    IntakeStation st;
    st.z.settings.SpaceFormat = space ? kOn : kOff;
    // Moving the clock off its starting time shows that own_heard and the schedule are taken from
    // the current time.
    st.platform->clock().advance(30);
    parse_header(st.z, "N0CALL>ZORV,RELAY*,WIDE:>Hello");
    EXPECT_EQ(st.z.intake.own_heard, st.platform->clock().timer());
    const float now = st.platform->clock().timer();
    const auto& tx = st.z.transmit;
    // With SpaceFormat on, both beacons are put off to 1200 seconds from now and both intervals
    // become 1200. With it off, the same packet brings no success mark, bottom line or sound;
    // own_heard is set in both cases.
    EXPECT_EQ(tx.DigiSuccess, space);
    EXPECT_EQ(tx.NextPosit, space ? now + 1200 : 0);
    EXPECT_EQ(tx.NextStatusBeacon, space ? now + 1200 : 0);
    EXPECT_EQ(tx.PositInterval, space ? 1200 : 30);
    EXPECT_EQ(tx.StatusBeaconInterval, space ? 1200 : 300);
    EXPECT_EQ(intake_handoffs().bottom.size(), space ? 1u : 0u);
    EXPECT_EQ(intake_handoffs().sounds, space ? std::vector<int>{10} : std::vector<int>{});
  }
}

TEST(OwnPacket, HeardDirectIsNoDigipeatSuccess) {
  IntakeStation st;
  st.z.settings.SpaceFormat = kOn;
  // SpaceFormat is on as in the test above, but no address in the path carries the star of a
  // digipeater that repeated the packet.
  parse_header(st.z, "N0CALL>ZORV:>Hello there");
  EXPECT_FALSE(st.z.transmit.DigiSuccess);
}

TEST(Header, PacketForTheOwnCallGoesToTheMessageHandler) {
  IntakeStation st;
  parse_header(st.z, "W1ABC>N0CALL,WIDE:Can you hear me?");
  ASSERT_EQ(intake_handoffs().own_call_messages.size(), 1u);
  // The handler gets the source padded to nine columns with the text directly behind it, without
  // the header.
  EXPECT_EQ(intake_handoffs().own_call_messages[0], "W1ABC    Can you hear me?");
}

TEST(Header, GameMoveNumberIsKept) {
  IntakeStation st;
  st.z.settings.GameMode = kOn;
  // The 33 filler characters place the four digits at character 34 of the information field; 0042
  // is kept as the number 42.
  parse_header(st.z, "W1ABC>GAME:" + std::string(33, '-') + "0042 rest");
  EXPECT_EQ(st.z.intake.his_move, 42);
  parse_header(st.z, "W1ABC>ZORV:" + std::string(33, '-') + "0043 rest");
  EXPECT_EQ(st.z.intake.his_move, 42) << "only moves of the game are taken";
}

TEST(Header, DgpsCorrectionsGoToTheGpsPort) {
  IntakeStation st;
  st.z.settings.DgpsMode = st.z.settings.GpsPresent = kOn;
  Header h = parse_header(st.z, "W1ABC>DGPS:$GPRTCM,1234567890123456.");
  EXPECT_EQ(h.verdict, 0);
  // The correction is passed on with CR and LF added, and verdict 0 keeps it from being decoded as
  // a report. The shorter sentence below, which does not end in a full stop, gets verdict 1
  // instead.
  EXPECT_EQ(intake_handoffs().gps_port, std::vector<std::string>{"$GPRTCM,1234567890123456.\r\n"});
  h = parse_header(st.z, "W1ABC>DGPS:$GPRTCM,12345678901.5");
  EXPECT_EQ(h.verdict, 1);
}

}  // namespace
}  // namespace zorv
