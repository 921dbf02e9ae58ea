// The line map that pass one writes beside each output file (NAME.map, with -m): for each line
// of NAME, "LINE FILE", the source line and file its text comes from (line 0 when none is
// known).  Pass two reads it for its line directives, the driver for its messages.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace scanner {

struct MappedLine {
  int line = 0;
  std::string file;
};

// The map of `output` (empty when there is none), one entry for each of its lines.
inline std::vector<MappedLine> read_line_map(const std::string& output) {
  std::vector<MappedLine> map;
  std::ifstream in(output + ".map");
  std::string entry;
  while (std::getline(in, entry)) {
    if (!entry.empty() && entry.back() == '\r') entry.pop_back();
    size_t blank = entry.find(' ');
    map.push_back({atoi(entry.c_str()), blank == std::string::npos ? std::string() : entry.substr(blank + 1)});
  }
  return map;
}

}  // namespace scanner
