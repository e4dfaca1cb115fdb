// Whole hands of the game at real speed, as a player hears them: lays the
// sound folder as tones (each file its own), records the sound server's
// output while bench_perf_game plays with sound on and logs each command its
// sound device receives, then matches every command against the recording.
// Prints the plays sent, those that had to sound and those heard, the onset
// latency, how soon stopped files went silent, the files still sounding
// more than a second after their stop, and the samples at full scale. The machine itself is watched
// alongside (MachineWatch.h): its standstills, with the onsets given again
// less the time it stood still in each play's wait, and how long a small job
// takes a thread that wakes after most of a second asleep.
// Run it through heard.sh beside it, which gives it the private sound server
// and a display:
//   bench/heard/heard.sh BUILD_DIR [--hands N] [--track S] [--limit MS] [--loud A] [--rate R] [--keep DIR]
//   --hands  hands to play (5)
//   --track  the tracks' length in seconds (60, as bench/perf/soundfiles.sh)
//   --loud   how loud the tones are written, full scale 1 (0.15): at 1 every
//            file is at full scale, and only the mix keeps the sum from clipping
//            (the tone detector is set for 0.15: at 1 a loud tone's neighbours
//            seem to sound too)
//   --rate   the recording's samples a second (48000); 44100, the private
//            server's own, records the samples as played, not resampled
//   --limit  a play heard later than this, or a file sounding longer after
//            its stop, counts as not heard / not stopped (1000)
//   --keep   keeps the command log, the game's output and the recording
//            (monitor.raw: mono 16-bit at --rate; monitor.reads: the samples
//            read so far and the monotonic ms at each read; machine: the
//            machine's standstills and wake jobs) in DIR
// A kept run is checked again, with other limits say, without playing:
//   build/dev/bin/bench_heard --check DIR [--track S] [--limit MS]
// or its commands sent again at their pace with no game, by the game's
// sound device or by the least a player can do (see Replay.cpp):
//   bench/heard/heard.sh BUILD_DIR --replay DIR --player device|plain [--keep DIR2]
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "Edges.h"
#include "HeardCheck.h"
#include "MachineWatch.h"
#include "MonitorRecorder.h"
#include "Spawn.h"
#include "Tones.h"

namespace fs = std::filesystem;
using namespace poker::heard;

namespace {

// The figures for a run: the command log against the recording.
void report(const std::string& log, const std::vector<ToneFile>& files, const Recording& recording,
            const MachineFigures& machine, double limit) {
  std::ifstream logIn(log);
  const std::vector<Command> commands = readCommandLog(logIn);
  CheckOptions options;
  options.onsetLimitMs = limit;
  options.stopLimitMs = limit;
  const HeardReport heard = checkHeard(commands, files, recording, options);
  std::printf("%zu commands over %.1f s; recorded %.1f s\n", commands.size(),
              commands.empty() ? 0.0 : (commands.back().atMs - commands.front().atMs) / 1000,
              static_cast<double>(recording.samples.size()) / recording.rate);
  std::printf("%s", heard.summary(40).c_str());
  std::printf("samples at full scale: %zu of %zu\n", fullScaleSamples(recording), recording.samples.size());

  if (commands.empty()) return;
  const double from = commands.front().atMs, to = commands.back().atMs + limit;
  int count = 0, over30 = 0;
  double longest = 0, total = 0;
  for (const Span& st : machine.standstills) {
    if (st.toMs < from || st.fromMs > to) continue;
    const double ms = st.toMs - st.fromMs;
    ++count;
    over30 += ms >= 30;
    longest = std::max(longest, ms);
    total += ms;
  }
  std::printf("the machine stood still (no processor ran) %d times >= 5 ms, %d >= 30 ms, longest %.1f ms, "
              "%.1f s in all\n",
              count, over30, longest, total / 1000);
  std::vector<double> less;
  std::vector<std::pair<double, std::size_t>> latest;
  int touched = 0;
  for (std::size_t i = 0; i < heard.onsetMs.size(); ++i) {
    const double at = heard.onsetOf[i].atMs;
    const double still = stillWithin(machine.standstills, at, at + heard.onsetMs[i]);
    touched += still > 0;
    less.push_back(heard.onsetMs[i] - still);
    latest.emplace_back(less.back(), i);
  }
  std::printf("onset less the machine's standstill in its wait (%d plays had one): p50 %.1f p99 %.1f max %.1f\n",
              touched, percentile(less, 0.5), percentile(less, 0.99), percentile(less, 1));
  std::sort(latest.rbegin(), latest.rend());
  for (std::size_t k = 0; k < latest.size() && k < 3; ++k) {
    const Command& c = heard.onsetOf[latest[k].second];
    std::printf("  late: %6.1f ms  at %10.3f s  %s\n", latest[k].first, (c.atMs - from) / 1000, c.text.c_str());
  }
  const std::vector<double>& wake = machine.wakeJobMs;
  std::printf("a %.2f ms job, on waking after %.1f s asleep: p50 %.2f p99 %.2f max %.2f ms (%zu times), "
              "over 20 ms %ld times\n",
              machine.wakeJobAwakeMs, machine.asleepMs / 1000, percentile(wake, 0.5), percentile(wake, 0.99), percentile(wake, 1),
              wake.size(), static_cast<long>(std::count_if(wake.begin(), wake.end(), [](double ms) { return ms > 20; })));
}

void save(const fs::path& dir, const Recording& recording) {
  std::ofstream raw(dir / "monitor.raw", std::ios::binary);
  raw.write(reinterpret_cast<const char*>(recording.samples.data()),
            static_cast<std::streamsize>(recording.samples.size() * sizeof(std::int16_t)));
  std::ofstream reads(dir / "monitor.reads");
  reads << "rate " << recording.rate << '\n' << std::fixed;
  reads.precision(3);
  for (const Recording::Read& r : recording.reads) reads << r.endSample << ' ' << r.atMs << '\n';
}

Recording load(const fs::path& dir) {
  Recording recording;
  recording.samples.resize(fs::file_size(dir / "monitor.raw") / sizeof(std::int16_t));
  std::ifstream raw(dir / "monitor.raw", std::ios::binary);
  raw.read(reinterpret_cast<char*>(recording.samples.data()),
           static_cast<std::streamsize>(recording.samples.size() * sizeof(std::int16_t)));
  std::ifstream reads(dir / "monitor.reads");
  if (reads.peek() == 'r') {
    std::string word;
    reads >> word >> recording.rate;
  }
  Recording::Read r;
  while (reads >> r.endSample >> r.atMs) recording.reads.push_back(r);
  recording.settle();
  return recording;
}

}  // namespace

