// The program's sound device, as a player hears it: a scripted run of the
// game's commands goes through the device the program loads, into the
// private sound server, whose output is recorded. Every file is its own
// tone, so the recording tells which file sounded and when; every play must
// be heard and every stop must bring silence. The limits only tell "never"
// from "late": how late is printed, and measured by bench/heard. The
// recording is read sample by sample too: many files at full scale at once
// never clip, and a pause, stop or close fades its file out (a resume fades
// in) without cutting the wave.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Edges.h"
#include "HangLimit.h"
#include "HeardCheck.h"
#include "MonitorRecorder.h"
#include "Tones.h"
#include "platform/qt/LazySoundDevice.h"
#include "platform/qt/QtServices.h"

namespace poker::heard {
namespace {

constexpr double kTrackSeconds = 8;
// The private server's own rate: a recording at it is the samples the
// server played, not resampled (a resampler's ripple could reach full scale
// where the output did not).
constexpr int kServerRate = 44100;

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

class Heard : public ::testing::Test {
 protected:
  // Lays the files as tones, sends the script through the program's sound
  // device at its pace and records until well after its last command, at
  // `rate` samples a second.
  void run(const std::vector<ToneFile>& tones, const std::vector<Step>& steps,
           int rate = MonitorRecorder::kRate) {
    files = tones;
    char name[] = "/tmp/pokervora-heard-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    root = name;
    std::string error;
    ASSERT_TRUE(writeTones(root, files, error)) << error;
    MonitorRecorder recorder("silence", rate);
    ASSERT_TRUE(recorder.start(error)) << error;
    folders.setCurrentFolder(root);
    device = std::make_unique<LazySoundDevice>(folders, POKER_SOUND_MODULE);
    const double start = monotonicMs() + 300;
    for (const Step& step : steps) {
      waitUntil(start + step.atMs);
      sent.push_back({monotonicMs(), step.command});
      device->execute(step.command);
    }
    options.onsetLimitMs *= poker::testing::kSanitizerSlowdown;
    options.stopLimitMs *= poker::testing::kSanitizerSlowdown;
    waitUntil(sent.back().atMs + options.stopLimitMs + 500);
    recording = recorder.stop();
    report = checkHeard(sent, files, recording, options);
    std::printf("%s", report.summary(60).c_str());
    std::fflush(stdout);
  }

  void TearDown() override {
    // A device whose closing ends the process would turn a failure into a
    // pass: after a failure it is kept to the end.
    if (HasFailure()) {
      static auto* kept = new std::vector<std::unique_ptr<SoundDevice>>;
      kept->push_back(std::move(device));
    }
    device.reset();
    if (!root.empty()) std::filesystem::remove_all(root);
  }

