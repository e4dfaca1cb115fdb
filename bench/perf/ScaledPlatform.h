/*
 * Runs the Qt platform with a game clock `speed` times faster than real time. ScaledEventLoop
 * reports game time as real elapsed time times speed, and keeps one precise single-shot Qt timer
 * set for the real time until the attached source's next due timer. When it fires, the due timers
 * run and the timer is set again, so attach, fireDue and timersChanged form one cycle.
 * ScaledPlatform passes every other service straight to a real QtPlatform.
 */
#pragma once
// The real Qt platform, but with a clock that runs `speed` times faster, so
// a thousand whole hands fit in minutes: the same windows, timers, sound
// device and event loop, only every wait is shorter. For benchmarks only.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <algorithm>

#include "platform/qt/QtPlatform.h"

namespace poker::bench {

class ScaledEventLoop final : public QObject, public EventLoop {
 public:
  // speed must be above zero: waits are divided by it when the timer is set.
  explicit ScaledEventLoop(double speed) : speed_(speed) {
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    connect(&wake_, &QTimer::timeout, this, [this] {
      // Firing may add or remove timers, so the next due one is looked up again.
      if (source_) source_->fireDue(now());
      timersChanged();
    });
    clock_.start();
  }
  void attach(TimerSource* source) override {
    source_ = source;
    timersChanged();
  }
  // Example: 2,000,000,000 ns elapsed at speed 10 is 2000 real ms, reported as 20000.
  std::int64_t now() override {
    return static_cast<std::int64_t>(static_cast<double>(clock_.nsecsElapsed()) / 1e6 * speed_);
  }
  void timersChanged() override {
    const std::int64_t t = now();
    const auto due = source_ ? source_->nextDue(t) : std::nullopt;
    if (!due) {
      wake_.stop();
      return;
    }
    // A past due time gives 0. Example: due 1000 game ms ahead at speed 10 is 100 real ms; adding
    // 0.999 rounds a fraction up, so 0.25 ms becomes 1 ms and the timer never fires early.
    const double ms = static_cast<double>(std::max<std::int64_t>(0, *due - t)) / speed_;
    wake_.start(static_cast<int>(ms + 0.999));
  }
  void processEvents() override {
    // Blocks until some event arrives, wake_'s timeout among them.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }

 private:
  double speed_;
  TimerSource* source_ = nullptr;
  QTimer wake_;
  QElapsedTimer clock_;
};

class ScaledPlatform final : public Platform {
 public:
  ScaledPlatform(const QtPlatform::SoundMaker& makeSound, double speed)
      : real_(makeSound), events_(speed) {}
  Random& random() override { return real_.random(); }
  SettingsStore& settings() override { return real_.settings(); }
  NumberFormat& numbers() override { return real_.numbers(); }
  SoundDevice& sound() override { return real_.sound(); }
  Folders& folders() override { return real_.folders(); }
  EventLoop& events() override { return events_; }
  FileStore& files() override { return real_.files(); }
  CommonDialogs& dialogs() override { return real_.dialogs(); }
  ProgramVersion version() override { return real_.version(); }
  [[noreturn]] void endProgramNow() override { real_.endProgramNow(); }

 private:
  QtPlatform real_;
  ScaledEventLoop events_;
};

}  // namespace poker::bench
