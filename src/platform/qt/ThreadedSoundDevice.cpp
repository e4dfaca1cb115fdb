/*
 * Runs the Qt sound device on its own "sound" thread. Calls to execute parse each command on the
 * caller's thread and queue it to inbox_, an object living on that thread, so commands run there
 * in order. The counters are atomics that the sound thread writes and any thread reads.
 */
#include "platform/qt/ThreadedSoundDevice.h"

#include <QDeadlineTimer>
#include <QObject>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/qt/QtSoundDevice.h"

namespace poker {

ThreadedSoundDevice::ThreadedSoundDevice(Folders* folders)
    : device_(std::make_unique<QtSoundDevice>(folders)), inbox_(new QObject) {
  thread_.setObjectName(QStringLiteral("sound"));
  // Moved before start, so every queued lambda runs on the sound thread's event loop.
  inbox_->moveToThread(&thread_);
  thread_.start();
}

ThreadedSoundDevice::~ThreadedSoundDevice() {
  // The players go on the thread they live on, and the thread ends after.
  ending_ = true;
  // Released here so the unique_ptr never deletes the device on this thread; queued behind earlier
  // commands, which see ending_ and return.
  QMetaObject::invokeMethod(
      inbox_,
      [device = device_.release(), inbox = inbox_] {
        delete device;
        delete inbox;
        QThread::currentThread()->quit();
      },
      Qt::QueuedConnection);
  if (thread_.wait(QDeadlineTimer(kEndMs))) return;
  std::fflush(nullptr);
  std::_Exit(0);
}

void ThreadedSoundDevice::execute(const std::string& command) {
  std::optional<QtSoundDevice::Command> c = device_->parse(command);
  if (!c) return;
  QMetaObject::invokeMethod(
      inbox_,
      [this, device = device_.get(), c = std::move(*c)] {
        if (ending_) return;  // what is still queued at the end is dropped
        device->run(c);
        mostOpen_ = std::max(mostOpen_.load(), device->openFiles());
        players_ = device->players();
      },
      Qt::QueuedConnection);
}

void ThreadedSoundDevice::sync() {
  // The queue runs in order, so this empty lambda returns only after every earlier command.
  QMetaObject::invokeMethod(inbox_, [] {}, Qt::BlockingQueuedConnection);
}

}  // namespace poker
