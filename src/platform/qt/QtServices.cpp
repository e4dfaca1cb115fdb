#include "platform/qt/QtServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLockFile>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/qt/PlainFile.h"

namespace poker {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// ---- settings

namespace {

// Why the store's file could not be used, read from the disk as it is now.
QString whyNot(const QString& file) {
  if (const QString odd = notAPlainFile(file); !odd.isEmpty()) return odd;
  const QFileInfo info(file);
  if (info.exists() && !info.isReadable()) return QStringLiteral("sem permissão de leitura do arquivo");
  if (info.exists() && !info.isWritable()) return QStringLiteral("o arquivo é só de leitura");
  // The nearest folder on the way that is there.
  QString folder = info.absolutePath();
  while (!QFileInfo::exists(folder) && QFileInfo(folder).absolutePath() != folder)
    folder = QFileInfo(folder).absolutePath();
  const QFileInfo at(folder);
  if (!at.exists()) return QStringLiteral("a pasta não existe");
  if (!at.isDir()) return folder + QStringLiteral(" não é uma pasta");
  if (!at.isExecutable() || !at.isReadable())
    return QStringLiteral("sem permissão de acesso à pasta ") + folder;
  if (!at.isWritable()) return QStringLiteral("sem permissão de escrita na pasta ") + folder;
  if (noRoomOnDisk(folder)) return QStringLiteral("o disco está cheio");
  return QStringLiteral("acesso negado");
}

// Each fault of the store is told once a run, in one line on stderr; the
// game goes on without what it could not keep.
void tell(const QString& line) {
  static QSet<QString> told;
  if (told.contains(line)) return;
  told.insert(line);
  std::fprintf(stderr, "PokerVORA: %s\n", line.toLocal8Bit().constData());
  std::fflush(stderr);
}

// The files already told to be out of reach for reading and writing alike.
QSet<QString>& outOfReach() {
  static QSet<QString> files;
  return files;
}

// The application's file in the user's config folder, named afresh at every
// use; only this one file is read, never a folder-wide or system-wide one.
// A relative config folder is no folder (the game moves its current folder).
QString storeFile(const std::string& app) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (QDir::isRelativePath(folder)) folder = QDir::homePath() + QStringLiteral("/.config");
  return folder + QStringLiteral("/Dovrel/") + q(app) + QStringLiteral(".conf");
}

// A file that cannot be read is not written either: one line says both.
void cannotReadOrWrite(const QString& file, const QString& why) {
  outOfReach().insert(file);
  tell(QStringLiteral("não foi possível ler nem gravar a configuração em %1: %2").arg(file, why));
}

// The game writes a few short lines; a file far larger is someone else's,
// and reading or rewriting it whole would hold the window for seconds.
constexpr qint64 kLargestStore = 1 << 20;

// Empty when the file is of a size the game could have written.
QString tooLarge(const QString& file) {
  const QFileInfo info(file);
  if (!info.exists() || info.size() <= kLargestStore) return {};
  return QStringLiteral("o arquivo tem %1 bytes, muito mais do que o jogo grava; não é do jogo")
      .arg(info.size());
}

// Says what a lock beside the file is, when it holds no writer's name.
QString unnamedLock(const QString& lock) {
  QFile file(lock);
  const bool empty = file.open(QIODevice::ReadOnly) && file.read(1).isEmpty();
  return lock + (empty ? QStringLiteral(" está em uso por outro programa: está vazio e tem menos de 30 s")
                       : QStringLiteral(" está em uso por outro programa: não diz que processo o criou e "
                                        "tem menos de 30 s"));
}

// Why the file's bytes cannot be had, when it opens but the system fails to
// read it (a failing disk): Qt then reads it as empty and says nothing, and
// its next write would keep only the value written. Empty when the bytes
// read, and when there is no file to read.
QString unreadable(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return {};
  f.read(kLargestStore);
  if (f.error() == QFileDevice::NoError) return {};
  return QStringLiteral("o arquivo não pôde ser lido (%1)").arg(f.errorString());
}

// Damaged as a file the game wrote can never be: bytes that no text holds.
bool looksBinary(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = f.read(kLargestStore);
  return std::any_of(bytes.begin(), bytes.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f';
  });
}

// Whether the disk of `folder` has room for the lock and for a new file of
// `bytes`, in the disk's own blocks; a folder on the way still to be made
// takes one too. A disk that tells no size (some network ones) is not judged
// by it.
bool roomFor(QString folder, qint64 bytes) {
  qint64 blocks = 0;
  while (!QFileInfo::exists(folder) && QFileInfo(folder).absolutePath() != folder) {
    folder = QFileInfo(folder).absolutePath();
    ++blocks;
  }
  const QStorageInfo disk(folder);
  if (!disk.isValid() || disk.bytesTotal() <= 0 || disk.blockSize() <= 0) return true;
  const qint64 block = disk.blockSize();
  blocks += 1 + (bytes + block - 1) / block;
  return disk.bytesAvailable() >= blocks * block;
}

