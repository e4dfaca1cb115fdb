// The fault cases: a sound folder or a settings store gone wrong in one way
// each, and the whole game played over it in a process of its own (a copy
// of this program in a folder of its own, whose parent holds the case's
// MUSICAS folder). The cases run side by side; each must end its game
// normally (exit code 0, a RESULT line) within its time limit, and say on
// stderr exactly what it could not store.
#include "FaultCases.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HangLimit.h"
#include "OddFiles.h"
#include "platform/test/ToneWav.h"

namespace poker::faults {

namespace {

// A case's time limit: a game that has not ended by then hangs.
const qint64 kLimitMs = testing::hangLimit(std::chrono::seconds(150)).count();
constexpr uid_t kNobody = 65534;

// Every file the game asks for, with the length of a good one.
struct SoundFile {
  const char* path;
  int ms;
};
constexpr SoundFile kSounds[] = {
    {"EFEITOS/CARTAINI.WAV", 150}, {"EFEITOS/CARTAMESA.WAV", 150}, {"EFEITOS/CARTASEL.WAV", 150},
    {"EFEITOS/CARTASHOW.WAV", 150}, {"EFEITOS/FICHAS.WAV", 150}, {"EFEITOS/FICHAS_1.WAV", 150},
    {"EFEITOS/FICHAS_5.WAV", 150}, {"EFEITOS/FICHAS_10.WAV", 150}, {"EFEITOS/FICHAS_50.WAV", 150},
    {"EFEITOS/LALUZ.WAV", 150}, {"MELODIAS/ABRE.WAV", 600}, {"MELODIAS/NOABRE.WAV", 600},
    {"MELODIAS/APOSTA.WAV", 600}, {"MELODIAS/GANHEI.WAV", 600}, {"MELODIAS/PASSOU.WAV", 600},
    {"MELODIAS/WAIT.WAV", 600}, {"MELODIAS/BARAJANDO1.WAV", 600},
    {"MELODIAS/BARAJANDO2.WAV", 600}, {"MELODIAS/BARAJANDO3.WAV", 600},
    {"MELODIAS/EMBORA.MP3", 600}, {"TRILHAS/INGAME1.MP3", 2000}, {"TRILHAS/INGAME2.WMA", 2000},
    {"TRILHAS/INGAME3.MP3", 2000}, {"TRILHAS/CREDITOS.WMA", 2000}};

void put(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

// The MUSICAS folder of a case, each file made by `make` (its index, a good
// file's bytes); a null QByteArray leaves the file out.
void musicas(const QString& root, const std::function<QByteArray(int, const QByteArray&)>& make) {
  for (const char* folder : {"EFEITOS", "MELODIAS", "TRILHAS"}) QDir(root).mkpath("MUSICAS/" + QString(folder));
  int i = 0;
  for (const SoundFile& s : kSounds) {
    const QByteArray bytes = make(i++, testing::toneWav(s.ms));
    if (!bytes.isNull()) put(root + "/MUSICAS/" + s.path, bytes);
  }
}

void goodSounds(const QString& root) {
  // WAV data under every name: the player finds the kind by the content.
  musicas(root, [](int, const QByteArray& good) { return good; });
}

// A tone of `ms` encoded by ffmpeg in the given container and codec, made
// once per run; empty when ffmpeg is missing or fails.
QByteArray encoded(const QString& format, const QString& codec, int ms) {
  static std::map<QString, QByteArray> made;
  const QString key = format + codec + QString::number(ms);
  if (const auto it = made.find(key); it != made.end()) return it->second;
  QProcess ffmpeg;
  ffmpeg.start("ffmpeg", {"-loglevel", "error", "-f", "lavfi", "-i",
                          QString("sine=frequency=330:duration=%1").arg(ms / 1000.0), "-ac", "2",
                          "-c:a", codec, "-f", format, "-"});
  ffmpeg.waitForFinished(60000);
  QByteArray bytes = ffmpeg.exitCode() == 0 ? ffmpeg.readAllStandardOutput() : QByteArray();
  if (bytes.isEmpty()) std::fprintf(stderr, "ffmpeg could not make a %s tone\n", qPrintable(codec));
  return made[key] = bytes;
}

// The sound files as a player has them: WAV effects and jingles, MP3 and WMA
// music, each then changed by `change` (its path, its good bytes).
void realSounds(const QString& root,
                const std::function<QByteArray(const QString&, const QByteArray&)>& change) {
  int i = 0;
  musicas(root, [&](int, const QByteArray& wav) {
    const SoundFile& s = kSounds[i++];
    const QString path = s.path;
    QByteArray good = wav;
    if (path.endsWith(".MP3")) good = encoded("mp3", "libmp3lame", s.ms);
    if (path.endsWith(".WMA")) good = encoded("asf", "wmav2", s.ms);
    return change(path, good);
  });
}

bool compressed(const QString& path) { return !path.endsWith(".WAV"); }

QByteArray pseudoRandom(int size) {
  QByteArray out(size, 0);
  std::uint64_t x = 0x9E3779B97F4A7C15ULL;
  for (char& c : out) {
    x ^= x << 13, x ^= x >> 7, x ^= x << 17;
    c = static_cast<char>(x >> 56);
  }
  return out;
}

// A folder and everything in it; a folder is opened before it is entered and
// closed after.
void chmodTree(const QString& path, QFile::Permissions p) {
  const bool opens = p.testFlag(QFile::ExeOwner);
  if (opens) QFile::setPermissions(path, p);
  for (const QString& e : QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
    const QString child = path + '/' + e;
    if (QFileInfo(child).isDir() && !QFileInfo(child).isSymLink()) chmodTree(child, p);
    else QFile::setPermissions(child, p);
  }
  if (!opens) QFile::setPermissions(path, p);
}

constexpr auto kAll = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                      QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                      QFile::ExeOther;
constexpr auto kReadOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                           QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

std::vector<Case> cases() {
  const auto noFiles = [](const QString& root) {
    musicas(root, [](int, const QByteArray&) { return QByteArray(); });
  };
  const auto goodConfig = [](const QString&) {};
  const auto conf = [](const QString& cfg, const QByteArray& bytes) {
    put(cfg + "/Dovrel/Dovrel.conf", bytes);
  };
  std::vector<Case> list = {
      {"good-files", "sound", goodSounds, goodConfig},
      {"missing-files", "sound", noFiles, goodConfig},
      {"empty-files", "sound",
       [](const QString& r) { musicas(r, [](int, const QByteArray&) { return QByteArray(""); }); },
       goodConfig},
      {"truncated-files", "sound",
       [](const QString& r) {
         // Cut inside the header, or just after it with the data promised.
         musicas(r, [](int i, const QByteArray& g) { return g.left(i % 2 ? 30 : 44 + 100); });
       },
       goodConfig},
      {"text-files", "sound",
       [](const QString& r) {
         musicas(r, [](int, const QByteArray&) { return QByteArray("isto não é um som\n"); });
       },
       goodConfig},
      {"folders-for-files", "sound",
       [](const QString& r) {
         for (const SoundFile& s : kSounds) QDir(r).mkpath("MUSICAS/" + QString(s.path) + "/x");
       },
       goodConfig},
      {"unreadable-files", "sound",
       [](const QString& r) {
         goodSounds(r);
         chmodTree(r + "/MUSICAS/EFEITOS", {});
         QFile::setPermissions(r + "/MUSICAS/EFEITOS", kAll);
         chmodTree(r + "/MUSICAS/MELODIAS", {});
         QFile::setPermissions(r + "/MUSICAS/MELODIAS", kAll);
         QFile::setPermissions(r + "/MUSICAS/TRILHAS", {});  // a folder that cannot be entered
       },
       goodConfig, true},
      // The program's own way to its sound: the module loaded by the first one.
      {"good-files-from-the-module", "sound", goodSounds, goodConfig, false, {}, 0, false,
       {"--play", "2", "--module"}},
      // MP3 and WMA files, whole, cut short, empty, or each under the
      // other's name.
      {"mp3-and-wma-files", "sound",
       [](const QString& r) { realSounds(r, [](const QString&, const QByteArray& b) { return b; }); },
       goodConfig},
      {"mp3-and-wma-cut-short", "sound",
       [](const QString& r) {
         realSounds(r, [n = 0](const QString& path, const QByteArray& b) mutable {
           if (!compressed(path)) return b;
           return b.left(++n % 2 ? 100 : b.size() / 2);  // in the header, or halfway
         });
       },
       goodConfig},
      {"mp3-and-wma-empty", "sound",
       [](const QString& r) {
         realSounds(r, [](const QString& path, const QByteArray& b) {
           return compressed(path) ? QByteArray("") : b;
         });
       },
       goodConfig},
      {"mp3-and-wma-swapped", "sound",
       [](const QString& r) {
         realSounds(r, [](const QString& path, const QByteArray& b) {
           if (path.endsWith(".MP3")) return encoded("asf", "wmav2", 2000);
           if (path.endsWith(".WMA")) return encoded("mp3", "libmp3lame", 2000);
           return b;
         });
       },
       goodConfig},

      {"config-path-is-a-file", "settings", noFiles,
       [](const QString& cfg) { put(cfg, "not a folder\n"); }, false, {}, 1, false},
      {"config-folder-read-only", "settings", noFiles,
       [](const QString& cfg) { QDir().mkpath(cfg); QFile::setPermissions(cfg, kReadOnly); },
       true, {}, 1, false},
      {"config-folder-unreadable", "settings", noFiles,
       [](const QString& cfg) { QDir().mkpath(cfg); QFile::setPermissions(cfg, {}); }, true, {}, 1,
       false},
      {"config-random-bytes", "settings", noFiles,
       [conf](const QString& cfg) {
         // The noise ends in a section header that is never closed.
         conf(cfg, pseudoRandom(4096) + "\n[Ramdomize\nSeed=0.5\n");
       },
       false, {}, 1, true},
      {"config-huge-line", "settings", noFiles,
       [conf](const QString& cfg) {
         conf(cfg, "[Ramdomize]\nSeed=" + QByteArray(1000 << 10, '9'));
       },
       false, {}, 0, true},
      {"config-invalid-utf8", "settings", noFiles,
       [conf](const QString& cfg) { conf(cfg, "[Ramdomize]\nSeed=0\xff\xfe,\xc3(5\n[\xe2\x82]\n"); },
       false, {}, 0, true},
  };
  // Not a file: the store must neither wait on it nor replace it.
  const auto storeFile = [](const QString& cfg) {
    QDir().mkpath(cfg + "/Dovrel");
    return QFile::encodeName(cfg + "/Dovrel/Dovrel.conf");
  };
  Case fifo{"config-file-is-a-fifo", "settings", noFiles,
            [storeFile](const QString& cfg) { ::mkfifo(storeFile(cfg).constData(), 0600); }, false,
            {}, 1, false};
  fifo.leftAlone = [storeFile](const QString& cfg) {
    struct stat at {};
    return ::lstat(storeFile(cfg).constData(), &at) == 0 && S_ISFIFO(at.st_mode)
               ? QString()
               : QStringLiteral("the FIFO was replaced");
  };
  list.push_back(fifo);
  Case dangling{"config-file-links-to-nothing", "settings", noFiles,
                [storeFile](const QString& cfg) {
                  ::symlink(QFile::encodeName(cfg + "/gone.conf").constData(),
                            storeFile(cfg).constData());
                },
                false, {}, 1, false};
  dangling.leftAlone = [](const QString& cfg) {
    return QFileInfo::exists(cfg + "/gone.conf") ? QStringLiteral("the link was written through")
                                                 : QString();
  };
  list.push_back(dangling);
  // A file far larger than the game writes is not the game's: neither read
  // nor rewritten, and one line says so.
  const auto farTooLarge = [] {
    return "[Ramdomize]\nSeed=0.25\n[Trapassa]\nSenha=" + QByteArray(64 << 20, 's') + "\n";
  };
  Case large{"config-file-far-too-large", "settings", noFiles,
             [conf, farTooLarge](const QString& cfg) { conf(cfg, farTooLarge()); }, false, {}, 1,
             false};
  large.leftAlone = [farTooLarge](const QString& cfg) {
    return QFileInfo(cfg + "/Dovrel/Dovrel.conf").size() == farTooLarge().size()
               ? QString()
               : QStringLiteral("the file was rewritten");
  };
  list.push_back(large);
  // A lock beside the file, left as a plain file, that names a process of
  // the game's name that still runs (the runner of the cases): the close
  // gives up on it and says the seed was not written. The program closes
  // soon after its start, while the lock is still young enough to hold.
  Case held{"config-lock-names-a-live-process", "settings", noFiles,
            [conf](const QString& cfg) {
              conf(cfg, "[Ramdomize]\nSeed=0.25\n");
              const QString lock = cfg + "/Dovrel/Dovrel.conf.lock";
              put(lock, testing::lockNamingThisProcess(lock));
            },
            false, {}, 1, false};
  held.mode = {"--app"};
  held.leftAlone = [](const QString& cfg) {
    const QSettings store(cfg + "/Dovrel/Dovrel.conf", QSettings::IniFormat);
    if (store.value("Ramdomize/Seed").toString() != "0.25") return QStringLiteral("the seed was written");
    return QFileInfo::exists(cfg + "/Dovrel/Dovrel.conf.lock") ? QString()
                                                              : QStringLiteral("the lock was taken away");
  };
  list.push_back(held);
  // The close box while sounds start, end and change players, music and
  // effects on, through the program's own module: the program ends after
  // it, at every moment.
  for (const int ms : {900, 2300, 3700, 4400, 5900, 7300, 9800, 12600}) {
    Case c{"close-at-" + std::to_string(ms) + "-ms", "sound",
           [](const QString& r) { realSounds(r, [](const QString&, const QByteArray& b) { return b; }); },
           goodConfig};
    c.mode = {"--play", "3", "--module", "--close-after", QString::number(ms)};
    list.push_back(c);
  }
  // No sound server: said once, not once per player.
  Case noDevice{"no-audio-device", "sound", goodSounds, goodConfig, false,
                {"PULSE_SERVER=unix:/nonexistent", "PIPEWIRE_REMOTE=/nonexistent", "AUDIODEV=/nonexistent"}};
  noDevice.silentLines = 1;
  list.push_back(noDevice);
  // The program itself, from its own start-up, over a store it cannot write.
  Case app{"program-config-path-is-a-file", "settings", noFiles,
           [](const QString& cfg) { put(cfg, "not a folder\n"); }, false, {}, 1, false};
  app.mode = {"--app"};
  list.push_back(app);
  return list;
}

struct Run {
  const Case* c;
  std::unique_ptr<QTemporaryDir> dir;
  std::unique_ptr<QProcess> process;
  QElapsedTimer clock;
  QString skipped;
};

QString configOf(const Run& r) { return r.dir->path() + "/config"; }

void start(Run& r, const QString& self) {
  const Case& c = *r.c;
  r.dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/pokervora-fault-XXXXXX");
  const QString root = r.dir->path();
  QFile::setPermissions(root, kAll);
  QDir(root).mkpath("bin");
  QDir(root).mkpath("home");
  QFile::setPermissions(root + "/home", kAll);
  const QString program = root + "/bin/fault_game";
  // The program with its sound module beside it, as it is built.
  const QString module = QFileInfo(self).absolutePath() + "/pokervora_sound.so";
  for (const auto& [from, to] : {std::pair{self, program}, std::pair{module, root + "/bin/pokervora_sound.so"}})
    if (::link(from.toLocal8Bit().constData(), to.toLocal8Bit().constData()) != 0) QFile::copy(from, to);
  c.musicas(root);
  const QString cfg = configOf(r);
  c.config(cfg);
  if (!QFileInfo::exists(cfg)) {
    QDir().mkpath(cfg);
    QFile::setPermissions(cfg, kAll);
  }

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_CONFIG_HOME", cfg);
  env.insert("LC_ALL", "C.UTF-8");
  env.insert("QT_QPA_PLATFORM", "offscreen");
  for (const QString& kv : c.env) env.insert(kv.section('=', 0, 0), kv.section('=', 1));
  QStringList args = c.mode;
  QString exe = program;
  if (c.asNobody && ::geteuid() == 0) {
    // Permissions do not bind the superuser: the case runs as nobody.
    const QString setpriv = QStandardPaths::findExecutable("setpriv");
    if (setpriv.isEmpty()) {
      r.skipped = "setpriv is missing and permissions do not bind root";
      return;
    }
    env.insert("HOME", root + "/home");
    args = QStringList{"--reuid=" + QString::number(kNobody), "--regid=" + QString::number(kNobody),
                       "--clear-groups", program} + args;
    exe = setpriv;
  }
  if (c.mode.contains("--app")) {
    // The program as a user starts it: in an X server of its own, if there
    // is one to start.
    if (!QStandardPaths::findExecutable("Xvfb").isEmpty()) {
      env.insert("QT_QPA_PLATFORM", "xcb");
      args = QStringList{exe} + args;
      exe = POKER_WITH_X_SERVER;
    }
  }
  r.process = std::make_unique<QProcess>();
  r.process->setProcessEnvironment(env);
  // A group of its own, so that a hang ends everything it started (the X
  // server, the program under it) along with it.
  r.process->setChildProcessModifier([] { ::setpgid(0, 0); });
  r.clock.start();
  r.process->start(exe, args);
}

// The case's verdict: "" when it passed.
QString verdict(Run& r, const QString& out, const QString& err, bool timedOut) {
  const Case& c = *r.c;
  if (timedOut) return "no end within the time limit (a hang)";
  if (r.process->exitStatus() != QProcess::NormalExit) return "crashed";
  if (r.process->exitCode() != 0) return "exit code " + QString::number(r.process->exitCode());
  const auto result = QRegularExpression("RESULT end=(\\S+) ").match(out);
  if ((c.mode.contains("--play") || c.mode.isEmpty()) && !result.hasMatch())
    return "the game did not reach its end";
  QStringList told = err.split('\n').filter(QRegularExpression("^PokerVORA: "));
  const QStringList silent = told.filter(QRegularExpression("^PokerVORA: sem som: "));
  if (silent.size() != c.silentLines)
    return QString("%1 lines saying there is no sound, expected %2").arg(silent.size()).arg(c.silentLines);
  if (err.contains("Failed to connect")) return "the media backend told of its failure to connect";
  told.removeIf([](const QString& line) { return line.startsWith("PokerVORA: sem som: "); });
  if (told.size() != c.toldLines)
    return QString("%1 lines of the program on stderr, expected %2").arg(told.size()).arg(c.toldLines);
  for (const QString& line : told)
    if (!line.contains(configOf(r))) return "the line does not name the store's path: " + line;
  if (c.seedStored) {
    QSettings store(configOf(r) + "/Dovrel/Dovrel.conf", QSettings::IniFormat);
    bool ok = false;
    const double seed = store.value("Ramdomize/Seed").toString().toDouble(&ok);
    if (!ok || seed <= 0 || seed > 1) return "no seed stored over the damaged file";
  }
  if (c.leftAlone) return c.leftAlone(configOf(r));
  return {};
}

}  // namespace

int runCases(const QString& self, const QString& which) {
  const std::vector<Case> all = cases();
  std::vector<Run> runs;
  for (const Case& c : all)
    if (which == "all" || which == c.group || which == c.name.c_str()) runs.push_back({&c});
  if (runs.empty()) {
    std::fprintf(stderr, "no case named %s\n", qPrintable(which));
    return 2;
  }
  for (Run& r : runs) start(r, self);

  // Reaped as they end, each within its own time limit.
  std::vector<double> took(runs.size(), -1);
  std::vector<bool> timedOut(runs.size(), false);
  for (bool waiting = true; waiting;) {
    waiting = false;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      Run& r = runs[i];
      if (!r.skipped.isEmpty() || took[i] >= 0) continue;
      if (r.process->waitForFinished(20) || r.process->state() == QProcess::NotRunning) {
        took[i] = static_cast<double>(r.clock.elapsed()) / 1e3;
      } else if (r.clock.elapsed() > kLimitMs) {
        timedOut[i] = true;
        ::kill(-static_cast<pid_t>(r.process->processId()), SIGKILL);
        r.process->waitForFinished(5000);
        took[i] = static_cast<double>(r.clock.elapsed()) / 1e3;
      } else {
        waiting = true;
      }
    }
  }

