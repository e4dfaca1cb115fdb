#include "platform/qt/QtSoundDevice.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <cstdio>
#include <optional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace poker {

struct QtSoundDevice::OpenFile {
  // The player goes before its output.
  std::unique_ptr<QAudioOutput> output;
  std::unique_ptr<QMediaPlayer> player;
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

QtSoundDevice::QtSoundDevice(Folders* folders) : folders_(folders) { chooseMediaBackend(); }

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
  const QString text = QString::fromStdString(command).trimmed();
  const qsizetype space = text.indexOf(QLatin1Char(' '));
  if (space < 0) return;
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
    return;
  // The path belongs to the current folder of this moment, which the caller
  // changes right after.
  if (c.verb != Verb::CloseAll) c.path = absolutePath(path);

  pending_.push_back(std::move(c));
  if (pending_.size() == 1)
    QMetaObject::invokeMethod(&context_, [this] { flush(); }, Qt::QueuedConnection);
}

void QtSoundDevice::flush() {
  // Commands sent while these run wait for the next round.
  std::vector<Command> commands;
  commands.swap(pending_);
  for (const Command& c : commands) run(c);
}

QMediaPlayer* QtSoundDevice::player(const std::string& path) const {
  const auto it = open_.find(keyOf(absolutePath(QString::fromStdString(path))));
  return it == open_.end() ? nullptr : it->second->player.get();
}

void QtSoundDevice::run(const Command& c) {
  if (c.verb == Verb::CloseAll) {
    open_.clear();
    return;
  }
  if (c.verb == Verb::Play) {
    play(c.path);
    return;
  }
  const auto it = open_.find(keyOf(c.path));
  if (it == open_.end()) return;
  QMediaPlayer& p = *it->second->player;
  switch (c.verb) {
    case Verb::Pause:
      if (p.playbackState() == QMediaPlayer::PlayingState) p.pause();
      break;
    case Verb::Stop:
      p.stop();
      break;
    default:
      open_.erase(it);
      break;
  }
}

std::unique_ptr<QtSoundDevice::OpenFile> QtSoundDevice::playerForNewFile() {
  // A stopped player - its file played to the end, or stopped - is taken
  // over, which closes its file: played again, that file would start from
  // the beginning all the same. This keeps no more players than sounds play
  // at once, and a taken player opens a file in a fraction of the time a new
  // one takes. A player that failed is let go instead.
  std::unique_ptr<OpenFile> taken;
  for (auto it = open_.begin(); it != open_.end();) {
    const QMediaPlayer& p = *it->second->player;
    if (p.error() != QMediaPlayer::NoError) {
      it = open_.erase(it);
    } else if (!taken && p.playbackState() == QMediaPlayer::StoppedState) {
      taken = std::move(it->second);
      it = open_.erase(it);
    } else {
      ++it;
    }
  }
  if (taken) return taken;
  shareHeapsAmongThreads();
  auto opened = std::make_unique<OpenFile>();
  opened->output = std::make_unique<QAudioOutput>();
  opened->player = std::make_unique<QMediaPlayer>();
  opened->player->setAudioOutput(opened->output.get());
  return opened;
}

void QtSoundDevice::play(const QString& absolute) {
  const QString key = keyOf(absolute);
  auto it = open_.find(key);
  // A file that failed to open is tried afresh: it may have been mended.
  if (it != open_.end() && it->second->player->error() != QMediaPlayer::NoError) {
    open_.erase(it);
    it = open_.end();
  }
  if (it == open_.end()) {
    if (!hasOutput()) return;
    const std::optional<QString> file = findIgnoringCase(absolute);
    if (!file) return;
    const QFileInfo info(*file);
    if (!info.isReadable() || info.size() == 0) return;
    std::unique_ptr<OpenFile> opened = playerForNewFile();
    opened->player->setSource(QUrl::fromLocalFile(*file));
    it = open_.emplace(key, std::move(opened)).first;
  }
  QMediaPlayer& p = *it->second->player;
  if (p.playbackState() == QMediaPlayer::PlayingState) return;
  if (p.mediaStatus() == QMediaPlayer::EndOfMedia) p.setPosition(0);
  p.play();
}

}  // namespace poker
