// The game's sound job with Qt Multimedia alone, to weigh the game's sound
// against: one QMediaPlayer with its QAudioOutput per sound, a music track
// playing throughout and two short effects played over it again and again,
// each started half a period after the other so that they overlap. With
// --empty, the same bare Qt program with no sound at all. Either way it runs
// its event loop for the time given and prints its peak and resident memory.
// Usage: bench_soundref [--empty] [--music mp3|wma|both] [--seconds S] [--every MS]
//                       [--swap S] [--dir MUSICAS]
//   --music  the track: MP3 (track 1), WMA (track 2), or both, a new player
//            for each in turn every --swap seconds (10), as the game closes
//            its players after a hand and opens the next track afresh
//   --every  the period of each effect, in ms (500: the effects laid by
//            soundfiles.sh last 400 ms, and one still playing is left alone)
//   --dir    the sound folder laid by bench/perf/soundfiles.sh (default: the
//            MUSICAS beside the program's folder)
#include <QAudioOutput>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace {

long statusKb(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::string want = std::string(field) + ":";
  while (std::getline(in, line))
    if (line.rfind(want, 0) == 0) return std::atol(line.c_str() + want.size());
  return -1;
}

// One sound: a player and its output, the player going first.
struct Sound {
  explicit Sound(const QString& file) {
    player->setAudioOutput(output.get());
    player->setSource(QUrl::fromLocalFile(file));
    QObject::connect(player.get(), &QMediaPlayer::errorOccurred, [file](QMediaPlayer::Error, const QString& why) {
      std::fprintf(stderr, "bench_soundref: %s: %s\n", qPrintable(file), qPrintable(why));
    });
  }
  // As the game's device plays a file: a finished one from its start, one
  // still playing left alone.
  void play() {
    if (player->playbackState() == QMediaPlayer::PlayingState) return;
    if (player->mediaStatus() == QMediaPlayer::EndOfMedia) player->setPosition(0);
    player->play();
    ++plays;
  }
  std::unique_ptr<QAudioOutput> output = std::make_unique<QAudioOutput>();
  std::unique_ptr<QMediaPlayer> player = std::make_unique<QMediaPlayer>();
  int plays = 0;
};

}  // namespace

int main(int argc, char** argv) {
  bool empty = false;
  std::string music = "mp3";
  double seconds = 60;
  int every = 500;
  double swap = 10;
  QString dir;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--empty")) empty = true;
    else if (!std::strcmp(argv[i], "--music") && i + 1 < argc) music = argv[++i];
    else if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) seconds = std::atof(argv[++i]);
    else if (!std::strcmp(argv[i], "--every") && i + 1 < argc) every = std::atoi(argv[++i]);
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
  if (dir.isEmpty()) dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../MUSICAS");
  const QDir root(dir);
  const QString tracks[] = {root.filePath(QStringLiteral("TRILHAS/INGAME1.MP3")),
                            root.filePath(QStringLiteral("TRILHAS/INGAME2.WMA"))};
  const QString effects[] = {root.filePath(QStringLiteral("EFEITOS/CARTAINI.WAV")),
                             root.filePath(QStringLiteral("EFEITOS/FICHAS.WAV"))};
  if (!empty) {
    for (const QString& f : {tracks[music == "wma" ? 1 : 0], effects[0], effects[1]})
      if (!QFileInfo::exists(f)) {
        std::fprintf(stderr, "bench_soundref: no %s (lay it with bench/perf/soundfiles.sh)\n",
                     qPrintable(f));
        return 1;
      }
  }

  std::unique_ptr<Sound> track;
  std::unique_ptr<Sound> effect[2];
  int trackIndex = music == "wma" ? 1 : 0;
  int tracksOpened = 0;
  int tick = 0;
  QTimer beat;
  QTimer swapper;
  if (!empty) {
    track = std::make_unique<Sound>(tracks[trackIndex]);
    track->play();
    ++tracksOpened;
    for (int k = 0; k < 2; ++k) effect[k] = std::make_unique<Sound>(effects[k]);
    beat.setInterval(every / 2);
    QObject::connect(&beat, &QTimer::timeout, [&] { effect[tick++ % 2]->play(); });
    beat.start();
    if (music == "both") {
      swapper.setInterval(static_cast<int>(swap * 1000));
      QObject::connect(&swapper, &QTimer::timeout, [&] {
        trackIndex = 1 - trackIndex;
        track.reset();
        track = std::make_unique<Sound>(tracks[trackIndex]);
        track->play();
        ++tracksOpened;
      });
      swapper.start();
    }
  }
  QTimer::singleShot(static_cast<int>(seconds * 1000), &app, [&] {
    std::printf("soundref mode=%s seconds=%g vmhwm_kb=%ld vmrss_kb=%ld threads=%ld", 
                empty ? "empty" : music.c_str(), seconds, statusKb("VmHWM"), statusKb("VmRSS"),
                statusKb("Threads"));
    if (!empty)
      std::printf(" tracks_opened=%d track_at_ms=%lld effect_plays=%d", tracksOpened,
                  static_cast<long long>(track->player->position()),
                  effect[0]->plays + effect[1]->plays);
    std::printf("\n");
    std::fflush(stdout);
    QCoreApplication::quit();
  });
  return app.exec();
}
