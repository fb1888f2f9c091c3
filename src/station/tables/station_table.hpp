// The operations on the station, status and traffic tables. Every change to the tables goes
// through these, so the counts, the parallel arrays and the shared indexes stay consistent.
#pragma once

#include <string>
#include <string_view>

#include "common/text/record.hpp"

namespace zorv {

struct Zorv;

// --- Station table

// CurStation = the lowest entry 0..PositCount whose Call is the call (blank padded to 9);
// -1 when none. Returns CurStation.
int find_station(Zorv& z, std::string_view call);

// Lookup for a received report. Never gives 0: a report that names the own call (the own
// station's Call) is the station's own packet, reported through `own` with index -1.
struct ReceivedStation {
  int index = -1;      // 1..PositCount, or -1
  bool own = false;    // the call is the own call: treat the report as "My:"
  bool added = false;  // a new entry was made for it
};
// Searches entries 1..PositCount; CurStation becomes the index (-1 when none or own).
ReceivedStation find_received_station(Zorv& z, std::string_view call);
// The same, adding a new entry when the station is missing (never for the own call).
ReceivedStation find_or_add_received_station(Zorv& z, std::string_view call);
// The own station paths (GPS fix, weather and DF reads, own position entry): CurStation = 0.
void select_own_station(Zorv& z);

// Appends a new entry for the call (template record, NextTx 0, TxPeriod 8) and makes it
// CurStation. A full table first drops its oldest entry that is not tracked ("T").
int add_station(Zorv& z, std::string_view call);
// Removes entry 1..PositCount; later entries and their NextTx/TxPeriod move down.
void delete_station(Zorv& z, int index);
// The Delete command of the hooked station: an own object being sent may be killed on the air
// (asks the operator), anything else is deleted. The own station is never deleted.
void kill_object(Zorv& z, int index);

// Stores a decoded record (the work buffer) into entry CurStation: the reject rule, the
// movement test, alarms, drawing, the merge, the track memory and the notices.
void station_update(Zorv& z, const text::Rec80& work);

// The hooked-station commands: toggles Mark between the letter ("A", "S", "T") and blank
// (clearing "A" also clears AlarmStation); UPlink turns an entry into a sent own object ("+")
// or back into a kept one ("*").
void toggle_mark(Zorv& z, int index, char letter);
void uplink_object(Zorv& z, int index);
// Starts sending an own object now, repeating after the period (object entry and UPlink).
void schedule_object(Zorv& z, int index, int period);

// Part of the object round: sends entry `index` ("+" or "_") when it is due and lengthens its
// period. `manual` is the operator's XMT, which makes every offered object due.
struct ObjectSchedule {
  float NextObjects = 0;          // time shown for the next object
  bool countdown_active = false;  // the " O" countdown is shown
};
void object_transmitter(Zorv& z, int index, ObjectSchedule& schedule, bool manual);

// --- Status table

int find_status(Zorv& z, std::string_view call);
// As find_station's received form: never gives the own status entry (0).
ReceivedStation find_received_status(Zorv& z, std::string_view call);
// Appends a status entry ("NEW", or "DXcluster user" for the tag "DX"; any other tag becomes
// "Add:"). A full table drops entry 1. CurStatus becomes the new entry.
int add_status(Zorv& z, std::string_view call, std::string& receive_tag);
void delete_status(Zorv& z, int index);

// --- Traffic list and message pairs

// Appends a line (a full list drops line 1 and may make the log due); prints it when asked.
void add_traffic_line(Zorv& z, std::string_view line);
// The message-pair line of a message heard between two other stations.
text::Rec80 message_pair_line(std::string_view sender, std::string_view addressee,
                              std::string_view message);
// Writes the next row of the message-pair ring (1..23, wrapping).
void add_message_pair(Zorv& z, const text::Rec80& line);
// The tick's time-tick line: overwrites the current row when it and the row before it are
// both time-tick lines, else takes the next row.
void add_time_tick(Zorv& z, const text::Rec80& line);

// --- Reloading saved tables (backup files)

// Appends a saved record as the next entry; past the last entry (94) each further record
// overwrites the last one. Stations come back with NextTx 0 and TxPeriod 8, status entries with
// a blank path and no hourly counts.
void restore_station(Zorv& z, std::string_view record);
void restore_status(Zorv& z, std::string_view record);
// The same for the traffic list, which keeps at most `limit` lines (at most 94).
void restore_traffic_line(Zorv& z, std::string_view line, int limit);

// --- Whole tables

// Sorts both tables "latest last" by Heard (text order); entry 0 never moves. The shared
// indexes follow their entries.
void order_lists(Zorv& z);
// Empties every table of heard data; the own records stay.
void zero_memory(Zorv& z);

// --- Showing stations

// Moves the map cursor to the entry and shows its details and hook circle.
void hook_station(Zorv& z, int index);
// Hooks the next weather station after LastWxHooked.
void next_weather_station(Zorv& z);
// The OPERATIONS "Find" command.
void find_station_command(Zorv& z);

}  // namespace zorv
