// The sound device's end when its sound thread never comes back (an output
// whose server never answers): the end gives up at its limit, or at the
// close's deadline, and ends the program there, normally.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#include "HangLimit.h"
#include "platform/sound/MixSoundDevice.h"
#include "platform/test/ToneWav.h"

namespace poker {
namespace {

// Opening waits for good, once it has said it began.
class StuckOutput final : public sound::AudioOutput {
 public:
  explicit StuckOutput(std::atomic<bool>& opening) : opening_(opening) {}
  bool open(Fill) override {
    opening_ = true;
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable never;
    never.wait(lock, [] { return false; });
    return false;
  }

 private:
  std::atomic<bool>& opening_;
};

constexpr int kReturned = 7;  // the end returned, its thread still out
constexpr int kHung = 6;

// In a process of its own: a play whose output never opens, then the end.
[[noreturn]] void endWithTheThreadStuck(bool closeDeadline) {
  testing::exitUnlessEndedWithin(std::chrono::seconds(20), "HUNG: the device's end never gave up\n", kHung);
  QTemporaryDir dir;
  QFile tone(dir.path() + "/TOM.WAV");
  if (!tone.open(QIODevice::WriteOnly) || tone.write(testing::toneWav(300)) <= 0) std::_Exit(2);
  tone.close();
  std::atomic<bool> opening{false};
  auto device = std::make_unique<sound::MixSoundDevice>(
      nullptr, [&opening] { return std::make_unique<StuckOutput>(opening); });
  if (!QDir::setCurrent(dir.path())) std::_Exit(3);
  device->execute("Play TOM.WAV");
  while (!opening) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  if (closeDeadline) device->endBy(std::chrono::steady_clock::now());
  device.reset();
  std::_Exit(kReturned);
}

TEST(SoundEnd, GivesUpOnASoundThreadThatNeverReturns) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char* what;
    bool closeDeadline;
  };
  for (const Case c : {Case{"at its own limit", false}, Case{"at the close's deadline", true}}) {
    SCOPED_TRACE(c.what);
    EXPECT_EXIT(endWithTheThreadStuck(c.closeDeadline), ::testing::ExitedWithCode(0), "");
  }
}

}  // namespace
}  // namespace poker
