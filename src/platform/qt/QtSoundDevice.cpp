#include "platform/qt/QtSoundDevice.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <cstdio>
#include <algorithm>
#include <optional>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace poker {

struct QtSoundDevice::Player {
  // The player goes before its output.
  std::unique_ptr<QAudioOutput> output;
  std::unique_ptr<QMediaPlayer> player;
  QString file;       // the key of the file loaded in it, open or closed since
  bool open = false;  // its file is open (played, and not closed since)
  bool halted = false;  // stopped or closed: paused at its start
  std::uint64_t lastPlayed = 0;  // when it was last asked to play
  std::pair<QDateTime, qint64> stamp;  // the file's time and size when loaded
};

namespace {

// Files are named in upper case by the game and may lie on disk in any case.
QString keyOf(const QString& absolute) { return absolute.toCaseFolded(); }

// The file on disk whose path matches regardless of case, if there is one.
std::optional<QString> findIgnoringCase(const QString& absolute) {
  if (QFileInfo(absolute).isFile()) return absolute;
  QDir dir(QStringLiteral("/"));
  const QStringList parts = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  for (qsizetype i = 0; i < parts.size(); ++i) {
    QString name = parts[i];
    if (!QFileInfo::exists(dir.filePath(name))) {
      name.clear();
      const QStringList entries =
          dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
      for (const QString& e : entries)
        if (e.compare(parts[i], Qt::CaseInsensitive) == 0) {
          name = e;
          break;
        }
      if (name.isEmpty()) return std::nullopt;
    }
    if (i + 1 == parts.size()) {
      const QString file = dir.filePath(name);
      if (!QFileInfo(file).isFile()) return std::nullopt;
      return file;
    }
    if (!dir.cd(name)) return std::nullopt;
  }
  return std::nullopt;
}

// The media backend runs several threads for every player, and the C library
// would give each new thread a heap of its own, kept for the life of the
// process: the heaps that exist already serve these few threads as well.
void shareHeapsAmongThreads() {
#ifdef __GLIBC__
  mallopt(M_ARENA_MAX, 2);
#endif
}

}  // namespace

QtSoundDevice::QtSoundDevice(Folders* folders, int keptPlayers)
    : folders_(folders), keptPlayers_(keptPlayers) {
  chooseMediaBackend();
}

// The absolute path of a command's file, lexically: backslashes become
// slashes and the path is taken from the game's current folder.
QString QtSoundDevice::absolutePath(const QString& path) const {
  QString p = path;
  p.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QDir base = folders_ ? QDir(QString::fromStdString(folders_->currentFolder())) : QDir::current();
  return QDir::cleanPath(base.absoluteFilePath(p));
}

// Whether there is an output to play into, asked once. Without one every
// player would fail and the backend would say so for each; the sound server
// probe says it in its own words besides: the game says it once, in its own.
bool QtSoundDevice::hasOutput() {
  if (!hasOutput_) {
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    hasOutput_ = !QMediaDevices::audioOutputs().isEmpty();
    qInstallMessageHandler(previous);
    if (!*hasOutput_) {
      std::fprintf(stderr, "PokerVORA: sem som: nenhuma saída de áudio\n");
      std::fflush(stderr);
    }
  }
  return *hasOutput_;
}

QtSoundDevice::~QtSoundDevice() = default;

void QtSoundDevice::execute(const std::string& command) {
  std::optional<Command> c = parse(command);
  if (!c) return;
  pending_.push_back(std::move(*c));
  if (pending_.size() == 1)
    QMetaObject::invokeMethod(&context_, [this] { flush(); }, Qt::QueuedConnection);
}

std::optional<QtSoundDevice::Command> QtSoundDevice::parse(const std::string& command) const {
  const QString text = QString::fromStdString(command).trimmed();
  const qsizetype space = text.indexOf(QLatin1Char(' '));
  if (space < 0) return std::nullopt;
  const QString verb = text.left(space);
  const QString path = text.mid(space + 1).trimmed();
  const auto is = [&verb](const char* v) {
    return verb.compare(QLatin1String(v), Qt::CaseInsensitive) == 0;
  };

  Command c{Verb::Play, {}};
  if (is("close") && path.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0)
    c.verb = Verb::CloseAll;
  else if (is("play"))
    c.verb = Verb::Play;
  else if (is("pause"))
    c.verb = Verb::Pause;
  else if (is("stop"))
    c.verb = Verb::Stop;
  else if (is("close"))
    c.verb = Verb::Close;
  else
    return std::nullopt;
  // The path belongs to the current folder of this moment, which the caller
  // changes right after.
  if (c.verb != Verb::CloseAll) c.path = absolutePath(path);
  return c;
}

void QtSoundDevice::flush() {
  // Commands sent while these run wait for the next round.
  std::vector<Command> commands;
  commands.swap(pending_);
  for (const Command& c : commands) run(c);
}

