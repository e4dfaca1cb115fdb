/*
 * Turns the game's command strings into a verb, an absolute, lexically clean path and a
 * case-folded key, and finds files on disk whatever the case of their names. carryingOrder takes a
 * whole batch of parsed commands and returns indexes into it: slow commands, plus every later
 * command on the same file, are moved behind the rest, but always ahead of the next Close All.
 * Because each file's commands stay in the order they were sent, the commands on other files are
 * not held up by a file that must first be opened.
 */
#include "platform/sound/SoundCommand.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

namespace poker::sound {

namespace fs = std::filesystem;

namespace {

// Only ASCII letters are folded; the bytes of other characters pass through unchanged, so names
// that differ only in the case of non-ASCII letters get different keys.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), lowerAscii);
  return s;
}

std::string trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::string fileKey(const std::string& path) { return lower(path); }

std::optional<Command> parseCommand(const std::string& text, const std::string& folder) {
  const std::string command = trim(text);
  const auto space = command.find(' ');
  // A command with no space, such as a bare verb, names no path and is refused.
  if (space == std::string::npos) return std::nullopt;
  const std::string verb = lower(command.substr(0, space));
  std::string path = trim(command.substr(space + 1));
  if (path.empty()) return std::nullopt;

  Command c{Verb::Play, {}, {}};
  // Any case of "close all" is checked before the verbs, so it never becomes a Close of a file
  // named all.
  if (verb == "close" && lower(path) == "all") return Command{Verb::CloseAll, {}, {}};
  if (verb == "play")
    c.verb = Verb::Play;
  else if (verb == "pause")
    c.verb = Verb::Pause;
  else if (verb == "stop")
    c.verb = Verb::Stop;
  else if (verb == "close")
    c.verb = Verb::Close;
  else
    return std::nullopt;
  std::replace(path.begin(), path.end(), '\\', '/');
  // The folder is joined before normalizing: for example, folder "/game" with
  // "MUSICAS\EFEITOS\..\X.WAV" gives "/game/MUSICAS/X.WAV".
  c.path = (fs::path(folder) / path).lexically_normal().string();
  c.key = fileKey(c.path);
  return c;
}

std::vector<std::size_t> carryingOrder(const std::deque<Command>& batch,
                                       const std::function<bool(const Command&)>& slow) {
  std::vector<std::size_t> order, later;
  std::set<std::string> laterFiles;
  const auto catchUp = [&] {
    order.insert(order.end(), later.begin(), later.end());
    later.clear();
    laterFiles.clear();
  };
  for (std::size_t i = 0; i < batch.size(); ++i) {
    const Command& c = batch[i];
    // Deferred commands are flushed first, so every command sent before a Close All is carried out
    // before it.
    if (c.verb == Verb::CloseAll) {
      catchUp();
      order.push_back(i);
    } else if (laterFiles.count(c.key) || slow(c)) {
      later.push_back(i);
      laterFiles.insert(c.key);
    } else {
      order.push_back(i);
    }
  }
  catchUp();
  return order;
}

std::optional<std::string> findIgnoringCase(const std::string& path) {
  std::error_code error;
  const fs::path wanted(path);
  if (!wanted.is_absolute()) return std::nullopt;
  if (fs::is_regular_file(wanted, error)) return path;
  fs::path found = wanted.root_path();
  for (const fs::path& part : wanted.relative_path()) {
    fs::path next = found / part;
    // A part that exists under its exact name is kept as it is; otherwise the folder is listed and
    // the first entry whose name matches ignoring case is taken.
    if (!fs::exists(fs::symlink_status(next, error))) {
      const std::string name = lower(part.string());
      next.clear();
      for (fs::directory_iterator entry(found, error), end; !error && entry != end;
           entry.increment(error))
        if (lower(entry->path().filename().string()) == name) {
          next = entry->path();
          break;
        }
      if (next.empty()) return std::nullopt;
    }
    found = std::move(next);
  }
  if (!fs::is_regular_file(found, error)) return std::nullopt;
  return found.string();
}

}  // namespace poker::sound
