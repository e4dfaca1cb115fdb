#pragma once
// The services the game takes from the operating system. The game sees only
// these interfaces (standard C++); the program wires the Qt implementations,
// the tests the scripted ones.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace poker {

// A seedable generator of values in [0, 1). Re-seeding mixes the value into
// the current state; it does not restart a fixed sequence.
class Random {
 public:
  virtual ~Random() = default;
  virtual void reseed(float value) = 0;
  virtual float next() = 0;
};

// A whole number from 0 to n - 1 from one draw. The generators keep to
// [0, 1); a draw outside it (or not a number) still lands in the range.
inline int drawIndex(Random& random, int n) {
  const double x = static_cast<double>(random.next()) * n;
  if (!(x >= 0)) return 0;
  if (x >= n) return n - 1;
  return static_cast<int>(x);
}

// The game's generator: a 64-bit mixing state. A fresh one starts from a
// fixed state, so re-seeding a fresh one with v always gives the same draws.
class MixingGenerator final : public Random {
 public:
  static constexpr std::uint64_t kFreshState = 0x50C3E7A1D2B4F609ULL;
  explicit MixingGenerator(std::uint64_t state = kFreshState) : state_(state) {}
  static MixingGenerator fromEntropy();
  void reseed(float value) override;
  float next() override;

 private:
  std::uint64_t state_;
};

// Per-user store of text values by application, section and key; a missing
// key reads as the empty text.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::string read(const std::string& app, const std::string& section,
                           const std::string& key) = 0;
  virtual void write(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& value) = 0;
};

// Number texts: locale-aware for what the player reads and types, one fixed
// form for what is kept.
class NumberFormat {
 public:
  virtual ~NumberFormat() = default;
  // A value with a pattern such as "##,###,##0.00" or "#,##0.00".
  virtual std::string format(double value, std::string_view pattern) = 0;
  // A single-precision number to the text kept between runs and back: up to
  // seven significant digits with a point, under every locale; read back with
  // a point or a comma.
  virtual std::string singleToText(float value) = 0;
  virtual std::optional<float> textToSingle(std::string_view text) = 0;
  // Whether the text reads as a number in the user's locale.
  virtual bool isNumeric(std::string_view text) = 0;
};

// The multimedia command interface: command strings such as
// "Play MUSICAS\EFEITOS\FICHAS.WAV" or "Close All". Never waits, never fails
// in a way the game sees.
class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  virtual void execute(const std::string& command) = 0;
  // Sound was turned on, so plays may follow: a device that takes a while
  // before it can sound at all may start getting ready. Plays nothing.
  virtual void prepare() {}
  // The program is closing: the device's end, when it comes, waits for its
  // threads until `deadline` at the latest, then gives them up.
  virtual void endBy(std::chrono::steady_clock::time_point deadline) { (void)deadline; }
  // With no close's deadline, an end waits this long for its threads; one
  // that has not ended by then ends the program there and then: the game
  // has closed, and a close must end the program whatever the sound does.
  static constexpr int kEndMs = 700;
};

// The process's folders, for the relative paths of the sound commands.
class Folders {
 public:
  virtual ~Folders() = default;
  virtual std::string programFolder() = 0;
  virtual std::string currentFolder() = 0;
  virtual void setCurrentFolder(const std::string& path) = 0;
};

// Small text files of the user's choosing (a saved game).
class FileStore {
 public:
  virtual ~FileStore() = default;
  // The whole file, when it can be read and holds at most maxBytes; otherwise
  // nothing, with a short reason in `error`.
  virtual std::optional<std::string> readText(const std::string& path, std::size_t maxBytes,
                                              std::string& error) = 0;
  // Writes the whole text or nothing: a failure leaves any earlier file as it
  // was. False with a short reason in `error` on failure.
  virtual bool writeTextAtomically(const std::string& path, const std::string& text,
                                   std::string& error) = 0;
};

// The system's own modal windows: choosing a file, and a message.
class CommonDialogs {
 public:
  virtual ~CommonDialogs() = default;
  // The path chosen, or "" when the window was cancelled.
  virtual std::string askSaveFile(const std::string& title, const std::string& filter) = 0;
  virtual std::string askOpenFile(const std::string& title, const std::string& filter) = 0;
  virtual void showMessage(const std::string& title, const std::string& text) = 0;
};

// The program's version numbers.
struct ProgramVersion {
  int major = 0;
  int minor = 0;
  int revision = 0;
};

// What the event loop needs of the game: when its next timer is due and a
// way to fire the timers that are due.
class TimerSource {
 public:
  virtual ~TimerSource() = default;
  virtual std::optional<std::int64_t> nextDue(std::int64_t now) = 0;
  virtual void fireDue(std::int64_t now) = 0;
};

class EventLoop {
 public:
  virtual ~EventLoop() = default;
  virtual void attach(TimerSource* source) = 0;
  // Milliseconds on a monotonic clock.
  virtual std::int64_t now() = 0;
  // The game's timers may have changed: look again at when the next is due.
  virtual void timersChanged() = 0;
  // One round of event processing. Blocks until at least one event (input,
  // a due timer) has been handled; never spins.
  virtual void processEvents() = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;
  virtual Random& random() = 0;
  virtual SettingsStore& settings() = 0;
  virtual NumberFormat& numbers() = 0;
  virtual SoundDevice& sound() = 0;
  virtual Folders& folders() = 0;
  virtual EventLoop& events() = 0;
  virtual FileStore& files() = 0;
  virtual CommonDialogs& dialogs() = 0;
  virtual ProgramVersion version() = 0;
  // The main window's close begins: the waits of the close from now on (the
  // settings store's, the sound device's end) share one short budget.
  virtual void closeBegins() {}
  // Ends the program at once: no window's closing steps, nothing of the game
  // runs afterwards.
  [[noreturn]] virtual void endProgramNow() = 0;
};

}  // namespace poker