QMediaPlayer* QtSoundDevice::player(const std::string& path) const {
  Player* p = openPlayer(keyOf(absolutePath(QString::fromStdString(path))));
  return p ? p->player.get() : nullptr;
}

int QtSoundDevice::openFiles() const {
  return static_cast<int>(std::count_if(players_.begin(), players_.end(),
                                        [](const auto& p) { return p->open; }));
}

int QtSoundDevice::players() const { return static_cast<int>(players_.size()); }

QtSoundDevice::Player* QtSoundDevice::openPlayer(const QString& key) const {
  for (const auto& p : players_)
    if (p->open && p->file == key) return p.get();
  return nullptr;
}

// Stopping a player that is still loading its file blocks the caller until
// the file is loaded, up to a second: a halt pauses at the start instead,
// which returns at once and plays again from the start all the same.
void QtSoundDevice::halt(Player& p) {
  QMediaPlayer& m = *p.player;
  if (m.playbackState() == QMediaPlayer::PlayingState) m.pause();
  if (m.position() != 0) m.setPosition(0);
  p.halted = true;
}

void QtSoundDevice::close(Player& p) {
  halt(p);
  p.open = false;
}

void QtSoundDevice::run(const Command& c) {
  if (c.verb == Verb::CloseAll) {
    for (const auto& p : players_)
      if (p->open) close(*p);
    return;
  }
  if (c.verb == Verb::Play) {
    play(c.path);
    return;
  }
  Player* open = openPlayer(keyOf(c.path));
  if (!open) return;
  QMediaPlayer& p = *open->player;
  switch (c.verb) {
    case Verb::Pause:
      if (p.playbackState() == QMediaPlayer::PlayingState) p.pause();
      break;
    case Verb::Stop:
      halt(*open);
      break;
    default:
      close(*open);
      break;
  }
}

void QtSoundDevice::releaseFailedPlayers() {
  std::erase_if(players_, [](const auto& p) { return p->player->error() != QMediaPlayer::NoError; });
}

QtSoundDevice::Player& QtSoundDevice::playerFor(const QString& key, const QFileInfo& file) {
  // The player that last held this file, closed since: its file is still
  // loaded, and a closed file plays from the start anyway. A file changed
  // on disk since is a file like any other: its old player is let go.
  const auto stamp = std::make_pair(file.lastModified(), file.size());
  const auto held = std::find_if(players_.begin(), players_.end(),
                                 [&key](const auto& p) { return p->file == key; });
  if (held != players_.end()) {
    if ((*held)->stamp == stamp) return **held;
    players_.erase(held);
  }
  // Else a new player, up to the number kept: a player given another file
  // leaves memory behind in the backend each time. Past that, the one with
  // nothing to play - closed, or its file stopped (played to the end, or
  // stopped), which closes that file - that played least recently. Never one
  // still loading its file: a new file given to a player in the middle of
  // setting up the last one can lock the backend for good.
  Player* free = nullptr;
  if (static_cast<int>(players_.size()) >= keptPlayers_) {
    for (const auto& p : players_) {
      const QMediaPlayer& m = *p->player;
      const bool stopped = p->halted || m.playbackState() == QMediaPlayer::StoppedState;
      if ((p->open && !stopped) || m.mediaStatus() == QMediaPlayer::LoadingMedia) continue;
      if (!free || p->lastPlayed < free->lastPlayed) free = p.get();
    }
  }
  if (!free) {
    shareHeapsAmongThreads();
    auto made = std::make_unique<Player>();
    made->output = std::make_unique<QAudioOutput>();
    made->player = std::make_unique<QMediaPlayer>();
    made->player->setAudioOutput(made->output.get());
    players_.push_back(std::move(made));
    free = players_.back().get();
  }
  free->open = false;  // its file, if any, is closed
  free->player->setSource(QUrl::fromLocalFile(file.filePath()));
  free->file = key;
  free->stamp = stamp;
  return *free;
}

void QtSoundDevice::play(const QString& absolute) {
  // A file that failed to open is tried afresh: it may have been mended.
  releaseFailedPlayers();
  const QString key = keyOf(absolute);
  Player* p = openPlayer(key);
  if (!p) {
    if (!hasOutput()) return;
    const std::optional<QString> file = findIgnoringCase(absolute);
    if (!file) return;
    const QFileInfo info(*file);
    if (!info.isReadable() || info.size() == 0) return;
    p = &playerFor(key, info);
    p->open = true;
  }
  QMediaPlayer& m = *p->player;
  p->halted = false;
  p->lastPlayed = ++plays_;
  if (m.playbackState() == QMediaPlayer::PlayingState) return;
  if (m.mediaStatus() == QMediaPlayer::EndOfMedia) m.setPosition(0);
  m.play();
}

}  // namespace poker