  QtFolders folders;
  std::unique_ptr<SoundDevice> device;
  std::string root;
  std::vector<ToneFile> files;
  std::vector<Command> sent;
  CheckOptions options;
  Recording recording;
  HeardReport report;
};

TEST_F(Heard, EveryPlayIsHeardAndEveryStopSilences) {
  ASSERT_NO_FATAL_FAILURE(run(gameTones(kTrackSeconds), script()));
  EXPECT_GT(report.mustSound, 0);
  EXPECT_EQ(report.heard, report.mustSound);
  EXPECT_EQ(report.skippedIn, 0);
  EXPECT_EQ(report.stillSounding, 0);
  EXPECT_GT(report.stops, 0);
}

// The chips swept off the table over a track and a jingle, as the game
// does at the end of a hand, with every file at full scale: the mix is
// held under full scale, and every sound is still heard.
TEST_F(Heard, ASweepOfChipsAtFullScaleNeverClips) {
  std::vector<Step> steps{{0, play("TRILHAS\\INGAME1.MP3")}};
  const char* jingles[] = {"ABRE", "APOSTA", "GANHEI", "PASSOU"};
  for (int sweep = 0; sweep < 4; ++sweep) {
    const double at = 500 + 1000.0 * sweep;
    steps.push_back({at, play("MELODIAS\\") + jingles[sweep] + ".WAV"});
    for (int i = 0; i < 4; ++i) steps.push_back({at, play("EFEITOS\\FICHAS.WAV")});
    const char* chips[] = {"FICHAS_1", "FICHAS_5", "FICHAS_10", "FICHAS_50", "LALUZ"};
    for (int i = 0; i < 5; ++i) steps.push_back({at + 30.0 * (i + 1), play("EFEITOS\\") + chips[i] + ".WAV"});
  }
  steps.push_back({4800, "Close All"});
  ASSERT_NO_FATAL_FAILURE(run(gameTones(kTrackSeconds, 1.0), steps, kServerRate));
  int loudest = 0;
  for (std::int16_t s : recording.samples) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
  std::printf("samples at full scale: %zu of %zu; the loudest %d\n", fullScaleSamples(recording),
              recording.samples.size(), loudest);
  EXPECT_EQ(fullScaleSamples(recording), 0u);
  EXPECT_GT(loudest, 16384);  // the sweep was recorded, loud
  EXPECT_EQ(report.heard, report.mustSound);
  EXPECT_EQ(report.stillSounding, 0);
}

// Each pause, stop and close of a file sounding alone fades it out, and a
// resume fades it back in: no step in the wave at either edge, and silence
// within 50 ms of the sound's own time. Every position lies within the
// file's first tone.
TEST_F(Heard, APauseStopOrCloseFadesOutAndAResumeFadesIn) {
  enum class Edge { None, End, Start };
  const struct {
    double afterMs;  // after the row before
    std::string command;
    Edge edge;
    const char* file;  // whose tone makes the edge
  } rows[] = {
      {0, play("EFEITOS\\CARTAINI.WAV"), Edge::None, ""},  // the device and output open
      {1, play("TRILHAS\\INGAME1.MP3"), Edge::None, ""},
      {500, "Pause MUSICAS\\TRILHAS\\INGAME1.MP3", Edge::End, "TRILHAS/INGAME1.MP3"},
      {1, play("TRILHAS\\INGAME1.MP3"), Edge::Start, "TRILHAS/INGAME1.MP3"},
      {1000, "Stop MUSICAS\\TRILHAS\\INGAME1.MP3", Edge::End, "TRILHAS/INGAME1.MP3"},
      {1, play("MELODIAS\\ABRE.WAV"), Edge::None, ""},
      {600, "Close MUSICAS\\MELODIAS\\ABRE.WAV", Edge::End, "MELODIAS/ABRE.WAV"},
      {1, play("MELODIAS\\NOABRE.WAV"), Edge::None, ""},
      {400, "Pause MUSICAS\\MELODIAS\\NOABRE.WAV", Edge::End, "MELODIAS/NOABRE.WAV"},
      {1, play("MELODIAS\\NOABRE.WAV"), Edge::Start, "MELODIAS/NOABRE.WAV"},
      {500, "Stop MUSICAS\\MELODIAS\\NOABRE.WAV", Edge::End, "MELODIAS/NOABRE.WAV"},
      {1, play("TRILHAS\\INGAME3.MP3"), Edge::None, ""},
      {800, "Close All", Edge::End, "TRILHAS/INGAME3.MP3"},
  };
  // A row's afterMs of 1 stands for the silence after an end: long enough
  // that the end is done, even on a slow machine, before the next sound.
  const double silence = 1200.0 * poker::testing::kSanitizerSlowdown;
  std::vector<Step> steps;
  double at = 0;
  for (const auto& r : rows) {
    at += r.afterMs == 1 ? silence : r.afterMs;
    steps.push_back({at, r.command});
  }
  ASSERT_NO_FATAL_FAILURE(run(gameTones(kTrackSeconds), steps, kServerRate));
  EXPECT_EQ(report.heard, report.mustSound);
  EXPECT_EQ(report.stillSounding, 0);
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    if (rows[i].edge == Edge::None) continue;
    SCOPED_TRACE(rows[i].command);
    const ToneFile* file = findTone(files, std::string("MUSICAS/") + rows[i].file);
    ASSERT_NE(file, nullptr);
    // From just before the command to just before the next one.
    const double from = sent[i].atMs - 100;
    const double to = (i + 1 < sent.size() ? sent[i + 1].atMs : recording.endMs()) - 50;
    const double hz = file->tones.front().hz;
    const auto edge = rows[i].edge == Edge::End ? findEnd(recording, hz, from, to) : findStart(recording, hz, from, to);
    std::printf("%-40s %s %.1f ms after the command, over %.1f ms (and %.1f ms dry); step %.3f of its level %.3f\n",
                rows[i].command.c_str(), rows[i].edge == Edge::End ? "silent" : "sounds", edge.atMs - sent[i].atMs,
                edge.rampMs, edge.dryMs, edge.step, edge.level);
    ASSERT_TRUE(edge.found);
    EXPECT_LT(edge.step, 0.1);
    EXPECT_LE(edge.rampMs, 50);
  }
}

}  // namespace
}  // namespace poker::heard
