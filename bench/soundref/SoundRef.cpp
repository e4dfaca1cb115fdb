// The game's sound job with Qt Multimedia alone, to weigh the game's sound
// against: one QMediaPlayer with its QAudioOutput per sound, a music track
// playing throughout and two short effects played over it again and again
// (the module bench_soundref_job, loaded as the game loads its sound). With
// --empty, the same bare Qt program with no sound at all. Either way it runs
// its event loop for the time given and prints its peak and resident memory.
// Usage: bench_soundref [--empty] [--music mp3|wma|both] [--seconds S] [--every MS]
//                       [--swap S] [--dir MUSICAS]
//   --music  the track: MP3 (track 1), WMA (track 2), or both, a new player
//            for each in turn every --swap seconds (10), as the game closes
//            its players after a hand and opens the next track afresh
//   --every  the period of each effect, in ms (600: the effects laid by
//            soundfiles.sh last 400 ms, which a player takes about 530 ms to
//            play on a sound server, and one still playing is left alone)
//   --dir    the sound folder laid by bench/perf/soundfiles.sh (default: the
//            MUSICAS beside the program's folder)
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "SoundJob.h"
#include "common/ProcStatus.h"

namespace {

using poker::bench::statusKb;

}  // namespace

int main(int argc, char** argv) {
  bool empty = false;
  std::string music = "mp3";
  double seconds = 60;
  soundref::JobOptions job;
  double swap = 10;
  QString dir;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--empty")) empty = true;
    else if (!std::strcmp(argv[i], "--music") && i + 1 < argc) music = argv[++i];
    else if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) seconds = std::atof(argv[++i]);
    else if (!std::strcmp(argv[i], "--every") && i + 1 < argc) job.everyMs = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--swap") && i + 1 < argc) swap = std::atof(argv[++i]);
    else if (!std::strcmp(argv[i], "--dir") && i + 1 < argc) dir = QString::fromLocal8Bit(argv[++i]);
    else {
      std::fprintf(stderr, "bench_soundref: unknown argument %s\n", argv[i]);
      return 2;
    }
  }
  if (music != "mp3" && music != "wma" && music != "both") {
    std::fprintf(stderr, "bench_soundref: --music takes mp3, wma or both\n");
    return 2;
  }
  // The media backend the game chooses, unless the user chose otherwise;
  // set while no other thread runs.
  if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
  QCoreApplication app(argc, argv);

  std::unique_ptr<soundref::Job> playing;
  if (!empty) {
    if (dir.isEmpty()) dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../MUSICAS");
    const QDir root(dir);
    const QString mp3 = root.filePath(QStringLiteral("TRILHAS/INGAME1.MP3"));
    const QString wma = root.filePath(QStringLiteral("TRILHAS/INGAME2.WMA"));
    job.music[0] = music == "wma" ? wma : mp3;
    if (music == "both") job.music[1] = wma;
    job.effects[0] = root.filePath(QStringLiteral("EFEITOS/CARTAINI.WAV"));
    job.effects[1] = root.filePath(QStringLiteral("EFEITOS/FICHAS.WAV"));
    job.swapMs = static_cast<int>(swap * 1000);
    for (const QString& f : {job.music[0], job.music[1], job.effects[0], job.effects[1]})
      if (!f.isEmpty() && !QFileInfo::exists(f)) {
        std::fprintf(stderr, "bench_soundref: no %s (lay it with bench/perf/soundfiles.sh)\n",
                     qPrintable(f));
        return 1;
      }
    QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_soundref_job"));
    const auto start = reinterpret_cast<soundref::StartJob>(module.resolve(soundref::kStartJobEntry));
    if (!start) {
      std::fprintf(stderr, "bench_soundref: %s\n", qPrintable(module.errorString()));
      return 1;
    }
    playing.reset(start(job));
  }

  QTimer::singleShot(static_cast<int>(seconds * 1000), &app, [&] {
    std::printf("soundref mode=%s seconds=%g vmhwm_kb=%ld vmrss_kb=%ld threads=%ld%s\n",
                empty ? "empty" : music.c_str(), seconds, statusKb("VmHWM"), statusKb("VmRSS"),
                statusKb("Threads"), playing ? qPrintable(" " + playing->report()) : "");
    std::fflush(stdout);
    // The players' threads are not waited for.
    std::_Exit(0);
  });
  return app.exec();
}
