#pragma once
// The multimedia command interface over Qt Multimedia. Like the command
// interface it stands for, it opens one player per file, keyed by the file's
// path: "Play" opens the file if needed and plays it (a finished file from
// the start, a paused one from where it stopped), "Pause", "Stop", "Close",
// and "Close All". Paths are relative to the current folder, with
// backslashes, and match file and folder names regardless of case.
//
// Each player is a whole media pipeline with its threads, and making and
// unmaking them, or giving one another file, leaves memory behind in the
// backend: each file keeps its player for the life of the device, and a
// closed file's player keeps the file loaded and plays it again without
// reloading. Only past kKeptPlayers does a file that opens take over a
// closed player, or the player of a stopped file (played to its end, or
// stopped), which closes that file: a stopped file plays from its start
// anyway. A player that failed is let go.
//
// A command returns at once: its path is taken from the game's folder then,
// and the player is worked on from the event loop, since opening and closing
// a player takes the media backend several milliseconds. Nothing waits for a
// sound, and a file that is missing, unreadable, empty or not a sound plays
// nothing: the game never learns of it. With no audio output at all (no
// sound server, no device) the device says so once on stderr and opens no
// player: each would fail in the same way.
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"

class QAudioOutput;
class QFileInfo;
class QMediaPlayer;

namespace poker {

// Qt's ffmpeg backend crashes on a machine without an audio device; the
// GStreamer one plays into nothing there. Unless the user chose otherwise.
// It changes the environment: call it while no other thread runs.
inline void chooseMediaBackend() {
  if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

class QtSoundDevice final : public SoundDevice {
 public:
  // Players made before a file takes over another's: more than the game
  // has files, so that each keeps its own.
  static constexpr int kKeptPlayers = 32;

  // folders: where the commands' relative paths start; null for the
  // process's current folder.
  explicit QtSoundDevice(Folders* folders = nullptr, int keptPlayers = kKeptPlayers);
  ~QtSoundDevice() override;
  QtSoundDevice(const QtSoundDevice&) = delete;
  QtSoundDevice& operator=(const QtSoundDevice&) = delete;

  void execute(const std::string& command) override;

  // Carries out the commands still waiting for the event loop.
  void flush();
  // The player of an open file, the path written as in a command and taken
  // from the current folder; null when that file is not open.
  QMediaPlayer* player(const std::string& path) const;
  int openFiles() const;
  // The players made so far and still kept.
  int players() const;

  // A command as the device reads it, its path taken from the game's folder
  // when it is read; nothing for a command the device does not know.
  enum class Verb { Play, Pause, Stop, Close, CloseAll };
  struct Command {
    Verb verb;
    QString path;  // absolute
  };
  std::optional<Command> parse(const std::string& command) const;
  // Carries out a command at once, on the thread the players live on.
  void run(const Command& c);

 private:
  struct Player;
  void play(const QString& path);
  Player* openPlayer(const QString& key) const;
  Player& playerFor(const QString& key, const QFileInfo& file);
  void halt(Player& p);
  void close(Player& p);
  void releaseFailedPlayers();
  QString absolutePath(const QString& path) const;
  bool hasOutput();

  Folders* folders_;
  std::optional<bool> hasOutput_;  // looked up with the first file played
  std::vector<Command> pending_;
  std::vector<std::unique_ptr<Player>> players_;
  std::uint64_t plays_ = 0;
  int keptPlayers_;
  QObject context_;  // the deferred work dies with the device
};

}  // namespace poker
