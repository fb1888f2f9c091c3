// Every setting of the station: one flat set of named values that any part of the station reads
// or changes. Reals are single precision, flags are -1 (on) or 0 (off) and toggle by their
// 32-bit complement, texts are texts. The configuration file reader and writer are the only code
// that knows the order in which they are saved.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zorv {

using Flag = std::int32_t;
constexpr Flag kOn = -1, kOff = 0;
inline void toggle(Flag& f) { f = ~f; }

// A remembered map view (the view keys 0 to 9 recall them).
struct SavedView {
  float lat = 0, lon = 0, range = 0;
};

struct Settings {
  // --- Saved in the configuration file, in file order.
  std::string MyCall = std::string(9, ' ');  // 9 characters, blank padded
  std::string MapListName = "MAPLIST.USA";
  std::string TncPortName;                   // "COM1:".."COM4:" or "NONE"
  std::string PortOneDevice = "TNC";
  float TncType = 0;      // -1 AEA, 9 PICO, 0 TAPR and the rest
  float DualBandTnc = 0;  // 0 none, 1 dual-band KAM, 2 AEA PK-900/2232
  Flag TncPresent = kOff;
  std::string TncBaud = "4800";
  std::string HfAlias = "ECHO";
  float ViewLat = 0, ViewLon = 0, ViewRange = 8192;  // longitude positive west, range in miles
  float MaxBeaconInterval = 1200;
  std::string UnprotoPath = " VIA RELAY,WIDE";
  Flag HfMode = kOff;
  Flag GpsPresent = kOff;
  std::string AuxPortName;                   // "COMn:" or "NONE"
  Flag SpmMode = kOff;
  Flag HspMode = kOff;
  std::string AuxBaud = "4800";
  float WxStation = 0;       // 0 none, -1 Ultimeter, -4 Davis with barometer, -5 Davis
  float RainGaugeScale = 0;  // 100, 10 or 0
  float DfUnit = 0;          // 0 none, -1 PELDF, 99 Doppler Systems, 98 DFjr
  float DfPortUnit = 0;      // 0 none, 55 DFSP, 66 dfJr
  Flag StreetsOutput = kOff;
  Flag DelormeOutput = kOff;
  Flag AutoSpace = kOff;
  Flag SpaceFormat = kOff;
  float DevicePeriod = 30;
  float PositRate = 540;
  Flag DgpsMode = kOff;
  Flag ArnavMode = kOff;
  float TimeZone = -5;
  Flag ClockIsUtc = kOff;
  Flag OtherBeaconsFilter = kOn;
  Flag BeepsOff = kOff;
  Flag ScreenSaver = kOff;
  Flag DxMode = kOff;
  float CwSpeed = 15;
  Flag LogMode = kOff;
  Flag CwFreqDx = kOff;
  float DxSpotBand = 0;  // 0 all, 1 HF, 2 VHF
  float RedrawPeriod = 0;
  float MagVariation = 0;
  float GroundLevel = 0;
  float WxHighTemp = 999, WxLowTemp = -99, WxRainLimit = 99, WxWindLimit = 99;
  Flag MetricUnits = kOff;
  float WxAlarmRange = 1024;
  std::string VhfAlias = "RELAY";
  float TextRows = 25;
  std::string AltNetAddress;
  Flag DisplayLock = kOff;
  Flag AutoRedraw = kOff;
  float WxDisplayKind = 0;  // 0 callsigns, 1 winds, 8 pressure, 9 temperatures
  Flag JustWxAlways = kOff;
  float NetRole = 0;        // 0 stand-alone, 1 master, -1 slave
  float BackupPeriod = 0;
  std::string BackupPath;
  float HomeLat = 0, HomeLon = 0;
  Flag DeadReckoning = kOn;
  Flag JunkFilter = kOff;
  Flag TwoPortTnc = kOff;
  Flag HfGateFilter = kOff;
  float GpsSentences = 0;   // 0 GGA and RMC, 7 GGA, -7 RMC
  // Saved digipeater paths 1..12 (index 0 unused).
  std::array<std::string, 13> SavedPaths = {"",  "*", "*", "*", "*", "*", "*",
                                            "*", "*", "*", "NO VIA NONE",
                                            "RW VIA RELAY,WIDE", "WW VIA WIDE,WIDE"};
  // Alternate paths 0..3 and the percentage of transmissions each takes.
  std::array<std::string, 4> AltPaths{};
  std::array<float, 4> AltPathPercent{};
  // Remembered views 0..10; 3, 5, 7 and 9 are saved in the configuration file.
  std::array<SavedView, 11> SavedViews{};

  // --- Not saved; set at every start.
  Flag QrtMode = kOff;
  Flag PrintTraffic = kOff;
  Flag XmtEnabled = kOn;
  Flag Uplinks = kOn;
  Flag FadeGray = kOn;
  Flag PositionFilter = kOff;  // on: the fine position filter
  Flag SpecialMode = kOff;
  Flag GameMode = kOff;
  Flag MscatterFormat = kOff;
  Flag DirectFilter = kOff;
  Flag GpsOff = kOff;
  Flag Timesync = kOff;
  Flag GridInToFormat = kOff;
  Flag CwEnabled = kOff;       // the CW flag: DX spots and alerts are also sent in CW
  // Symbols given by the SSID of a callsign (SSID n: "/" + the n-th character).
  std::string SsidSymbols = "aUfbYX's>SOjRkv";
  std::string QueryText = "?ZORV?";
  // The remote silence command "!ZORVM>" is taken only when the product of its two number
  // fields equals this key (0: the command is refused), and, when TrustedCalls lists
  // callsigns (separated by blanks or commas), only from one of them.
  float SilenceKey = 0;
  std::string TrustedCalls;
};

}  // namespace zorv
