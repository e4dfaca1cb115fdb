// The reference sound job: one QMediaPlayer with its QAudioOutput per sound,
// a music track playing throughout and two short effects played over it
// again and again, each started half a period after the other so that they
// overlap. With two tracks, each plays in turn on a new player, as the game
// closes its players after a hand and opens the next track afresh.
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <memory>

#include "SoundJob.h"

namespace soundref {
namespace {

// One sound: a player and its output, the player going first.
struct Sound {
  explicit Sound(const QString& file) {
    player->setAudioOutput(output.get());
    player->setSource(QUrl::fromLocalFile(file));
    QObject::connect(player.get(), &QMediaPlayer::errorOccurred,
                     [file](QMediaPlayer::Error, const QString& why) {
                       std::fprintf(stderr, "bench_soundref: %s: %s\n", qPrintable(file),
                                    qPrintable(why));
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

class PlayingJob final : public Job {
 public:
  explicit PlayingJob(const JobOptions& o) : options_(o) {
    openTrack();
    for (int k = 0; k < 2; ++k) effect_[k] = std::make_unique<Sound>(o.effects[k]);
    QObject::connect(&beat_, &QTimer::timeout, [this] { effect_[tick_++ % 2]->play(); });
    beat_.start(o.everyMs / 2);
    if (!o.music[1].isEmpty()) {
      QObject::connect(&swap_, &QTimer::timeout, [this] {
        trackIndex_ = 1 - trackIndex_;
        openTrack();
      });
      swap_.start(o.swapMs);
    }
  }

  QString report() const override {
    return QStringLiteral("tracks_opened=%1 track_at_ms=%2 effect_plays=%3")
        .arg(tracksOpened_)
        .arg(track_->player->position())
        .arg(effect_[0]->plays + effect_[1]->plays);
  }

 private:
  void openTrack() {
    track_.reset();
    track_ = std::make_unique<Sound>(options_.music[trackIndex_]);
    track_->play();
    ++tracksOpened_;
  }

  JobOptions options_;
  std::unique_ptr<Sound> track_;
  std::unique_ptr<Sound> effect_[2];
  int trackIndex_ = 0;
  int tracksOpened_ = 0;
  int tick_ = 0;
  QTimer beat_;
  QTimer swap_;
};

}  // namespace
}  // namespace soundref

extern "C" Q_DECL_EXPORT soundref::Job* bench_soundref_start(const soundref::JobOptions& options) {
  return new soundref::PlayingJob(options);
}
