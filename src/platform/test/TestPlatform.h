#pragma once
// The platform of the tests: a virtual clock that fires the game's timers in
// time order and runs scripted input, an in-memory settings store, a sound
// device that records its commands, and a generator that can be scripted.
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/qt/QtFiles.h"
#include "platform/qt/QtServices.h"

namespace poker::testing {

// Thrown where the program would end at once.
struct ProgramEnded {};

// Thrown when a wait would block for ever: no timer armed, no input scripted.
struct IdleForever : std::logic_error {
  IdleForever() : std::logic_error("the game waits, but nothing can ever happen") {}
};

// Yields chosen draws; without a script it falls back to a fresh mixing
// generator, so tests that do not care still get values in [0, 1).
class ScriptedRandom final : public Random {
 public:
  void reseed(float value) override;
  float next() override;
  void script(std::initializer_list<float> draws) { draws_.insert(draws_.end(), draws); }
  std::vector<float> reseeds;  // every value the game re-seeded with
  int drawn = 0;

 private:
  std::deque<float> draws_;
  MixingGenerator fallback_;
};

class MemorySettingsStore final : public SettingsStore {
 public:
  std::string read(const std::string& app, const std::string& section,
                   const std::string& key) override;
  void write(const std::string& app, const std::string& section, const std::string& key,
             const std::string& value) override;
  std::map<std::string, std::string> values;  // "app/section/key" -> text
  int writes = 0;
};

class RecordingSoundDevice final : public SoundDevice {
 public:
  void execute(const std::string& command) override { commands.push_back(command); }
  void prepare() override { ++prepared; }
  std::vector<std::string> commands;
  int prepared = 0;
};

class FakeFolders final : public Folders {
 public:
  std::string programFolder() override { return program; }
  std::string currentFolder() override { return current; }
  void setCurrentFolder(const std::string& path) override { current = path; }
  std::string program = "C:\\POKER\\PROGRAMA";
  std::string current = "C:\\POKER\\PROGRAMA";
};

// Answers the file windows from a queue of paths ("" = cancelled; an empty
// queue cancels) and records every message shown.
class ScriptedDialogs final : public CommonDialogs {
 public:
  std::string askSaveFile(const std::string& title, const std::string& filter) override;
  std::string askOpenFile(const std::string& title, const std::string& filter) override;
  void showMessage(const std::string& title, const std::string& text) override;
  std::deque<std::string> answers;
  std::vector<std::string> asked;     // the titles of the file windows shown
  std::vector<std::string> messages;  // the texts of the messages shown
};

class VirtualEventLoop final : public EventLoop {
 public:
  void attach(TimerSource* source) override { source_ = source; }
  std::int64_t now() override { return now_; }
  void timersChanged() override {}
  // Jumps to the next due timer or scripted input and runs it.
  void processEvents() override;

  // Input that arrives at a given time, in milliseconds of the virtual clock.
  void at(std::int64_t ms, std::function<void()> input);
  // Runs events until the clock has reached the given time (or nothing is left).
  void runUntil(std::int64_t ms);
  int rounds = 0;  // calls of processEvents

 private:
  TimerSource* source_ = nullptr;
  std::int64_t now_ = 0;
  std::multimap<std::int64_t, std::function<void()>> script_;
};

class TestPlatform final : public Platform {
 public:
  TestPlatform();
  Random& random() override { return random_; }
  SettingsStore& settings() override { return settings_; }
  NumberFormat& numbers() override { return numbers_; }
  SoundDevice& sound() override { return sound_; }
  Folders& folders() override { return folders_; }
  EventLoop& events() override { return events_; }
  FileStore& files() override { return files_; }
  CommonDialogs& dialogs() override { return dialogs_; }
  ProgramVersion version() override { return version_; }
  [[noreturn]] void endProgramNow() override;

  ScriptedRandom random_;
  MemorySettingsStore settings_;
  QtNumberFormat numbers_;
  RecordingSoundDevice sound_;
  FakeFolders folders_;
  VirtualEventLoop events_;
  QtFileStore files_;  // real files: the tests make good and bad ones on disk
  ScriptedDialogs dialogs_;
  ProgramVersion version_{2, 0, 33};
  bool ended = false;
};

}  // namespace poker::testing
