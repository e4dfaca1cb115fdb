// A sound module for the tests of its loading: its device is made only once
// the test opens the gate, so that commands can be sent while it loads, and
// it records each command with the folder it sees that command from.
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace {

std::mutex mutex;
std::condition_variable opened;
bool open = false;
std::vector<std::string> seen;

class RecordingDevice final : public poker::SoundDevice {
 public:
  explicit RecordingDevice(poker::Folders* folders) : folders_(folders) {}
  void execute(const std::string& command) override {
    const std::string line = command + " @ " + folders_->currentFolder();
    std::lock_guard lock(mutex);
    seen.push_back(line);
  }

 private:
  poker::Folders* folders_;
};

}  // namespace

#define GATED_EXPORT extern "C" __attribute__((visibility("default")))

GATED_EXPORT poker::SoundDevice* pokervora_make_sound_device(poker::Folders* folders) {
  std::unique_lock lock(mutex);
  opened.wait(lock, [] { return open; });
  return new RecordingDevice(folders);
}

GATED_EXPORT void gated_sound_open() {
  std::lock_guard lock(mutex);
  open = true;
  opened.notify_all();
}

// Each command the device was given, as "command @ folder".
GATED_EXPORT void gated_sound_seen(std::vector<std::string>* out) {
  std::lock_guard lock(mutex);
  *out = seen;
}
