// One sound job played through one output library, to choose the library by
// what it costs: a track streamed and two effects replayed over it, decoded by
// FFmpeg and mixed here, into one stream opened once. With `none` the same
// decoding and mixing is pulled by a timer at real pace with no output: the
// baseline the others are weighed against. Prints key=value lines at the end.
// Usage: bench_soundout --output sdl|pulse|pulse-simple|qt|none [--seconds S]
//                       [--buffer-ms MS] MUSIC EFFECT_A EFFECT_B
//   --buffer-ms  what the output should hold ahead (40), a quarter of it asked
//                for at a time; 0 leaves both to the library
//   --write FILE with `none`: the mix as the monitor would record it (mono
//                s16le), to check the onset counter against
// QT_MEDIA_BACKEND picks the Qt output's backend (gstreamer, as the game, by default).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

extern "C" {
#include <libavutil/log.h>
}

#include "Mixer.h"
#include "Output.h"
#include "common/ProcStatus.h"

namespace {

constexpr int kRate = 48000;

double cpuSeconds() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  auto s = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return s(use.ru_utime) + s(use.ru_stime);
}

std::string programFolder() {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return ".";
  std::string s(path, n);
  return s.substr(0, s.rfind('/'));
}

double msSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace

int main(int argc, char** argv) {
  std::string output;
  double seconds = 20;
  int bufferMs = 40;
  const char* writeTo = nullptr;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--output") && i + 1 < argc) output = argv[++i];
    else if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) seconds = std::atof(argv[++i]);
    else if (!std::strcmp(argv[i], "--buffer-ms") && i + 1 < argc) bufferMs = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--write") && i + 1 < argc) writeTo = argv[++i];
    else if (argv[i][0] == '-') {
      std::fprintf(stderr, "bench_soundout: unknown argument %s\n", argv[i]);
      return 2;
    } else files.push_back(argv[i]);
  }
  if (output.empty() || files.size() != 3 || seconds < 1) {
    std::fprintf(stderr, "usage: bench_soundout --output sdl|pulse|pulse-simple|qt|none [--seconds S] "
                         "[--buffer-ms MS] MUSIC EFFECT_A EFFECT_B\n");
    return 2;
  }
  // The media backend the game chooses, unless the user chose otherwise;
  // set while no other thread runs.
  if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
  QCoreApplication app(argc, argv);

  av_log_set_level(AV_LOG_ERROR);  // FFmpeg's notes on odd but playable files stay unsaid
  std::string error;
  soundout::Decoder music;
  std::vector<float> a, b;
  if (!music.open(files[0], kRate, &error) || (a = soundout::decodeAll(files[1], kRate, &error)).empty() ||
      (b = soundout::decodeAll(files[2], kRate, &error)).empty()) {
    std::fprintf(stderr, "bench_soundout: %s\n", error.c_str());
    return 2;
  }
  soundout::Mixer mixer(music, std::move(a), std::move(b), kRate * 3 / 4);

  std::unique_ptr<soundout::Output> out;
  QTimer pace;  // the baseline's pull, in place of an output
  QElapsedTimer clock;
  std::vector<float> sink;
  std::ofstream written;
  if (writeTo) written.open(writeTo, std::ios::binary);
  if (output == "none") {
    clock.start();
    QObject::connect(&pace, &QTimer::timeout, [&] {
      const long due = clock.nsecsElapsed() * kRate / 1000000000 - mixer.frames();
      if (due <= 0) return;
      sink.resize(due * 2);
      mixer.fill(sink.data(), static_cast<int>(due));
      for (long i = 0; written && i < due; ++i) {
        const auto mono = static_cast<int16_t>((sink[2 * i] + sink[2 * i + 1]) / 2 * 32767);
        written.write(reinterpret_cast<const char*>(&mono), sizeof mono);
      }
    });
    pace.start(10);
  } else {
    const std::string module = programFolder() + "/bench_soundout_" + output + ".so";
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      std::fprintf(stderr, "bench_soundout: no output %s here (%s)\n", output.c_str(), dlerror());
      return 2;
    }
    auto open = reinterpret_cast<soundout::Open>(dlsym(handle, soundout::kOpenEntry));
    soundout::Request request;
    request.rate = kRate;
    request.bufferFrames = bufferMs * kRate / 1000;
    request.periodFrames = request.bufferFrames / 4;
    request.fill = &soundout::Mixer::fillThunk;
    request.context = &mixer;
    const auto start = std::chrono::steady_clock::now();
    out.reset(open ? open(request, &error) : nullptr);
    std::printf("open_ms=%.1f\n", msSince(start));
    if (!out) {
      std::fprintf(stderr, "bench_soundout: no sound output: %s\n", error.c_str());
      std::fflush(stdout);
      return 3;
    }
  }

  QTimer::singleShot(static_cast<int>((seconds - 0.5) * 1000), [&mixer] { mixer.endPlays(); });
  QTimer::singleShot(static_cast<int>(seconds * 1000), &app, &QCoreApplication::quit);
  app.exec();

  std::string granted = out ? out->describe() : "none";
  const long underruns = out ? out->underruns() : -1;
  const auto closing = std::chrono::steady_clock::now();
  out.reset();
  pace.stop();
  std::printf("close_ms=%.1f\n", msSince(closing));
  std::printf("output=%s %s\n", output.c_str(), granted.c_str());
  std::printf("mixed_s=%.2f calls=%ld frames_per_call=%.0f max_gap_ms=%.1f\n", double(mixer.frames()) / kRate,
              mixer.calls(),
              mixer.calls() ? double(mixer.frames()) / mixer.calls() : 0.0, mixer.maxGapMs());
  if (underruns >= 0) std::printf("underruns=%ld\n", underruns);
  else std::printf("underruns=unreported\n");
  std::printf("plays_a=%ld plays_b=%ld music_ok=%d\n", mixer.plays(0), mixer.plays(1), !mixer.musicBroken());
  std::printf("VmHWM_kB=%ld VmRSS_kB=%ld\n", poker::bench::statusKb("VmHWM"), poker::bench::statusKb("VmRSS"));
  std::printf("cpu_s=%.2f\n", cpuSeconds());
  return 0;
}
