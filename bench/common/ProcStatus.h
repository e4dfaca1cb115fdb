#pragma once
// A field of this process's status in /proc, in kB (VmRSS, VmHWM, RssAnon,
// Threads...); -1 when it is not there.
#include <cstdlib>
#include <fstream>
#include <string>

namespace poker::bench {

inline long statusKb(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::string want = std::string(field) + ":";
  while (std::getline(in, line))
    if (line.rfind(want, 0) == 0) return std::atol(line.c_str() + want.size());
  return -1;
}

}  // namespace poker::bench
