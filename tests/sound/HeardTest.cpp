// The program's sound device, as a player hears it: a scripted run of the
// game's commands goes through the device the program loads, into the
// private sound server, whose output is recorded. Every file is its own
// tone, so the recording tells which file sounded and when; every play must
// be heard and every stop must bring silence. The limits only tell "never"
// from "late": how late is printed, and measured by bench/heard.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "HangLimit.h"
#include "HeardCheck.h"
#include "MonitorRecorder.h"
#include "Tones.h"
#include "platform/qt/LazySoundDevice.h"
#include "platform/qt/QtServices.h"

namespace poker::heard {
namespace {

constexpr double kTrackSeconds = 8;

struct Step {
  double atMs;
  std::string command;
};

std::string play(const std::string& path) { return "Play MUSICAS\\" + path; }

// The script: every file once, then the game's situations over music.
std::vector<Step> script() {
  std::vector<Step> s;
  const auto at = [&s](double ms, const std::string& command, int times = 1) {
    for (int i = 0; i < times; ++i) s.push_back({ms, command});
  };
  // Every file its own tone, a few overlapping at a time. The chips' effect
  // is sent four times in a row, as the game does: one sound.
  const char* effects[] = {"CARTAINI", "CARTAMESA", "CARTASEL", "CARTASHOW", "FICHAS",
                           "LALUZ",    "FICHAS_1",  "FICHAS_5", "FICHAS_10", "FICHAS_50"};
  for (int i = 0; i < 10; ++i) at(200.0 * i, play("EFEITOS\\") + effects[i] + ".WAV", i == 4 ? 4 : 1);
  const char* jingles[] = {"ABRE", "NOABRE",     "APOSTA",     "GANHEI",    "PASSOU",
                           "WAIT", "BARAJANDO1", "BARAJANDO2", "BARAJANDO3"};
  for (int i = 0; i < 9; ++i) at(2000 + 300.0 * i, play("MELODIAS\\") + jingles[i] + ".WAV");
  at(4700, play("MELODIAS\\EMBORA.MP3"));

  // A track paused while it still loads, as the shuffle does; and music
  // under a burst of one effect, with other effects between.
  at(5200, play("TRILHAS\\INGAME2.WMA"));
  at(5200, "Pause MUSICAS\\TRILHAS\\INGAME2.WMA");
  at(5200, play("TRILHAS\\INGAME1.MP3"));
  for (int i = 0; i < 10; ++i) at(5500 + 750.0 * i, play("EFEITOS\\CARTAINI.WAV"));
  const char* between[] = {"CARTAMESA", "FICHAS", "LALUZ", "CARTASHOW", "FICHAS_5"};
  for (int i = 0; i < 5; ++i) at(5875 + 750.0 * i, play("EFEITOS\\") + between[i] + ".WAV", i == 1 ? 4 : 1);

  // Paused and played on (past its first tone), stopped.
  at(8200, "Pause MUSICAS\\TRILHAS\\INGAME1.MP3");
  at(9700, play("TRILHAS\\INGAME1.MP3"));
  at(11000, "Stop MUSICAS\\TRILHAS\\INGAME1.MP3");
  // The track paused while loading now starts from its beginning; another
  // is closed while it plays; the stopped one starts again from its beginning.
  at(12600, play("TRILHAS\\INGAME2.WMA"));
  at(12600, play("TRILHAS\\INGAME3.MP3"));
  at(14000, "Close MUSICAS\\TRILHAS\\INGAME3.MP3");
  at(14300, play("trilhas\\ingame1.mp3"));  // names match without regard to case
  at(15000, play("TRILHAS\\CREDITOS.WMA"));
  at(16200, play("EFEITOS\\FICHAS_10.WAV"));
  at(16200, play("MELODIAS\\ABRE.WAV"));
  // Everything still sounding goes silent.
  at(16800, "Close All");
  std::stable_sort(s.begin(), s.end(), [](const Step& a, const Step& b) { return a.atMs < b.atMs; });
  return s;
}

// Waits until the monotonic time, letting the application's events through.
void waitUntil(double ms) {
  while (monotonicMs() < ms) {
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

TEST(Heard, EveryPlayIsHeardAndEveryStopSilences) {
  char name[] = "/tmp/pokervora-heard-XXXXXX";
  ASSERT_NE(mkdtemp(name), nullptr);
  const std::string root = name;
  const std::vector<ToneFile> files = gameTones(kTrackSeconds);
  std::string error;
  ASSERT_TRUE(writeTones(root, files, error)) << error;

  MonitorRecorder recorder;
  ASSERT_TRUE(recorder.start(error)) << error;
  QtFolders folders;
  folders.setCurrentFolder(root);
  auto device = std::make_unique<LazySoundDevice>(folders, POKER_SOUND_MODULE);

  std::vector<Command> sent;
  const double start = monotonicMs() + 300;
  for (const Step& step : script()) {
    waitUntil(start + step.atMs);
    sent.push_back({monotonicMs(), step.command});
    device->execute(step.command);
  }
  CheckOptions options;
  options.onsetLimitMs *= poker::testing::kSanitizerSlowdown;
  options.stopLimitMs *= poker::testing::kSanitizerSlowdown;
  waitUntil(sent.back().atMs + options.stopLimitMs + 500);
  const Recording recording = recorder.stop();

  const HeardReport report = checkHeard(sent, files, recording, options);
  std::printf("%s", report.summary(60).c_str());
  std::fflush(stdout);
  EXPECT_GT(report.mustSound, 0);
  EXPECT_EQ(report.heard, report.mustSound);
  EXPECT_EQ(report.skippedIn, 0);
  EXPECT_EQ(report.stillSounding, 0);
  EXPECT_GT(report.stops, 0);

  // A device whose closing ends the process would turn a failure into a
  // pass: after a failure it is kept to the end.
  if (HasFailure()) {
    static SoundDevice* kept = device.release();
    static_cast<void>(kept);
  }
  device.reset();
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace poker::heard