// Qt's save of the file commits a new file whose last bytes found no room
// as though it were whole: the settings before would be replaced by an empty
// or cut file, and the write said done. So the room is looked for first: for
// the lock beside the file and for the new file beside a link's target, the
// new file being the file as it is grown by the new line at its longest.
bool roomToStore(const QString& file, const QString& line) {
  const QFileInfo info(file);
  const qint64 bytes = info.size() + 6 * line.size() + 16;
  const QString target = info.isSymLink() ? info.canonicalFilePath() : QString();
  return roomFor(info.absolutePath(), bytes) &&
         (target.isEmpty() || roomFor(QFileInfo(target).absolutePath(), bytes));
}

}  // namespace

// ---- the close's budget

namespace {
class SteadyClock final : public WaitClock {
 public:
  std::chrono::milliseconds now() override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
  }
  void pause(std::chrono::milliseconds span) override { std::this_thread::sleep_for(span); }
};
}  // namespace

WaitClock& wallClock() {
  static SteadyClock clock;
  return clock;
}

void CloseBudget::start() {
  if (!start_) start_ = clock_.now();
}

std::optional<std::chrono::milliseconds> CloseBudget::until(std::chrono::milliseconds share) const {
  if (!start_) return std::nullopt;
  return *start_ + share;
}

// Qt waits on the lock beside the file for as long as the process it names
// runs and the lock is younger than half a minute, and the close would wait
// with it: the lock is looked at here, for the store's patience at most.
// Empty when the lock is free now (or cannot be made, which the write itself
// then reports).
QString QtSettingsStore::lockHeld(const QString& lock) {
  using std::chrono::milliseconds;
  milliseconds giveUp = clock_.now() + kLockPatience;
  if (const auto closing = budget_ ? budget_->until(CloseBudget::kStore) : std::nullopt)
    giveUp = std::min(giveUp, *closing);
  QLockFile probe(lock);
  for (;;) {
    if (probe.tryLock(0)) {
      // Let go at once, so that Qt takes it for its write straight after.
      probe.unlock();
      return {};
    }
    if (probe.error() != QLockFile::LockFailedError) return {};
    const milliseconds now = clock_.now();
    if (now >= giveUp) break;
    clock_.pause(std::min(giveUp - now, milliseconds(10)));
  }
  qint64 pid = 0;
  QString host, app;
  if (probe.getLockInfo(&pid, &host, &app))
    return QStringLiteral("%1 está em uso pelo processo %2 (%3)").arg(lock).arg(pid).arg(app);
  return unnamedLock(lock);
}

std::string QtSettingsStore::read(const std::string& app, const std::string& section,
                                  const std::string& key) {
  const QString file = storeFile(app);
  // Opening a FIFO for reading would wait for a writer for good.
  if (const QString odd = notAPlainFile(file); !odd.isEmpty()) {
    cannotReadOrWrite(file, odd);
    return {};
  }
  if (const QString large = tooLarge(file); !large.isEmpty()) {
    cannotReadOrWrite(file, large);
    return {};
  }
  QSettings store(file, QSettings::IniFormat);
  // Qt reads a hand-written value with a comma ("0,648") as a list of texts:
  // the value is still the text that was written.
  const QVariant stored = store.value(q(section) + '/' + q(key));
  const QString value = stored.typeId() == QMetaType::QStringList
                            ? stored.toStringList().join(QLatin1Char(','))
                            : stored.toString();
  if (store.status() == QSettings::AccessError) {
    cannotReadOrWrite(file, whyNot(file));
  } else if (const QString failed = unreadable(file); !failed.isEmpty()) {
    cannotReadOrWrite(file, failed);
  } else if (store.status() == QSettings::FormatError || looksBinary(file)) {
    tell(QStringLiteral("a configuração em %1 está danificada; o que não pôde ser lido foi "
                        "ignorado")
             .arg(file));
  }
  return value.toStdString();
}

void QtSettingsStore::write(const std::string& app, const std::string& section,
                            const std::string& key, const std::string& value) {
  const QString file = storeFile(app);
  // The file is replaced by a rename over it (or over a link's target), and
  // Qt's lock beside it is opened and read when it is already there.
  const QString lock = file + QStringLiteral(".lock");
  QString odd = notAPlainFile(file);
  if (odd.isEmpty()) {
    if (const QString oddLock = notAPlainFile(lock); !oddLock.isEmpty()) odd = lock + ' ' + oddLock;
  }
  const auto cannotWrite = [&](const QString& why) {
    if (outOfReach().contains(file)) return;
    tell(QStringLiteral("não foi possível gravar %1/%2 em %3: %4")
             .arg(q(section), q(key), file, why));
  };
  if (odd.isEmpty()) odd = tooLarge(file);
  if (odd.isEmpty()) odd = unreadable(file);
  if (odd.isEmpty()) odd = lockHeld(lock);
  if (odd.isEmpty() && !roomToStore(file, q(section) + q(key) + q(value)))
    odd = QStringLiteral("o disco está cheio");
  if (!odd.isEmpty()) {
    cannotWrite(odd);
    return;
  }
  QSettings store(file, QSettings::IniFormat);
  store.setValue(q(section) + '/' + q(key), q(value));
  store.sync();
  if (store.status() == QSettings::AccessError) cannotWrite(whyNot(file));
}

