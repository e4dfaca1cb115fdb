#pragma once
// The fault cases of the sound files and of the settings store, each a whole
// game in a process of its own (FaultCases.cpp).
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

namespace poker::faults {

struct Case {
  std::string name;
  const char* group;  // "sound" or "settings"
  // Makes the MUSICAS folder in the given folder (the program folder's parent).
  std::function<void(const QString& root)> musicas;
  // Makes the folder that XDG_CONFIG_HOME names (or what stands in its place).
  std::function<void(const QString& config)> config;
  bool asNobody = false;  // permissions must bind: not as the superuser
  QStringList env = {};   // NAME=value
  int toldLines = 0;      // the program's lines on stderr (the store's faults)
  bool seedStored = false;  // a good seed is in the store afterwards
  QStringList mode = {"--play", "2"};
  // What the case put in the store's place is still there as it was: "" when
  // it is, otherwise what changed.
  std::function<QString(const QString& config)> leftAlone = {};
  int silentLines = 0;  // "no sound" lines: at most one, whatever the players
};

// Runs the cases named by `which` (a case, a group or "all") side by side,
// each in a copy of the program `self`. Prints one line per case and
// "N passed, N failed"; returns 0 when all passed.
int runCases(const QString& self, const QString& which);

}  // namespace poker::faults
