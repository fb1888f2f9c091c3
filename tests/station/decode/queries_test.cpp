/*
 * Checks what query and command packets change in the station: the times its reports are due, the
 * lines it sends, its settings and its tables. Most tests build an IntakeStation, set the fixed
 * random value or some table records, feed raw packets through the intake loop and read back the
 * recorded hand-offs; directed queries go straight to handle_query. Due times are compared with a
 * clock value read before the feed. The station has to be built first, because its constructor
 * wipes the prepared answers.
 */
#include "station/decode/queries.hpp"

#include <gtest/gtest.h>

#include "common/text/basic.hpp"
#include "recording_intake_handoffs.hpp"

namespace zorv {
namespace {

using testing::handoffs;
using testing::intake_handoffs;
using testing::IntakeStation;

struct AreaCase {
  // Becomes the suffix of the test's name, so it must be unique in its table and hold only
  // letters, digits or underscores.
  const char* name;
  std::string own;  // own position text
  std::string query;
  bool hf;
  float random;
  bool answered;
  float delay;  // seconds until the reports, when answered
};

class GeneralQuery : public ::testing::TestWithParam<AreaCase> {};

TEST_P(GeneralQuery, AnswersInsideTheAreaAfterTheDelay) {
  const AreaCase& c = GetParam();
  IntakeStation st;
  st.t().Stations[0].set(26, c.own);
  st.z.settings.HfMode = c.hf ? kOn : kOff;
  intake_handoffs().random = c.random;
  const float now = st.platform->clock().timer();
  auto& tx = st.z.transmit;
  // Both due times start far ahead, so an answer has to pull them in and an unanswered query
  // leaves exactly these values.
  tx.NextPosit = tx.NextStatusBeacon = now + 5000;
  st.feed({"W1ABC>ZORV:" + c.query});
  const auto& moves = intake_handoffs().message_moves;
  if (!c.answered) {
    EXPECT_EQ(tx.NextPosit, now + 5000);
    EXPECT_EQ(tx.NextStatusBeacon, now + 5000);
    EXPECT_TRUE(moves.empty());
    return;
  }
  // The reports are spread around the delay: with 34 the position is due at 30, the status at 38,
  // and the message lines start from 42.
  EXPECT_FLOAT_EQ(tx.NextPosit, now + c.delay - 4);
  EXPECT_FLOAT_EQ(tx.NextStatusBeacon, now + c.delay + 4);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_FLOAT_EQ(moves[0].base, now + c.delay + 8);
  EXPECT_FLOAT_EQ(moves[0].step, c.hf ? 4 : 2);
  EXPECT_EQ(st.t().StatusCount, 0) << "a query is consumed";
}

// With 5 on VHF the random 0.9 adds nothing to the 4 seconds; with 500 a random 0.5 adds 30 and
// gives 34. The half width in longitude grows as the meridians close up: at 60 north a degree is
// about 30 nautical miles, so for 70 an offset of 1.5 degrees (45) is inside and 2.5 degrees (75)
// is outside.
INSTANTIATE_TEST_SUITE_P(
    Queries, GeneralQuery,
    ::testing::Values(AreaCase{"SmallRadiusOnVhfWithinFourSeconds", "3900.00N/07700.00W",
                               "?ZORV?39.000,-77.000,5", false, 0.9f, true, 4},
                      AreaCase{"LargeRadiusAddsRandomSeconds", "3900.00N/07700.00W",
                               "?ZORV?39.000,-77.000,500", false, 0.5f, true, 34},
                      AreaCase{"HfUsesTheLongerSteps", "3900.00N/07700.00W",
                               "?ZORV?39.000,-77.000,50", true, 0.5f, true, 8},
                      AreaCase{"NoAreaMeansEveryone", "3900.00N/07700.00W", "?zorv?", false, 0.0f,
                               true, 4},
                      AreaCase{"OutsideInLatitude", "3900.00N/07700.00W", "?ZORV?45.000,-77.000,64",
                               false, 0.0f, false, 0},
                      AreaCase{"EastPositiveLongitudeMatchesWestPositiveOwn", "3900.00N/07700.00W",
                               "?ZORV?39.000,77.000 ,64", false, 0.0f, false, 0},
                      AreaCase{"HalfWidthWidensWithLatitude", "6000.00N/01000.00W",
                               "?ZORV?60.000,-11.500,70", false, 0.0f, true, 4 + 0},
                      AreaCase{"BeyondTheWidenedHalfWidth", "6000.00N/01000.00W",
                               "?ZORV?60.000,-12.500,70", false, 0.0f, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Query, ReportsAlreadyDueSoonerStayAsTheyAre) {
  IntakeStation st;
  const float now = st.platform->clock().timer();
  st.z.transmit.NextPosit = now + 1;
  st.z.transmit.NextStatusBeacon = now + 2;
  // The query would put the position at 30 and the status at 38, both later than planned here, so
  // neither may change.
  intake_handoffs().random = 0.5f;  // due in 34 seconds
  st.feed({"W1ABC>ZORV:?ZORV?39.000,-77.000,500"});
  EXPECT_EQ(st.z.transmit.NextPosit, now + 1);
  EXPECT_EQ(st.z.transmit.NextStatusBeacon, now + 2);
}

TEST(Query, OwnObjectsDueLaterAreMovedForward) {
  IntakeStation st;
  auto& t = st.t();
  const float now = st.platform->clock().timer();
  t.PositCount = 3;
  const char kinds[] = {'+', '*', '_'};
  // Records start at 1 because index 0 holds the own station.
  for (int i = 1; i <= 3; ++i) {
    t.Stations[i] =
        testing::report("OBJ" + std::to_string(i), "3901.00N", "07701.00W", "", kinds[i - 1]);
    t.NextTx[i] = now + 500;
  }
  t.NextTx[3] = now + 5;
  st.feed({"W1ABC>ZORV:?ZORV?39.000,-77.000,5"});
  // The message base of 4 + 8 plus one more second gives 13, well before 500. The third record is
  // due at 5, so 13 would delay it.
  EXPECT_FLOAT_EQ(t.NextTx[1], now + 4 + 8 + 1);
  EXPECT_FLOAT_EQ(t.NextTx[2], now + 500) << "not an own object";
  EXPECT_FLOAT_EQ(t.NextTx[3], now + 5) << "only moved earlier";
}

// A directed query as the message handler passes it: the base is the ":" before the addressee.
void directed(IntakeStation& st, const std::string& text) {
  // The addressee is padded to nine characters. Counted from 1, the colon before it is character
  // 12, the number passed below. handle_query is called directly because the test version of
  // handle_message only stores its line.
  std::string line = "W1ABC>ZORV::N0CALL   :" + text;
  handle_query(st.z, line, 12, "W1ABC", true);
}

TEST(Query, StationQueryAnswersEveryMatchingRecord) {
  IntakeStation st;
  st.t().HourSlots = 2;
  st.feed({"K2XYZ>ZORV:@121200z3903.50N/07701.25W>Car", "K2ABC>ZORV:>Status only",
           "W3DEF>ZORV:@121200z3803.50N/07601.25W>Other"});
  // K2 is matched as the start of a callsign, which leaves W3DEF out. The position line goes
  // first, then a heard line for both matches; K2ABC sent only a status, so it has no position
  // line.
  directed(st, "?ZORVS K2");
  const auto& sent = handoffs().sent;
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_TRUE(sent[0].starts_with("K2XYZ    *121200z3903.50N/07701.25W>Car"));
  EXPECT_EQ(sent[1], "W1ABC    :Hrd K2XYZ  1  . {:");
  EXPECT_EQ(sent[2], "W1ABC    :Hrd K2ABC  1  . {:");
}

TEST(Query, StationQueryWithoutCallsignAnswersNothing) {
  IntakeStation st;
  // With a station on record, a missing or blank callsign taken as a prefix would match it and
  // send something.
  st.feed({"K2XYZ>ZORV:@121200z3903.50N/07701.25W>Car"});
  directed(st, "?ZORVS");
  directed(st, "?ZORVS          ");
  EXPECT_TRUE(handoffs().sent.empty());
}

TEST(Query, DirectQueryListsStationsHeardDirect) {
  IntakeStation st;
  // The asterisk marks a relay that has repeated the packet, so K2ABC was not heard direct. WIDE
  // has no asterisk and is still unused, which keeps W3DEF-12 in the list.
  st.feed({"K2XYZ>ZORV:>Direct", "K2ABC>ZORV,RELAY*:>Relayed", "W3DEF-12>ZORV,WIDE:>Direct"});
  directed(st, "?ZORVD");
  EXPECT_EQ(handoffs().sent, std::vector<std::string>{"W1ABC    :Dir= K2XYZ W3DEF-12 {:"});
  // These kinds send nothing: the count stays at the one line sent above.
  for (const char* kind : {"?ZORVP", "?ZORVM", "?ZORVO"}) directed(st, kind);
  EXPECT_EQ(handoffs().sent.size(), 1u);
  EXPECT_TRUE(intake_handoffs().message_moves.empty());
}

TEST(WeatherRequest, SchedulesTheOwnWeatherReportWithinThirtySeconds) {
  IntakeStation st;
  intake_handoffs().random = 0.5f;
  const float now = st.platform->clock().timer();
  st.z.transmit.NextPosit = now + 2;
  st.feed({"W1ABC>ZORV:?WX? please"});
  EXPECT_EQ(st.z.transmit.NextPosit, now + 2) << "own station is no weather station";
  EXPECT_EQ(st.status("W1ABC"), "W1ABC     121200 ?WX? please");
  // The '_' in column 44 makes the own station a weather station. The same request now sets the
  // time to 0.5 of 30 seconds, replacing even the sooner now + 2, which an area query would have
  // left alone.
  st.t().Stations[0].set(44, '_');
  st.feed({"W1ABC>ZORV:?WX? please"});
  EXPECT_FLOAT_EQ(st.z.transmit.NextPosit, now + 15);
}

TEST(RemoteCommand, SymbolTableNeedsExactlyFifteenSymbols) {
  IntakeStation st;
  // The letters a to n are fourteen symbols, one short, so the old table stays and the packet is
  // kept as a status. With o added the table is replaced and the line goes to the traffic log.
  st.feed({"W1ABC>ZORV:!ZORV1<abcdefghijklmn"});
  EXPECT_EQ(st.z.settings.SsidSymbols, "aUfbYX's>SOjRkv");
  EXPECT_EQ(st.status("W1ABC"), "W1ABC     121200 !ZORV1<abcdefghijklmn") << "decoded as traffic";
  st.feed({"W1ABC>ZORV:!ZORV1<abcdefghijklmno"});
  EXPECT_EQ(st.z.settings.SsidSymbols, "abcdefghijklmno");
  EXPECT_EQ(st.t().Traffic[st.t().TrafficCount].trimmed(),
            "W1ABC     121200 !ZORV1<abcdefghijklmno");
}

// Hour 12 and day 12 (the test clock), fields 111 and 111.
const std::string kSilence = "!ZORVM>xxxx111xxxx12xxxx111xxxx12";

struct SilenceCase {
  const char* name;
  // Must equal the product of the two three-digit fields in the command: 111 x 111 = 12321.
  float key;
  std::string trusted, sender, info;
  bool accepted;
};

class Silence : public ::testing::TestWithParam<SilenceCase> {};

TEST_P(Silence, AcceptedOnlyWithKeyTimeAndTrustedSender) {
  const SilenceCase& c = GetParam();
  IntakeStation st;
  st.z.settings.SilenceKey = c.key;
  st.z.settings.TrustedCalls = c.trusted;
  st.feed({c.sender + ">ZORV:" + c.info});
  EXPECT_EQ(st.z.settings.XmtEnabled, c.accepted ? kOff : kOn);
  EXPECT_EQ(intake_handoffs().silence_text.size(), c.accepted ? 1u : 0u);
  const std::string logged = text::pad(c.sender, 9) + " 121200 " + c.info;
  // An accepted command is logged as traffic and leaves no status record; a refused one does the
  // reverse.
  EXPECT_EQ(st.t().Traffic[1].trimmed(), c.accepted ? logged : "");
  // A refused command is an ordinary packet.
  EXPECT_EQ(st.status(c.sender), c.accepted ? "" : logged);
}

// 000 x 000 does equal key 0, yet that key must still refuse. 111 x 112 is 12432 and misses the
// key. The first two-digit field is the hour and the second the day, and each is put wrong on its
// own. An empty list does not hold the sender back, while W1ABC-1 in the list does not admit
// W1ABC.
INSTANTIATE_TEST_SUITE_P(
    Commands, Silence,
    ::testing::Values(
        SilenceCase{"Accepted", 12321, "", "W1ABC", kSilence, true},
        SilenceCase{"KeyZeroRefusesAll", 0, "", "W1ABC", "!ZORVM>xxxx000xxxx12xxxx000xxxx12",
                    false},
        SilenceCase{"WrongProduct", 12321, "", "W1ABC", "!ZORVM>xxxx111xxxx12xxxx112xxxx12", false},
        SilenceCase{"WrongHour", 12321, "", "W1ABC", "!ZORVM>xxxx111xxxx13xxxx111xxxx12", false},
        SilenceCase{"WrongDay", 12321, "", "W1ABC", "!ZORVM>xxxx111xxxx12xxxx111xxxx13", false},
        SilenceCase{"TrustedSender", 12321, "k2xyz, W1ABC", "W1ABC", kSilence, true},
        SilenceCase{"UntrustedSender", 12321, "K2XYZ W1ABC-1", "W1ABC", kSilence, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorv
