#pragma once
// A hand in the middle of play, laid by hand, with the computer's mood fixed
// and a transcript of what the player could see and hear, in order.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/test/TestPlatform.h"
#include "state/Game.h"

namespace poker::testing {

// Every draw gives the same value: each decision draws the temperament it
// was set to, and each caption the same variant of its text.
class MoodRandom final : public Random {
 public:
  void reseed(float) override {}
  float next() override {
    ++drawn;
    return value;
  }
  float value = 0.5F;
  int drawn = 0;
};

// The test platform with the steady generator and a sound device that tells
// the fixture of each command as it goes out.
class MoodPlatform final : public Platform {
 public:
  Random& random() override { return random_; }
  SettingsStore& settings() override { return base.settings_; }
  NumberFormat& numbers() override { return base.numbers_; }
  SoundDevice& sound() override { return sound_; }
  Folders& folders() override { return base.folders_; }
  EventLoop& events() override { return base.events_; }
  FileStore& files() override { return base.files_; }
  CommonDialogs& dialogs() override { return base.dialogs_; }
  ProgramVersion version() override { return base.version_; }
  [[noreturn]] void endProgramNow() override { base.endProgramNow(); }

  struct Device final : SoundDevice {
    void execute(const std::string& command) override { heard(command); }
    std::function<void(const std::string&)> heard = [](const std::string&) {};
  };
  TestPlatform base;
  MoodRandom random_;
  Device sound_;
};

class OpponentTable : public ::testing::Test {
 protected:
  OpponentTable();

  MoodPlatform platform;
  Game game{platform};
  GameState& s = game.s;
  MainWindow& w = game.ui.main;

  // The temperament of every decision from now on (0 to 8); an amount drawn
  // "from x to y" is x + (T + 0.5) / 9 of the way along the range.
  void mood(int T);
  // Racks, stakes laid from them, and the middle pile.
  void chips(int P, int C, int PS, int CS, int POT = 0);
  // Both hands as "AC KD 9P 7T 2C", highest first.
  void hands(std::string_view poker, std::string_view player);
  void sound(bool efeitos, bool musica = false);
  // The bet registers of the opening round (J: the player's, K: the computer's).
  void registers(int J1, int J2, int J3, int K1, int K2, int K3);

  std::int64_t now() { return platform.base.events_.now(); }

  // The transcript since the last call: captions as they change ("C: ..."
  // for the computer, "P: ..." for the player), melodies and tracks ("> ..."),
  // chip moves asked ("chips C 15"), waits ("wait 2x750"), the button frames
  // as they appear ("show betting", "show exchange", "show showdown", "show
  // end") and the computer's card row as it changes ("cards KC KD DORSO ...").
  std::vector<std::string> seen();
  // The transcript line of a caption, as the speech would write it.
  std::string says(bool poker, std::string_view key, int amount = 0);
  // Every sound command since the start, effects included.
  std::vector<std::string> commands;

  // The first broken rule of the chips ("" when all hold): chips conserved,
  // piles worth their stakes, nothing below 0, no negative move asked.
  std::string chipFault();
  std::string message() const;

 private:
  void observe();
  void note(std::string line);
  std::vector<std::string> log_;
  std::string shownPoker_ = "/", shownPlayer_ = "/", shownCards_;
  std::array<bool, 4> shownFrames_{};
  std::int64_t clock_ = 0;
  std::uint64_t waitArmed_ = 0;
  int total_ = 0;
  bool negativeAsked_ = false;
};

}  // namespace poker::testing
