/*
 * Feeds monitor lines to the packet intake and checks what they leave in the station, status,
 * traffic and path tables. The table-driven part covers what one or two lines make of a station's
 * records and of the receive tag, which feed returns for the last line. The single tests cover
 * what builds up over several lines or depends on the clock, and what is handed to other parts of
 * the program. Those handoffs land in one shared recorder, which starts empty with each new
 * IntakeStation, so a test must set the recorder's answers after creating its station.
 */
#include "station/decode/packet_intake.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "common/text/basic.hpp"
#include "recording_intake_handoffs.hpp"
#include "station/decode/raw_line.hpp"

namespace zorv {
namespace {

using testing::intake_handoffs;
using testing::IntakeStation;

// In a stored report these 18 characters fill columns 26 to 43, behind the type and time in 18 to
// 25. The symbol follows in column 44 and the free text starts at 45.
const std::string kPos = "3903.50N/07701.25W";

// The record of `call` heard at 121200 with record columns 18 on.
std::string rec(const std::string& call, const std::string& from18, char mark = ' ') {
  // The call takes columns 1 to 9, the mark column 10 and the time heard with its blank 11 to 17,
  // which is why the report starts at 18. Trailing blanks go because the records are compared
  // trimmed.
  return text::rtrim(text::pad(call, 9) + mark + "121200 " + from18);
}
// A new station's record: the report stored over the template of a new entry, whose tail
// stays beyond the end of a short report.
std::string fresh(const std::string& call, const std::string& from18, char mark = ' ') {
  // The template ends with 000/000 in columns 45 to 51. A report with the text "Hi" covers two of
  // these, so the expected record ends in "Hi0/000"; a text of seven or more characters hides the
  // tail completely.
  text::Rec80 r(rec(call, "@******/0000.00N/00000.00W/000/000", mark));
  r.set(18, text::rtrim(from18));
  return r.trimmed();
}

// The lines are fed in order to one station, so a later one meets the records of the earlier. The
// call looked at may be an object's name instead of the sender.
struct LineCase {
  const char* name;
  std::vector<std::string> lines;  // the monitor lines, as the TNC prints them
  std::function<void(Zorv&)> setup;
  std::string call;     // the station looked at
  std::string station;  // its station-table record ("" for none)
  std::string status;   // its status record ("" for none)
  std::string tag;      // the receive tag of the last line
};

void none(Zorv&) {}

class MonitorLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(MonitorLines, StationRecordStatusRecordAndTag) {
  const LineCase& c = GetParam();
  IntakeStation st;
  c.setup(st.z);
  // This is a copy taken after the setup and before the feed, so the last check compares the own
  // entry with its state before any line arrived.
  const text::Rec80 own = st.t().Stations[0];
  EXPECT_EQ(st.feed(c.lines), c.tag);
  EXPECT_EQ(st.station(c.call), c.station);
  EXPECT_EQ(st.status(c.call), c.status);
  EXPECT_EQ(st.t().Stations[0], own) << "a received report never writes the own entry";
}

// The object name is filled up to nine columns, and the character behind it tells a live object
// (*) from a killed one (_).
const std::string kObject = "W1ABC>ZORV:;HAMFEST  *121200z" + kPos + "/Meet here";
// The _ of the line is stored as - in column 18, so a killed object stays in the table marked as
// such.
const std::string kKill = "W1ABC>ZORV:;HAMFEST  _121200z" + kPos + "/Gone";
// Header and type character take 12 characters, which with 116 makes 128, the longest line still
// decoded. One more x gives the tag "Long" and stores nothing.
const std::string kLongBeacon = "W1ABC>ZORV:>" + std::string(116, 'x');  // 128 characters

// The record of an object ends with letters from the sender's call in columns 76 to 80. It is
// built on rec and not on fresh: "Meet here" already covers the template's tail, and the shorter
// "Gone" replaces the whole earlier text.
std::string object_record(const std::string& from18) {
  text::Rec80 r(rec("HAMFEST", from18));
  r.set(76, "<ABC>");
  return r.trimmed();
}

// A position without a time is stored with six asterisks in the time's place. In the old beacon
// form ' and ( stand for N and W, a comma and ) for S and E. The destination 443PQU starts with
// three digits, flags 1, 1, 1, hence Mic-E code 7 and, with free text, the mark A. The status
// record keeps the text without position, course and speed; where no position is recognized, as
// with the time mark x, it keeps the whole field and no station is entered.
INSTANTIATE_TEST_SUITE_P(
    Intake, MonitorLines,
    ::testing::Values(
        LineCase{"Timestamped",
                 {"W1ABC>ZORV,WIDE*:@121200z" + kPos + ">090/045Going home"},
                 none,
                 "W1ABC",
                 fresh("W1ABC", "@121200z" + kPos + ">090/045Going home"),
                 rec("W1ABC", "@121200zGoing home"),
                 "New:"},
        LineCase{"PortPrefixRemoved",
                 {"p1 W1ABC>ZORV:@121200z" + kPos + ">Hi"},
                 none,
                 "W1ABC",
                 fresh("W1ABC", "@121200z" + kPos + ">Hi"),
                 rec("W1ABC", "@121200zHi"),
                 "New:"},
        LineCase{"OtherPortPrefixLosesOnlyThePortLetter",
                 {"p3 W1ABC>ZORV:@121200z" + kPos + ">Hi"},
                 none,
                 "3 W1ABC",
                 fresh("3 W1ABC", "@121200z" + kPos + ">Hi"),
                 rec("3 W1ABC", "@121200zHi"),
                 "New:"},
        LineCase{"LeadingJunkStripped",
                 {"ab~W1ABC>ZORV:@121200z" + kPos + ">Hi"},
                 none,
                 "W1ABC",
                 fresh("W1ABC", "@121200z" + kPos + ">Hi"),
                 rec("W1ABC", "@121200zHi"),
                 "New:"},
        LineCase{"LowerCaseHemispheres",
                 {"W1ABC>ZORV:@121200z3903.50n/07701.25w>Hi"},
                 none,
                 "W1ABC",
                 fresh("W1ABC", "@121200z3903.50n/07701.25w>Hi"),
                 rec("W1ABC", "@121200zHi"),
                 "New:"},
        LineCase{"TimeMarkXIsNoPosition",
                 {"W1ABC>ZORV:@121200x" + kPos + ">Hi"},
                 none,
                 "W1ABC",
                 "",
                 rec("W1ABC", "@121200x" + kPos + ">Hi"),
                 "New:"},
        LineCase{"BangPositionInBeaconText",
                 {"K2XYZ-9>BEACON:Hello there !" + kPos + "#PHG5130 digi"},
                 none,
                 "K2XYZ-9",
                 fresh("K2XYZ-9", "!******/" + kPos + "#PHG5130 digi"),
                 rec("K2XYZ-9", "PHG5130 digi"),
                 "New:"},
        LineCase{"OnlyTheFirstBangIsLookedAt",
                 {"K2XYZ>BEACON:Wow! then !" + kPos + "#"},
                 none,
                 "K2XYZ",
                 "",
                 rec("K2XYZ", "Wow! then !" + kPos + "#"),
                 "New:"},
        LineCase{"BangWinsOverTimestamp",
                 {"W1ABC>ZORV:@121200z" + kPos + ">Moved !4000.00N/08000.00W>"},
                 none,
                 "W1ABC",
                 fresh("W1ABC", "!******/4000.00N/08000.00W>"),
                 rec("W1ABC", ""),
                 "BCN:"},
        LineCase{"StatusReportGoesToTraffic",
                 {"W1ABC>ZORV:>On the air"},
                 none,
                 "W1ABC",
                 "",
                 rec("W1ABC", ">On the air"),
                 "New:"},
        LineCase{"UnchangedStatusIsABeacon",
                 {"W1ABC>ZORV:>On the air", "W1ABC>ZORV:>On the air"},
                 none,
                 "W1ABC",
                 "",
                 rec("W1ABC", ">On the air"),
                 "BCN:"},
        LineCase{"Exactly128Characters",
                 {kLongBeacon},
                 none,
                 "W1ABC",
                 "",
                 text::Rec80(rec("W1ABC", kLongBeacon.substr(11))).trimmed(),
                 "New:"},
        LineCase{"LongerThan128Characters", {kLongBeacon + "x"}, none, "W1ABC", "", "", "Long"},
        LineCase{"TwoCharacterSource", {"AB>ZORV:Hello there"}, none, "AB", "", "", "No>:"},
        LineCase{"ElevenCharacterSource",
                 {"ABCDEFGHIJK>ZORV:>Hello"},
                 none,
                 "ABCDEFGHI",
                 "",
                 "",
                 "No>:"},
        LineCase{"AeaHeader",
                 {"W1ABC>RELAY*>ZORV:@121200z" + kPos + ">Hi"},
                 [](Zorv& z) { z.settings.TncType = -1; },
                 "W1ABC",
                 fresh("W1ABC", "@121200z" + kPos + ">Hi"),
                 rec("W1ABC", "@121200zHi"),
                 "New:"},
        LineCase{"OldBeaconForm",
                 {"ZORV DE W1ABC 9!3903.50'07701.25(>Old"},
                 none,
                 "W1ABC-9",
                 fresh("W1ABC-9", "!******/" + kPos + ">Old"),
                 rec("W1ABC-9", "Old"),
                 "New:"},
        LineCase{"OldBeaconWithTime",
                 {"ZORV DE W1ABC 9/121314z3903.50,07701.25)>Old"},
                 none,
                 "W1ABC-9",
                 fresh("W1ABC-9", "@121314z3903.50S/07701.25E>Old"),
                 rec("W1ABC-9", "@121314zOld"),
                 "New:"},
        LineCase{"MicEAllLetters",
                 {"W1ABC>TTSPQU:\x1d"
                  "2+0 Nv>"},
                 none,
                 "W1ABC",
                 fresh("W1ABC", "/121200/4430.15N/12215.20W>090/045/MIC/M0/Off duty...."),
                 rec("W1ABC", "/121200//MIC/M0/Off duty...."),
                 "New:"},
        LineCase{"MicEFreeTextEmergencyMarksTheStation",
                 {"W1ABC>ZORV:@121200z" + kPos + ">Hi",
                  "W1ABC>443PQU:\x1d"
                  "2+0 Nv>Help!"},
                 none,
                 "W1ABC",
                 fresh("W1ABC", "@121200z" + kPos + ">Hi", 'A'),
                 rec("W1ABC", "/121200/Help!/MIC/M7/EMERGENCY !!"),
                 "New:"},
        LineCase{"LiveObject",
                 {kObject},
                 none,
                 "HAMFEST",
                 object_record("*121200z" + kPos + "/Meet here"),
                 "",
                 "Pos:"},
        LineCase{"LiveThenKilledObject",
                 {kObject, kKill},
                 none,
                 "HAMFEST",
                 object_record("-121200z" + kPos + "/Gone"),
                 "",
                 "Pos:"},
        LineCase{"ObjectWithoutPrefix",
                 {"W1ABC>ZORV:HAMFEST  *121200z" + kPos + "/Meet here"},
                 none,
                 "HAMFEST",
                 object_record("*121200z" + kPos + "/Meet here"),
                 "",
                 "Pos:"},
        LineCase{"KillOfUnknownObject", {kKill}, none, "HAMFEST", "", "", "Kld:"},
        LineCase{"FourCharacterLocator",
                 {"W1ABC>ZORV:[FN20]Home"},
                 none,
                 "W1ABC",
                 fresh("W1ABC", "[FN20]Ho4016.  N/07424.  W/[FN20]Home"),
                 rec("W1ABC", "Home"),
                 "New:"},
        LineCase{"SixCharacterLocator",
                 {"G4AAA>ZORV:[IO91WM]QTH"},
                 none,
                 "G4AAA",
                 fresh("G4AAA", "[IO91WM]5130.9 N/00007.8 W/[IO91WM]QTH"),
                 rec("G4AAA", "QTH"),
                 "New:"},
        LineCase{"InvalidLocator",
                 {"W1ABC>ZORV:[FNXX]Home"},
                 none,
                 "W1ABC",
                 "",
                 rec("W1ABC", "[FNXX]Home"),
                 "New:"},
        LineCase{"CompactStatusLocatorInDestination",
                 {"N1MS>FN20XX:]>[Calling"},
                 none,
                 "N1MS",
                 fresh("N1MS", ">FN20XX:4058.5 N/07401.3 W>Calling"),
                 rec("N1MS", "Calling"),
                 "New:"},
        LineCase{"FirstIdPacketIsAStatus",
                 {"W1ABC>ID:W1ABC/R RELAY"},
                 none,
                 "W1ABC",
                 "",
                 rec("W1ABC", "W1ABC/R RELAY"),
                 "New:"},
        LineCase{"LaterIdPacketsAreOnlyTagged",
                 {"W1ABC>ID:W1ABC/R RELAY", "W1ABC>ID:W1ABC/R WIDE"},
                 none,
                 "W1ABC",
                 "",
                 rec("W1ABC", "W1ABC/R RELAY"),
                 "ID: "},
        LineCase{"OwnCallReportInANet",
                 {"N0CALL>ZORV:@121200z" + kPos + ">Hi"},
                 [](Zorv& z) { z.settings.NetRole = 1; },
                 "N0CALL",
                 "",
                 "",
                 "My:"},
        LineCase{"ObjectNamedAsTheOwnCall",
                 {"W1ABC>ZORV:;N0CALL   *121200z" + kPos + "/x"},
                 none,
                 "N0CALL",
                 "",
                 "",
                 "My:"},
        LineCase{"KilledTypeForUnknownStation",
                 {"W1ABC>ZORV:-121200z" + kPos + ">x"},
                 none,
                 "W1ABC",
                 "",
                 "W1ABC     121200 NEW",
                 "Kll:"},
        LineCase{"ConnectNoticeGoesToTheTerminal",
                 {"*** CONNECTED to W1ABC>ZORV:>x"},
                 none,
                 "W1ABC",
                 "",
                 "",
                 "Hrd:"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Intake, NewStatusReportIsAddedToTheTrafficListWithASound) {
  IntakeStation st;
  st.feed({"W1ABC>ZORV:>On the air", "W1ABC>ZORV:>On the air", "K2XYZ>ZORV:Just a beacon"});
  // Three lines give one traffic entry: the second repeats the first, and the third is a plain
  // beacon text without the > of a status report.
  ASSERT_EQ(st.t().TrafficCount, 1);
  EXPECT_EQ(st.t().Traffic[1].trimmed(), rec("W1ABC", ">On the air"));
  // The sound follows new text, not the traffic list: W1ABC's first line and K2XYZ's beacon each
  // give one, the repetition none.
  EXPECT_EQ(intake_handoffs().sounds, (std::vector<int>{6, 6}));
  EXPECT_EQ(intake_handoffs().cw_alerts, 1);
  // With the filter off, a plain beacon to another destination is accepted and goes to the traffic
  // list as well.
  st.z.settings.OtherBeaconsFilter = kOff;
  st.feed({"K2XYZ>APRS:Another beacon"});
  EXPECT_EQ(st.t().TrafficCount, 2);
}

TEST(Intake, HeardBookkeepingKeepsThePathDirectMarkAndHourlyCount) {
  IntakeStation st;
  // Packets are counted in the row of the newest hour, so HourCounts[3][n] belongs to the station
  // in place n of the status table.
  st.t().HourSlots = 3;
  st.feed({"W1ABC>ZORV,WIDE:>Direct", "K2XYZ>ZORV,RELAY*,WIDE:>Relayed"});
  st.feed({"W1ABC>ZORV,RELAY*:>Relayed now"});
  ASSERT_EQ(st.t().StatusCount, 2);
  // The leading star marks a station heard direct. W1ABC's later relayed packet replaces the path
  // but does not take the star away.
  EXPECT_EQ(st.t().PathLine[1].trimmed(), "*W1ABC>ZORV,RELAY*");
  EXPECT_EQ(st.t().PathLine[2].trimmed(), " K2XYZ>ZORV,RELAY*,WIDE");
  EXPECT_EQ(st.t().HourCounts[3][1], 2);
  EXPECT_EQ(st.t().HourCounts[3][2], 1);
  // The hourly count stops at 99, so one more packet leaves it unchanged.
  st.t().HourCounts[3][1] = 99;
  st.feed({"W1ABC>ZORV:>Again"});
  EXPECT_EQ(st.t().HourCounts[3][1], 99);
}

TEST(Intake, KillOfAnObjectDoesNotEnterTheSenderInTheStatusTable) {
  IntakeStation st;
  st.feed({"W1ABC>ZORV:HAMFEST  _121200z" + kPos + "/Gone"});
  // HAMFEST is not in the table, so there is nothing to kill, and the sender gets no entry for the
  // attempt.
  EXPECT_EQ(st.t().StatusCount, 0);
  EXPECT_EQ(st.z.intake.tag, "Kld:");
}

TEST(Intake, WeatherReportsAlarmAndKeepTheStoredWeather) {
  IntakeStation st;
  // The recorder answers the weather check with this colour; a colour other than none is what
  // gives the station its A and makes it the alarm station.
  intake_handoffs().alarm_colour = 12;
  st.feed({"W1ABC>ZORV:@121200z" + kPos + "_090/010g015t072"});
  EXPECT_EQ(st.station("W1ABC"), fresh("W1ABC", "@121200z" + kPos + "_090/010g015t072", 'A'));
  EXPECT_EQ(st.t().AlarmStation, 1);
  // A known station's report without "/T" keeps the stored weather and comment.
  st.feed({"W1ABC>ZORV:@121300z" + kPos + "_180/020g030t050"});
  // The report time moves on to 121300, while the new 180/020g030t050 is dropped in favour of the
  // stored weather. Columns 11 to 17 stay at 121200 because they hold the time heard, and the
  // clock has not moved.
  EXPECT_EQ(st.station("W1ABC"), rec("W1ABC", "@121300z" + kPos + "_090/010g015t072", 'A'));
  // The "/T" behind 270/005 marks a report that brings its own full weather, so this one replaces
  // the stored text.
  st.feed({"W1ABC>ZORV:@121400z" + kPos + "_270/005/T060g010t050"});
  EXPECT_EQ(st.station("W1ABC"), rec("W1ABC", "@121400z" + kPos + "_270/005/T060g010t050", 'A'));
  // A wide-area digipeater is marked in column 80.
  st.feed({"W1ABC>ZORV:@121500z" + kPos + "WWIDE-R digi"});
  EXPECT_EQ(st.t().Stations[1].at(80), 'w');
}

TEST(Intake, SpecialDestinationMarksTheStation) {
  IntakeStation st;
  st.feed({"W1ABC>SPC:@121200z" + kPos + ">Hi"});
  // The mark for the destination SPC shares column 10 with the alarm mark A.
  EXPECT_EQ(st.t().Stations[1].at(10), 'S');
}

TEST(Intake, MessagesGoToTheMessageHandlerWithTheColonBeforeTheAddressee) {
  IntakeStation st;
  st.feed({"W1ABC>ZORV::N0CALL   :Hello{12", "W1ABC>ZORV:N0CALL   :Older form"});
  ASSERT_EQ(intake_handoffs().messages.size(), 2u);
  // The leading number is the place of the colon before the addressee, counted from 1. W1ABC>ZORV
  // takes 10 characters, so the header's colon is 11 and the message's own colon 12; in the older
  // form the header's colon serves both purposes and 11 is passed.
  EXPECT_EQ(intake_handoffs().messages[0], "12|W1ABC>ZORV::N0CALL   :Hello{12|W1ABC    ");
  EXPECT_EQ(intake_handoffs().messages[1], "11|W1ABC>ZORV:N0CALL   :Older form|W1ABC    ");
  // The sender is entered in the status table even though a message brings no status text; NEW
  // holds the place.
  EXPECT_EQ(st.status("W1ABC"), "W1ABC     121200 NEW");
}

TEST(Intake, RelayedNmeaAndRawWeatherReachTheirDecoders) {
  IntakeStation st;
  st.feed({"W1ABC>GPS:$GPRMC,120000,A,3900.00,N", "W1ABC>ZORV:#1234567890123"});
  ASSERT_EQ(intake_handoffs().nmea_calls.size(), 1u);
  // As with messages, the handler gets the place of the header's colon, here 10 because the
  // destination GPS is one character shorter than ZORV.
  EXPECT_EQ(intake_handoffs().nmea_calls[0], "10|W1ABC    |W1ABC>GPS:$GPRMC,120000,A,3900.00,N");
  EXPECT_EQ(intake_handoffs().weather_calls, std::vector<std::string>{"W1ABC     14 12"});
  // Not taken by the weather decoder: an ordinary status text.
  EXPECT_EQ(st.status("W1ABC"), rec("W1ABC", "#1234567890123"));

  // From here on the recorder answers as a decoder that took the line and made a record of it.
  // Intake then stores that record as the station's and leaves the raw text out of the status
  // table.
  intake_handoffs().weather.consumed = true;
  intake_handoffs().weather.record = text::Rec80(rec("K2XYZ", "_" + kPos + "_wx"));
  st.feed({"K2XYZ>ZORV:*1234567890123"});
  EXPECT_EQ(st.station("K2XYZ"), fresh("K2XYZ", "_" + kPos + "_wx"));
  EXPECT_EQ(st.status("K2XYZ"), "");
}

TEST(Intake, PingSoundsAtMostOnceInTenSeconds) {
  IntakeStation st;
  st.feed({"W1ABC>ZORV:Ping! are you there"});
  // The pings come at 0, 5 and 11 seconds. The second is too early; the third sounds because the
  // ten seconds run from the last ping that sounded. Had the second restarted them, only 6 would
  // have passed.
  st.platform->clock().advance(5);
  st.feed({"W1ABC>ZORV:Ping! are you there"});
  st.platform->clock().advance(6);
  st.feed({"W1ABC>ZORV:Ping! are you there"});
  int pings = 0;
  // New status texts make a sound of their own, so only number 5, the ping, is counted.
  for (int s : intake_handoffs().sounds) pings += s == 5;
  EXPECT_EQ(pings, 2);
  // The ping within ten seconds was decoded as an ordinary packet.
  EXPECT_EQ(st.status("W1ABC"), rec("W1ABC", "Ping! are you there"));
}

TEST(Intake, StatusLineShowsRawLineAndTag) {
  IntakeStation st;
  st.feed({"W1ABC>ZORV:>On the air", "ABC"});
  auto& lines = intake_handoffs().status_line;
  // Each recorded entry starts with a number that tells the two kinds apart: 6 for the raw line, 2
  // for the tag.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "6:W1ABC>ZORV:>On the air"), lines.end());
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "2:New:"), 2) << "tag after a long line";
  EXPECT_EQ(lines.back(), "2:No>:") << "a short line shows its tag too";

  // Creating another station empties the recorder, which the index 0 below relies on. The checks
  // through `lines` therefore have to come before this point.
  IntakeStation junk;
  junk.z.settings.JunkFilter = kOn;
  junk.feed({"W1ABC>ZORV:>On \x01the air"});
  EXPECT_EQ(intake_handoffs().status_line[0], "6:Embedded Ctrl-Chars.  Packet not displayed");

  IntakeStation view;
  view.z.frame.CurrentPage = "VIEW";
  view.feed({"W1ABC>ZORV:>On the air"});
  EXPECT_EQ(intake_handoffs().view_lines, std::vector<std::string>{"W1ABC>ZORV:>On the air"});
  // On the VIEW page the raw line goes to the page's own list, and must not be written to the
  // status line as well.
  for (auto& l : intake_handoffs().status_line) EXPECT_FALSE(l.starts_with("6:"));
}

TEST(Intake, ConnectNoticeGoesToTheCommTerminalInGraphicsMode) {
  IntakeStation st;
  st.feed({"*** CONNECTED to W1ABC"});
  EXPECT_EQ(intake_handoffs().comm, std::vector<std::string>{"T*** CONNECTED to W1ABC"});
  // Outside graphics mode the notice is not sent to the terminal, so the size stays at the one
  // entry from before.
  intake_handoffs().context.graphics = false;
  st.feed({"*** CONNECTED to K2XYZ"});
  EXPECT_EQ(intake_handoffs().comm.size(), 1u);
}

TEST(Intake, AutoSpaceNotesTheFirstDigipeaterOfTheOwnPath) {
  IntakeStation st;
  st.z.settings.AutoSpace = kOn;
  st.z.settings.UnprotoPath = " VIA W3DIG";
  // K2XYZ is not in the path, so of the two lines only W3DIG's counts.
  st.feed({"K2XYZ>ZORV:>Not the digipeater", "W3DIG>ZORV:>The digipeater"});
  EXPECT_EQ(intake_handoffs().autospace, 1);
  // With a second digipeater behind the slash, W3DIG must still be recognized as the first one.
  st.z.settings.UnprotoPath = " VIA W3DIG/WIDE";
  st.feed({"W3DIG>ZORV:>Again"});
  EXPECT_EQ(intake_handoffs().autospace, 2);
  st.z.settings.AutoSpace = kOff;
  st.feed({"W3DIG>ZORV:>Once more"});
  EXPECT_EQ(intake_handoffs().autospace, 2);
}

TEST(Intake, ViewBufferKeepsTheLastThirteenLinesOldestFirst) {
  IntakeStation st;
  std::vector<std::string> lines;
  for (int n = 1; n <= 14; ++n) lines.push_back("W1ABC>ZORV:>line " + std::to_string(n));
  st.feed(lines);
  std::vector<std::string> shown = view_buffer_lines(st.z.intake);
  ASSERT_EQ(shown.size(), 13u);
  EXPECT_EQ(shown.front(), "W1ABC>ZORV:>line 2");
  EXPECT_EQ(shown.back(), "W1ABC>ZORV:>line 14");
  // The channel counter goes on past the buffer's size: 14 lines were received although 13 can be
  // shown.
  EXPECT_EQ(st.z.frame.channel_lines, 14);
}

TEST(Intake, ArnavFollowOnLineIsDecodedBeforeTheNextPortLine) {
  IntakeStation st;
  st.z.settings.SpmMode = st.z.settings.ArnavMode = kOn;
  ArnavDecode a;
  a.decoded = true;
  // The source is the own call, so this line is expected in the own entry, Stations[0]. The
  // follow-on names another station and goes to the table like a received report.
  a.line = "N0CALL   >ZORV:@121200z4000.00N/08000.00W>ARNAV";
  a.follow_on = "WAYPT1>ZORV:@121200z4100.00N/08100.00W/Waypoint";
  intake_handoffs().arnav.push_back(a);
  // The literal is split behind \x02 because the A of ARNAV is a hex digit and would become part
  // of the escape.
  st.feed(
      {"\x02"
       "ARNAV data\x03",
       "K2XYZ>ZORV:>Next"});
  // The 27 columns from 18 on are type and time (8), position (18) and symbol (1).
  EXPECT_EQ(st.t().Stations[0].col(18, 27), "@121200z4000.00N/08000.00W>");
  EXPECT_EQ(st.station("WAYPT1"), fresh("WAYPT1", "@121200z4100.00N/08100.00W/Waypoint"));
  EXPECT_EQ(st.t().Statuses[1].view(1, 9), "WAYPT1   ") << "the follow-on came first";
  EXPECT_EQ(st.t().Statuses[2].view(1, 9), "K2XYZ    ");
}

TEST(Intake, LocalDevicesOnTheTncPort) {
  IntakeStation gps;
  gps.z.settings.SpmMode = kOn;
  gps.feed({"$GPGGA,120000,3900.00,N,07700.00,W"});
  ASSERT_EQ(intake_handoffs().nmea_calls.size(), 1u);
  // A sentence from a local device has no header, so 0 stands for the colon's place and the own
  // call for the source.
  EXPECT_EQ(intake_handoffs().nmea_calls[0], "0|N0CALL   |$GPGGA,120000,3900.00,N,07700.00,W");

  IntakeStation df;
  df.z.settings.SpmMode = kOn;
  df.z.settings.DfPortUnit = 66;
  // The line %1237 supplies the 123 and the 7 of the report below. The longer line also starts
  // with % but gives no report.
  df.feed({"%1237", "%12345678901"});
  EXPECT_EQ(intake_handoffs().df_reports, std::vector<std::string>{"123 1 7 /DFjr"});
  EXPECT_EQ(df.t().Stations[0].col(45, 5), "/DFjr");
}

TEST(Intake, SecondLineOfATwoLineNmeaReport) {
  IntakeStation st;
  st.feed({"W1ABC>ZORV:@121200z" + kPos + ">Hi"});
  // The second sentence carries no call of its own; this table number tells whose it is. It is set
  // after the first line because W1ABC must already stand in place 1.
  st.t().PendingNmeaStation = 1;
  st.feed({"$GPVTG,054.7,T,034.4,M,005.5,N"});
  EXPECT_EQ(st.z.intake.tag, "LN2:");
  ASSERT_EQ(intake_handoffs().nmea_calls.size(), 1u);
  EXPECT_EQ(intake_handoffs().nmea_calls[0], "0|W1ABC    |$GPVTG,054.7,T,034.4,M,005.5,N");
}

TEST(DxMail, ListingLinesAreKeptOnceEach) {
  IntakeStation st;
  st.z.settings.DxMode = kOn;
  // A listing line is recognized by its layout: blanks at indexes 22 and 23, a dash at 36, Z at 45
  // and a blank at 46. The X filler shows that the other places do not matter for this line.
  std::string l(60, 'X');
  l[22] = l[23] = ' ';
  l[36] = '-';
  l[45] = 'Z';
  l[46] = ' ';
  std::string other = l;
  other[0] = 'Y';
  st.feed({l, l, other});
  // Three lines are fed and two kept, since the second equals the first. In DX mode they are
  // stored in PathLine, the same array that holds the stations' paths in the heard bookkeeping.
  EXPECT_EQ(st.z.intake.PathCount, 2);
  EXPECT_EQ(st.t().PathLine[1].trimmed(), l);
  EXPECT_EQ(st.t().PathLine[2].trimmed(), other);
  // A full list drops its first line.
  for (int i = 1; i <= kDxMailLines; ++i) st.t().PathLine[i] = "line " + std::to_string(i);
  // The loop has overwritten the whole list, so l is no longer in it and counts as new again.
  // Setting the count to the limit makes the list full without feeding that many lines.
  st.z.intake.PathCount = kDxMailLines;
  EXPECT_TRUE(mail_listing_test(st.z, l, 0));
  EXPECT_EQ(st.z.intake.PathCount, kDxMailLines);
  EXPECT_EQ(st.t().PathLine[1].trimmed(), "line 2");
  EXPECT_EQ(st.t().PathLine[kDxMailLines].trimmed(), l);
}

}  // namespace
}  // namespace zorv
