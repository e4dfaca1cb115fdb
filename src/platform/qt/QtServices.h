#pragma once
// The program's services over Qt Core: settings, number formats, folders and
// the event loop. No widget here: the tests' platform stands on these too.
#include <QElapsedTimer>
#include <QLocale>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Platform.h"

namespace poker {

// The clock that the program's close waits on; the tests drive their own.
class WaitClock {
 public:
  virtual ~WaitClock() = default;
  // Milliseconds on a monotonic clock.
  virtual std::chrono::milliseconds now() = 0;
  virtual void pause(std::chrono::milliseconds span) = 0;
};

// The process's steady clock.
WaitClock& wallClock();

// One budget for every wait of the program's close, counted from the close's
// start: the settings lock first (the seed is kept whenever it can be), then
// the sound device's end, so that a close ends the program within a second
// whatever the sound files and the lock.
class CloseBudget {
 public:
  // Every wait of the close is over by then; the rest of the ending (windows,
  // libraries, the process) takes well under the second's remainder.
  static constexpr std::chrono::milliseconds kWhole{850};
  // The settings lock's share, from the start.
  static constexpr std::chrono::milliseconds kStore{650};

  explicit CloseBudget(WaitClock& clock = wallClock()) : clock_(clock) {}
  // The close has begun; later calls change nothing.
  void start();
  // The moment, on the clock, by which a wait given `share` of the budget
  // ends; none while no close has begun.
  std::optional<std::chrono::milliseconds> until(std::chrono::milliseconds share) const;
  WaitClock& clock() { return clock_; }

 private:
  WaitClock& clock_;
  std::optional<std::chrono::milliseconds> start_;
};

class QtSettingsStore final : public SettingsStore {
 public:
  // A writer holds the lock beside the file for milliseconds: one that holds
  // it this long is stuck or gone. In a close, the close's budget may end the
  // wait sooner.
  static constexpr std::chrono::milliseconds kLockPatience{800};

  explicit QtSettingsStore(CloseBudget* budget = nullptr, WaitClock& clock = wallClock())
      : budget_(budget), clock_(clock) {}
  std::string read(const std::string& app, const std::string& section,
                   const std::string& key) override;
  void write(const std::string& app, const std::string& section, const std::string& key,
             const std::string& value) override;

 private:
  QString lockHeld(const QString& lock);
  CloseBudget* budget_;
  WaitClock& clock_;
};

class QtNumberFormat final : public NumberFormat {
 public:
  explicit QtNumberFormat(QLocale locale = QLocale::system());
  std::string format(double value, std::string_view pattern) override;
  std::string singleToText(float value) override;
  std::optional<float> textToSingle(std::string_view text) override;
  bool isNumeric(std::string_view text) override;

 private:
  QLocale locale_;
};

// The folder the sound commands' paths start from is the game's own: it
// starts as the process's current folder, and changing it moves nothing else
// (a file window still opens where the player last was).
class QtFolders final : public Folders {
 public:
  QtFolders();
  std::string programFolder() override;
  std::string currentFolder() override;
  void setCurrentFolder(const std::string& path) override;

 private:
  std::string current_;
};

// Blocks in Qt's event processing; one precise single-shot timer stands for
// whichever game timer is due next.
class QtEventLoop final : public QObject, public EventLoop {
  Q_OBJECT
 public:
  QtEventLoop();
  void attach(TimerSource* source) override;
  std::int64_t now() override;
  void timersChanged() override;
  void processEvents() override;

 private:
  void fire();
  TimerSource* source_ = nullptr;
  QTimer wake_;
  QElapsedTimer clock_;
};

}  // namespace poker
