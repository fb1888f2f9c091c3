/*
 * Turns an object report into one that reads as if the object had sent it, moving the header
 * positions along with the text so that later steps find their columns.
 */
#include "station/decode/object_rewrite.hpp"

#include <string>

#include "common/text/basic.hpp"

namespace zorv {

bool rewrite_object(Packet& p) {
  const char n = p.info(25);
  if (n != 'N' && n != 'S') return false;
  const int gt = p.h.source_end + 1;
  std::string name = text::pad(p.info_text(1, 9), 9);
  std::string header = columns::mid(p.line, gt, p.h.colon - gt + 1);
  std::string sender = "<" + text::right(text::rtrim(p.h.source), 3) + ">";
  // The 80 blanks make sure that information column 59 exists for the sender, however short the
  // report is.
  p.line = name + " " + header + p.info_from(10) + std::string(80, ' ');
  p.h.colon = 10 + columns::length(header);
  p.h.source_end = 10;
  if (p.info(1) == '_') p.line[p.h.colon] = '-';
  p.line.replace(p.h.colon + 58, sender.size(), sender);
  p.h.source = name;
  p.object = true;
  return true;
}

}  // namespace zorv
