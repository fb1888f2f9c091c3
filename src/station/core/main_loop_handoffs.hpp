// Where the main loop, its tick and its keyboard handler hand over to the parts of the
// station that do the work. Each is one function with a default body in
// main_loop_handoffs.cpp; the part named beside it replaces that body with its real call, so
// the loop never changes. The loop's tests link recording versions instead.
#pragma once

#include <string>
#include <string_view>

#include "common/platform/mouse.hpp"
#include "common/text/record.hpp"

namespace zorv {

struct Zorv;

// --- Own transmissions (the tick's transmit step, in this order, then its SPACE checks)
void send_status_beacon(Zorv& z);
void send_position_report(Zorv& z);
void object_cycle(Zorv& z);
void message_cycle(Zorv& z);  // messages: the message and bulletin retries
// The SPACE, AutoSpace and meteor-scatter transmit checks of every tick.
void space_transmit_checks(Zorv& z);
// With the timer row: the query text still to be sent after the first run or a query command.
void send_pending_queries(Zorv& z);

// --- Messages and bulletins
// After midnight every outgoing message line's next transmission takes its retry period.
void restart_message_schedule(Zorv& z);
// A new bulletin has arrived that the operator has not looked at yet.
bool new_bulletin_waiting(Zorv& z);
// The incoming and outgoing message lines shown above the status lines.
int message_line_count(Zorv& z);

// --- GPS and NMEA input
// The own fix request or, when no read is due, the satellite page; true when a read ran (the
// tick then runs once).
bool gps_step(Zorv& z);
// The flag of a GPS sentence heard lately, cleared 9 seconds after the last TNC line.
void clear_gps_sentence_flag(Zorv& z);

// --- Weather station and DF unit
// Reads the weather station, or the DF unit on the channel (2 the second port, 1 the TNC
// port for the DFSP unit), into the record; `since` is the seconds since the last read.
void read_weather_station(Zorv& z, text::Rec80& record);
void read_df_unit(Zorv& z, text::Rec80& record, float since, int channel);
// After a weather read: the weather display and the own weather line.
void show_own_weather(Zorv& z);

// --- DX cluster
// 9 seconds after the last TNC line in DX mode: the spot list sorted, its new-spot flag cleared.
void sort_dx_spots(Zorv& z);

// --- Data files
void write_shared_data_file(Zorv& z);  // backup: the net master's ZORV.DAT (station/files)
void write_log(Zorv& z);  // logs: the beacon log, when the traffic list is full (files' hand-offs)
// Q: the quit dialogue; true when the station is to end.
bool quit_dialogue(Zorv& z);

// --- Map display
// A mouse report for the map; gives the key it produces ("" for none).
std::string map_mouse(Zorv& z, const platform::Mouse::State& mouse);
// A key of the map display (moves, zooms, views, the map menus); false when it is not one.
bool map_display_key(Zorv& z, const std::string& key);
// The map recentred on the map cursor (the proximity alarm shows its station so).
void recentre_map_on_cursor(Zorv& z);
// The map cursor forgets the station it was about to select (off the map page).
void clear_cursor_selection(Zorv& z);

// --- List pages
void refresh_view_page(Zorv& z);  // the VIEW page, after every key while it shows

}  // namespace zorv
