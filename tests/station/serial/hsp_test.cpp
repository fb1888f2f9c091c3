/*
 * Checks how one serial port is shared between the TNC and the GPS through the modem lines: DTR
 * and RTS both set for the TNC, RTS alone for the GPS. One test switches by hand, and the others
 * let the poll decide from the time of the last switch, with the clock moved by hand between
 * calls.
 */
#include "station/serial/hsp.hpp"

#include <gtest/gtest.h>

#include "tnc_station.hpp"

namespace zorv {
namespace {

using platform::kDtr;
using platform::kRts;
using testing::TncStation;

TEST(HspSwitch, DrivesDtrAndRtsAndTellsThePicoTnc) {
  struct Case {
    float tnc_type;
    std::string to_gps_sent;
  };
  for (const Case& c : {Case{0, ""}, Case{9, "\x05"}}) {
    TncStation st;
    st.z.settings.TncType = c.tnc_type;
    auto line = st.memory_port();
    ASSERT_EQ(line->modem_control, kDtr | kRts);

    // Moves the timer away from its starting value, so that the recorded switch time must come
    // from the switch itself.
    st.platform->clock().advance(3);
    hsp_switch(st.z, true);
    EXPECT_EQ(line->modem_control, kRts) << "DTR cleared, RTS kept";
    EXPECT_TRUE(hsp_on_gps(st.z));
    EXPECT_FLOAT_EQ(st.z.tnc.HspSwitchTime, st.timer());
    EXPECT_EQ(line->from_port, c.to_gps_sent);
    EXPECT_EQ(st.row(1).substr(59, 20), " Toggling for NMEA..");

    // With both lines cleared, the way back has to set RTS as well as DTR. Adding DTR alone would
    // fail the next check.
    line->modem_control = 0;
    st.platform->clock().advance(1);
    hsp_switch(st.z, false);
    EXPECT_EQ(line->modem_control, kDtr | kRts);
    EXPECT_FALSE(hsp_on_gps(st.z));
    EXPECT_FLOAT_EQ(st.z.tnc.HspReturnTime, st.timer());
    EXPECT_EQ(st.row(1).substr(59, 20), " HSP returned to TNC");
  }
}

TEST(HspPoll, GivesTheGpsItsTurnAndTakesThePortBackWhenItStaysSilent) {
  TncStation st;
  Settings& s = st.z.settings;
  s.HspMode = kOn;
  s.DevicePeriod = 30;
  auto line = st.memory_port();
  st.z.tnc.HspReturnTime = st.timer();

  struct Step {
    double after;  // seconds since the step before
    int bits;      // the modem lines afterwards
    const char* shown;
  };
  // The steps add up: 29 + 2 = 31 seconds passes the period of 30 and gives the GPS its turn. It
  // then stays silent for 2 seconds, which is allowed, and for 2.5, which is not. The next period
  // counts from that return, so 29 seconds is again too early and 31 is enough.
  const Step steps[] = {
      {29, kDtr | kRts, ""},                       // the TNC's time is not over
      {2, kRts, " Toggling for NMEA.."},           // 31 seconds: to the GPS
      {2, kRts, " Toggling for NMEA.."},           // 2 seconds without a sentence: still waiting
      {0.5, kDtr | kRts, " HSP PORT TIME OUT.."},  // 2.5 seconds: back to the TNC
      {29, kDtr | kRts, " HSP PORT TIME OUT.."},   // the TNC's time again
      {2, kRts, " Toggling for NMEA.."},
  };
  for (const Step& step : steps) {
    st.platform->clock().advance(step.after);
    hsp_poll(st.z);
    EXPECT_EQ(line->modem_control, step.bits) << step.shown;
    EXPECT_EQ(st.row(1).substr(59, 20), text::pad(step.shown, 20));
  }
}

TEST(HspPoll, DoesNothingUnlessPortSharingIsOnAndTheGpsIsNot) {
  struct Case {
    Flag hsp, gps_off;
  };
  for (const Case& c : {Case{kOff, kOff}, Case{kOn, kOn}}) {
    TncStation st;
    st.z.settings.HspMode = c.hsp;
    st.z.settings.GpsOff = c.gps_off;
    auto line = st.memory_port();
    // A return 1000 seconds ago makes the GPS's turn long overdue, so the flags alone can hold the
    // switch back.
    st.z.tnc.HspReturnTime = st.timer() - 1000;
    hsp_poll(st.z);
    EXPECT_EQ(line->modem_control, kDtr | kRts);
  }
}

}  // namespace
}  // namespace zorv