// ---- numbers

QtNumberFormat::QtNumberFormat(QLocale locale) : locale_(std::move(locale)) {
  locale_.setNumberOptions(QLocale::DefaultNumberOptions);
}

std::string QtNumberFormat::format(double value, std::string_view pattern) {
  // The patterns in use are "#,##0.00"-like: grouping when the pattern has a
  // comma, as many decimals as follow the point.
  const auto point = pattern.find('.');
  const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
  const bool grouped = pattern.find(',') != std::string_view::npos;
  QLocale loc = locale_;
  loc.setNumberOptions(grouped ? QLocale::DefaultNumberOptions : QLocale::OmitGroupSeparator);
  return loc.toString(value, 'f', decimals).toStdString();
}

// A kept number takes the C locale's form whatever the player's locale, so
// that a run under another locale reads it.
std::string QtNumberFormat::singleToText(float value) {
  QLocale loc = QLocale::c();
  loc.setNumberOptions(QLocale::OmitGroupSeparator);
  return loc.toString(static_cast<double>(value), 'g', 7).toStdString();
}

std::optional<float> QtNumberFormat::textToSingle(std::string_view text) {
  bool ok = false;
  // A comma is a decimal mark here, as earlier runs under a comma locale
  // wrote it; it is never a thousands separator.
  QString t = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed();
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  QLocale loc = QLocale::c();
  loc.setNumberOptions(QLocale::RejectGroupSeparator);
  const double v = loc.toDouble(t, &ok);
  if (!ok || !std::isfinite(v) || std::fabs(v) > 3.4028235e38) return std::nullopt;
  return static_cast<float>(v);
}

bool QtNumberFormat::isNumeric(std::string_view text) {
  // Blanks around the number, a sign, digits with the locale's thousands
  // separators anywhere among them (not only every third digit), then the
  // locale's decimal separator and more digits. No exponent, no currency.
  const QString t = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed();
  const QString decimal = locale_.decimalPoint();
  const QString group = locale_.groupSeparator();
  qsizetype i = 0;
  auto at = [&](const QString& s) { return !s.isEmpty() && t.mid(i, s.size()) == s; };
  if (at(locale_.negativeSign())) {
    i += locale_.negativeSign().size();
  } else if (at(locale_.positiveSign())) {
    i += locale_.positiveSign().size();
  }
  while (i < t.size() && t[i].isSpace()) ++i;
  bool digits = false;
  bool fraction = false;
  while (i < t.size()) {
    if (t[i].isDigit() && t[i].unicode() < 128) {
      digits = true;
      ++i;
    } else if (!fraction && at(decimal)) {
      fraction = true;
      i += decimal.size();
    } else if (!fraction && digits && at(group)) {
      i += group.size();
    } else {
      return false;
    }
  }
  return digits;
}

// ---- folders

std::string QtFolders::programFolder() {
  return QCoreApplication::applicationDirPath().toStdString();
}

QtFolders::QtFolders() : current_(QDir::currentPath().toStdString()) {}

std::string QtFolders::currentFolder() { return current_; }

void QtFolders::setCurrentFolder(const std::string& path) {
  // The game writes its folders with backslashes ("...\\.."); a relative
  // one starts from the folder of the moment.
  QString p = q(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
  current_ = QDir::cleanPath(QDir(q(current_)).absoluteFilePath(p)).toStdString();
}

// ---- event loop

QtEventLoop::QtEventLoop() {
  wake_.setSingleShot(true);
  wake_.setTimerType(Qt::PreciseTimer);
  connect(&wake_, &QTimer::timeout, this, &QtEventLoop::fire);
  clock_.start();
}

void QtEventLoop::attach(TimerSource* source) {
  source_ = source;
  timersChanged();
}

std::int64_t QtEventLoop::now() { return clock_.elapsed(); }

void QtEventLoop::timersChanged() {
  const std::int64_t t = now();
  const auto due = source_ ? source_->nextDue(t) : std::nullopt;
  if (!due) {
    wake_.stop();
    return;
  }
  wake_.start(static_cast<int>(std::max<std::int64_t>(0, *due - t)));
}

void QtEventLoop::fire() {
  if (source_) source_->fireDue(now());
  timersChanged();
}

void QtEventLoop::processEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

}  // namespace poker