  int passed = 0, failed = 0, skipped = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    Run& r = runs[i];
    if (!r.skipped.isEmpty()) {
      std::printf("case %-30s SKIPPED: %s\n", r.c->name.c_str(), qPrintable(r.skipped));
      ++skipped;
      continue;
    }
    const QString out = QString::fromUtf8(r.process->readAllStandardOutput());
    const QString err = QString::fromUtf8(r.process->readAllStandardError());
    const QString why = verdict(r, out, err, timedOut[i]);
    const auto result = QRegularExpression("RESULT (.*)").match(out);
    std::printf("case %-30s %s in %.1f s: %s%s\n", r.c->name.c_str(), why.isEmpty() ? "PASSED" : "FAILED",
                took[i], result.hasMatch() ? qPrintable(result.captured(1)) : "(no RESULT line)",
                why.isEmpty() ? "" : qPrintable(" -- " + why));
    for (const QString& line : err.split('\n').filter(QRegularExpression("^PokerVORA: ")))
      std::printf("    stderr: %s\n", qPrintable(line));
    if (!why.isEmpty()) {
      std::printf("---- stdout\n%s---- stderr\n%s----\n", qPrintable(out.right(4000)),
                  qPrintable(err.right(4000)));
      ++failed;
    } else {
      ++passed;
    }
    std::fflush(stdout);
    chmodTree(r.dir->path(), kAll);  // so that the folder can go
    if (!r.dir->remove()) std::printf("    (could not remove %s)\n", qPrintable(r.dir->path()));
  }
  std::printf("%d passed, %d failed, %d skipped\n", passed, failed, skipped);
  return failed == 0 ? 0 : 1;
}

}  // namespace poker::faults
