// The keys of the station. A key is one upper-case character, or the character 0 and a scan
// code for an extended key. The keys whose work exists are in the table of key_dispatch.cpp;
// the map display gets every other key; a key that nobody takes does nothing.
#pragma once

#include <string>

namespace zorv {

struct Zorv;

void dispatch_key(Zorv& z, const std::string& key);

// Ctrl-N: NETCON on (asking "Enter cycle period") or off again.
void netcon_key(Zorv& z);

}  // namespace zorv
