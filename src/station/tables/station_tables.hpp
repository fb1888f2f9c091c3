// The tables of everything the station has heard: the station table (one record per station or
// object with a position), the status table with its paths and hourly counts, the traffic list,
// the message-pair ring and the track memory, with the indexes that the rest of the station
// shares. All are fixed-size arrays with separate counts; nothing grows. The operations of
// station_table.hpp keep their invariants; other code reads the arrays freely.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/text/record.hpp"

namespace zorv {

constexpr int kMaxStations = 95;     // capacity constant `MaxStations`
constexpr int kTableRecords = 97;    // records 0..96 of the station and status tables
constexpr int kMaxEntries = 94;      // highest PositCount / StatusCount / traffic count
constexpr int kScratchStation = 95;  // record used to draw a station from a working copy
constexpr int kHourSlotCount = 26;   // HourCounts slots 0..25
constexpr int kTrackRecords = 200;   // track memory 0..199 (records 1..TrackCount used)
constexpr int kTrackFlushAt = 198;   // the track memory is written out before it passes this
constexpr int kMessagePairRecords = 25;
constexpr int kMessagePairRows = 23;  // rows 1..23 of the ring are used
constexpr int kPageRows = 16;         // entries per POSITS / LATEST page

struct StationTables {
  // Station table: 0 own station, 1..PositCount heard stations and objects, 95 scratch.
  std::array<text::Rec80, kTableRecords> Stations{};
  int PositCount = 0;
  // Next (re)transmission time of an own or killed object (seconds since midnight) and its
  // current period in seconds; moved together with the records.
  std::array<float, kMaxStations + 1> NextTx{};
  std::array<std::int16_t, kMaxStations + 1> TxPeriod{};

  // Status table: 0 own status, 1..StatusCount heard stations.
  std::array<text::Rec80, kTableRecords> Statuses{};
  int StatusCount = 0;
  // Raw header of each station's last packet (col 1 "*" when heard direct). While DxMode is
  // on the same storage holds the DX mail list and the status operations leave it alone.
  std::array<text::Rec80, kTableRecords> PathLine{};
  // Packets per hour: HourCounts[slot][status entry]; entry 0 holds the hour of each slot.
  std::array<std::array<std::int16_t, kMaxStations + 1>, kHourSlotCount> HourCounts{};
  int HourSlots = 0;

  // Traffic list (the ALL page): lines 1..TrafficCount in arrival order.
  std::array<text::Rec80, kTableRecords> Traffic{};
  int TrafficCount = 0;
  // Set when the traffic list scrolls past the last logged line; the tick writes the log.
  bool LogDue = false;
  // The traffic line that the last log write ended with (empty before the first write).
  std::string LogMark;

  // Message pairs heard between other stations and time-tick lines: rows 1..23 as a ring;
  // MessagePairRow is the row written last (0 before the first).
  std::array<text::Rec80, kMessagePairRecords> MessagePairs{};
  int MessagePairRow = 0;

  // Track memory: every stored report that moved its station, records 1..TrackCount.
  std::array<text::Rec80, kTrackRecords> Track{};
  int TrackCount = 0;

  // Indexes shared across the station; -1 means none.
  int CurStation = -1;    // station found by the last lookup
  int CurStatus = -1;     // status entry found by the last lookup
  int Hooked = -1;        // the selected station
  int PositsTop = 0;      // first entry shown on the POSITS page
  int LatestTop = 0;      // first entry shown on the LATEST page
  int AlarmStation = -1;  // last station that set off an alarm
  int LastWxHooked = -1;  // weather station hooked last by the next-weather-station command
  // Station of a two-sentence NMEA report waiting for its second sentence.
  int PendingNmeaStation = -1;
};

}  // namespace zorv
