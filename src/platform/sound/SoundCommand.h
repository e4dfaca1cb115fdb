#pragma once
// The command strings the game sends ("Play MUSICAS\EFEITOS\FICHAS.WAV",
// "Close All") as the device reads them, and the files they name.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace poker::sound {

enum class Verb { Play, Pause, Stop, Close, CloseAll };

struct Command {
  Verb verb;
  std::string path;  // absolute and lexically clean; empty for CloseAll
  std::string key;   // the path without regard to case: one open file
};

// The key of a file: its path without regard to case.
std::string fileKey(const std::string& path);

// Verbs without regard to case; the path is taken from `folder`, with
// backslashes as folder marks. Nothing for a command the device does not know.
std::optional<Command> parseCommand(const std::string& text, const std::string& folder);

// The order to carry out a batch of commands in (indexes into it): as sent,
// but the slow ones (a play that must open its file) after the rest, each
// with the commands after it on the same file, and before any "Close All".
// Every file sees its own commands in the order sent; the others sound
// without waiting for a file to open.
std::vector<std::size_t> carryingOrder(const std::deque<Command>& batch,
                                       const std::function<bool(const Command&)>& slow);

// The regular file whose path matches `path` regardless of case, if any.
std::optional<std::string> findIgnoringCase(const std::string& path);

}  // namespace poker::sound
