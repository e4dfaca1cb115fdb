#pragma once
// The command strings the game sends ("Play MUSICAS\EFEITOS\FICHAS.WAV",
// "Close All") as the device reads them, and the files they name.
#include <optional>
#include <string>

namespace poker::sound {

enum class Verb { Play, Pause, Stop, Close, CloseAll };

struct Command {
  Verb verb;
  std::string path;  // absolute and lexically clean; empty for CloseAll
  std::string key;   // the path without regard to case: one open file
};

// Verbs without regard to case; the path is taken from `folder`, with
// backslashes as folder marks. Nothing for a command the device does not know.
std::optional<Command> parseCommand(const std::string& text, const std::string& folder);

// The regular file whose path matches `path` regardless of case, if any.
std::optional<std::string> findIgnoringCase(const std::string& path);

}  // namespace poker::sound
