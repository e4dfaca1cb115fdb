#pragma once
// The program's sound device: the Qt Multimedia device run on a thread of
// its own. The media backend blocks the thread that works a player while
// the player's own threads finish (a file stopped while it still loads, a
// player given a new file, a player let go): on the game's thread that
// would hold up its waits and its input, and a backend that never answers
// would hold up the window's close. Here a command is read on the caller's
// thread (its path belongs to the folder of that moment) and carried out on
// the sound thread; nothing the game does waits for it.
#include <QThread>
#include <atomic>
#include <memory>
#include <string>

#include "platform/Platform.h"

class QObject;

namespace poker {

class QtSoundDevice;

class ThreadedSoundDevice final : public SoundDevice {
 public:
  // folders: where the commands' relative paths start.
  explicit ThreadedSoundDevice(Folders* folders);
  // Closes every file and ends the sound thread. A backend that does not let
  // go within kEndMs ends the program there and then: the game has closed,
  // and a close must end the program whatever the backend does.
  ~ThreadedSoundDevice() override;
  ThreadedSoundDevice(const ThreadedSoundDevice&) = delete;
  ThreadedSoundDevice& operator=(const ThreadedSoundDevice&) = delete;

  static constexpr int kEndMs = 700;

  void execute(const std::string& command) override;

  // Waits until the commands sent so far have been carried out (tests).
  void sync();
  // The most files open at once so far, and the players made.
  int mostOpen() const { return mostOpen_; }
  int players() const { return players_; }

 private:
  std::unique_ptr<QtSoundDevice> device_;  // lives on, and is used by, the thread
  QThread thread_;
  QObject* inbox_;  // the thread's, for the commands
  std::atomic<int> mostOpen_{0};
  std::atomic<int> players_{0};
  std::atomic<bool> ending_{false};
};

}  // namespace poker