int main(int argc, char** argv) {
  int hands = 5;
  double track = 60;
  double limit = 1000;
  double loud = kToneAmplitude;
  int rate = MonitorRecorder::kRate;
  std::string keep, check, replay, player = "device";
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--hands" && i + 1 < argc)
      hands = std::atoi(argv[++i]);
    else if (a == "--track" && i + 1 < argc)
      track = std::atof(argv[++i]);
    else if (a == "--rate" && i + 1 < argc)
      rate = std::atoi(argv[++i]);
    else if (a == "--loud" && i + 1 < argc)
      loud = std::atof(argv[++i]);
    else if (a == "--limit" && i + 1 < argc)
      limit = std::atof(argv[++i]);
    else if (a == "--keep" && i + 1 < argc)
      keep = argv[++i];
    else if (a == "--check" && i + 1 < argc)
      check = argv[++i];
    else if (a == "--replay" && i + 1 < argc)
      replay = argv[++i];
    else if (a == "--player" && i + 1 < argc)
      player = argv[++i];
    else {
      std::fprintf(stderr, "bench_heard: unknown argument %s\n", argv[i]);
      return 2;
    }
  }
  const std::vector<ToneFile> files = gameTones(track, loud);
  if (!check.empty()) {
    std::ifstream machineIn(fs::path(check) / "machine");
    report((fs::path(check) / "sound.log").string(), files, load(check), readFigures(machineIn), limit);
    return 0;
  }
  // The game lies beside this program, and its sound folder beside their folder.
  const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
  const std::string game = (bin / "bench_perf_game").string();
  std::string error;
  if (!writeTones(bin.parent_path().string(), files, error)) {
    std::fprintf(stderr, "bench_heard: %s\n", error.c_str());
    return 1;
  }
  fs::path out = keep;
  if (keep.empty()) {
    char name[] = "/tmp/bench-heard-XXXXXX";
    if (!mkdtemp(name)) return 1;
    out = name;
  }
  fs::create_directories(out);
  const std::string log = (out / "sound.log").string();
  const std::string gameOut = (out / "game.out").string();

  MachineWatch watch;
  MonitorRecorder recorder("silence", rate);
  if (!recorder.start(error)) {
    std::fprintf(stderr, "bench_heard: %s\n", error.c_str());
    return 1;
  }
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  std::vector<std::string> run = {
      game,      "--sound", "--speed",     "1", "--hands", std::to_string(hands),
      "--stall", "120",     "--sound-log", log};
  if (!replay.empty())
    run = {(bin / "bench_heard_replay").string(), (fs::path(replay) / "sound.log").string(), log, player};
  std::printf("$");
  for (const std::string& a : run) std::printf(" %s", a.c_str());
  std::printf("\n");
  std::fflush(stdout);
  const int outFd = open(gameOut.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const pid_t pid = spawnProgram(run, outFd, -1, error);
  if (outFd >= 0) close(outFd);
  if (pid < 0) {
    std::fprintf(stderr, "bench_heard: %s\n", error.c_str());
    return 1;
  }
  const int status = waitProgram(pid);
  // The last commands' sounds, and whether the last stops silenced them.
  std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(limit) + 500));
  const Recording recording = recorder.stop();
  const MachineFigures machine = watch.stop();

  std::ifstream gameIn(gameOut);
  for (std::string line; std::getline(gameIn, line);)
    if (line.rfind("hands=", 0) == 0 || line.rfind("wall_s=", 0) == 0 || line.rfind("stalled", 0) == 0)
      std::printf("game: %s\n", line.c_str());
  std::printf("game exit status %d\n", status);
  report(log, files, recording, machine, limit);
  if (!keep.empty()) {
    save(out, recording);
    std::ofstream machineOut(out / "machine");
    writeFigures(machineOut, machine);
    std::printf("kept in %s: sound.log, game.out, monitor.raw, monitor.reads, machine\n", out.c_str());
  } else {
    fs::remove_all(out);
  }
  return status == 0 ? 0 : 1;
}
