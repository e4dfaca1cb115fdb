#pragma once
// The saved-game file: UTF-8 text, a header line, then one "Name=value" line
// per setting. Reading checks the whole text against every setting's values
// before anything is handed back, so a bad file never half-loads.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "state/Settings.h"

namespace poker {

constexpr std::string_view kSavedGameHeader = "PokerVORA partida 1";
// A saved game is a few hundred bytes; anything larger is not one.
constexpr std::size_t kSavedGameMaxBytes = 64 * 1024;

// The file's text: header and one line per setting, each ending in "\n".
// The cheat views are not among them: only the password turns them on.
std::string writeSavedGame(const Settings& settings);

// The settings of a whole file's text over `base`, whose cheat views they
// keep; or nothing, with the first fault found (in Portuguese, naming the
// line and the setting) in `error`. A name that shows nothing is read as the
// empty name.
std::optional<Settings> readSavedGame(std::string_view text, const Settings& base,
                                      std::string& error);

}  // namespace poker
