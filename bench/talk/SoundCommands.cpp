// How long TocaMusica keeps the game, over the real sound device, and how
// long the device's sound thread then takes to carry the command out. Sound files are written into
// a temporary folder laid out as the game's: bin/ for the program, MUSICAS/
// beside it. Plays a few dozen hands' worth of commands as the game sends
// them; the machine may have no audio device (it then plays into nothing).
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/qt/QtPlatform.h"
#include "platform/sound/MixSoundDevice.h"
#include "platform/test/ToneWav.h"
#include "state/Game.h"
#include "talk/Sound.h"

namespace {

using Clock = std::chrono::steady_clock;

// The program's folder is the temporary bin/; the game's paths use backslashes.
class BenchFolders final : public poker::Folders {
 public:
  explicit BenchFolders(std::string program) : program_(std::move(program)) {}
  std::string programFolder() override { return program_; }
  std::string currentFolder() override { return QDir::currentPath().toStdString(); }
  void setCurrentFolder(const std::string& path) override {
    QDir::setCurrent(QString::fromStdString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
  }

 private:
  std::string program_;
};

class BenchPlatform final : public poker::Platform {
 public:
  explicit BenchPlatform(std::string program) : folders_(std::move(program)) {}
  poker::Random& random() override { return random_; }
  poker::SettingsStore& settings() override { return settings_; }
  poker::NumberFormat& numbers() override { return numbers_; }
  poker::SoundDevice& sound() override { return sound_; }
  poker::Folders& folders() override { return folders_; }
  poker::EventLoop& events() override { return events_; }
  poker::FileStore& files() override { return files_; }
  poker::CommonDialogs& dialogs() override { return dialogs_; }
  poker::ProgramVersion version() override { return {}; }
  [[noreturn]] void endProgramNow() override { std::exit(0); }

 private:
  poker::MixingGenerator random_;
  poker::QtSettingsStore settings_;
  poker::QtNumberFormat numbers_;
  BenchFolders folders_;

 public:
  poker::sound::MixSoundDevice sound_{&folders_};

 private:
  poker::QtEventLoop events_;
  poker::QtFileStore files_;
  poker::QtCommonDialogs dialogs_;
};

struct Figures {
  std::vector<double> ms;
  void add(double v) { ms.push_back(v); }
  void print(const char* what) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    const auto at = [this](double q) { return ms[static_cast<std::size_t>(q * (ms.size() - 1))]; };
    const auto over2 = std::count_if(ms.begin(), ms.end(), [](double v) { return v > 2.0; });
    std::printf("  %-34s %6zu  %8.3f  %8.3f  %8.3f  %8.3f  %6td\n", what, ms.size(), at(0.5),
                at(0.95), at(0.99), ms.back(), over2);
  }
};

double since(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir root;
  const QDir dir(root.path());
  dir.mkpath("bin");
  const std::map<QString, int> files = {
      {"MUSICAS/EFEITOS/CARTAINI.WAV", 250},   {"MUSICAS/EFEITOS/CARTAMESA.WAV", 250},
      {"MUSICAS/EFEITOS/CARTASEL.WAV", 250},   {"MUSICAS/EFEITOS/CARTASHOW.WAV", 250},
      {"MUSICAS/EFEITOS/FICHAS.WAV", 250},     {"MUSICAS/EFEITOS/FICHAS_1.WAV", 250},
      {"MUSICAS/EFEITOS/FICHAS_5.WAV", 250},   {"MUSICAS/EFEITOS/FICHAS_10.WAV", 250},
      {"MUSICAS/EFEITOS/FICHAS_50.WAV", 250},  {"MUSICAS/EFEITOS/LALUZ.WAV", 250},
      {"MUSICAS/MELODIAS/BARAJANDO1.WAV", 2000}, {"MUSICAS/MELODIAS/BARAJANDO2.WAV", 2000},
      {"MUSICAS/MELODIAS/BARAJANDO3.WAV", 2000}, {"MUSICAS/MELODIAS/APOSTA.WAV", 1000},
      {"MUSICAS/TRILHAS/INGAME1.MP3", 20000},  // WAV inside: the content decides, not the name
  };
  for (const auto& [name, length] : files) {
    dir.mkpath(QFileInfo(dir.filePath(name)).path());
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::WriteOnly)) return 1;
    f.write(poker::testing::toneWav(length));
  }

  BenchPlatform platform(dir.filePath("bin").toStdString());
  poker::Game game(platform);
  poker::sound::MixSoundDevice& device = platform.sound_;

  Figures firstCommand, effectCommands, otherCommands;
  Figures firstOpenWork, openWork, replayWork, closeAllWork, otherWork;
  bool first = true;
  bool backendStarted = false;
  std::map<std::string, bool> opened;  // files opened since the last Close All
  // One command as the game sends it, then the device's share of the event loop.
  const auto send = [&](const char* categoria, const std::string& nome, const char* acao) {
    auto t = Clock::now();
    poker::TocaMusica(game, categoria, nome, acao);
    const bool effect = std::string(categoria) == "EFEITOS";
    (first ? firstCommand : effect ? effectCommands : otherCommands).add(since(t));
    const std::string key = std::string(categoria) + nome;
    const bool closeAll = nome == "All";
    const bool opening = std::string(acao).empty() || std::string(acao) == "PLAY";
    t = Clock::now();
    device.sync();
    const double work = since(t);
    if (closeAll) {
      closeAllWork.add(work);
      opened.clear();
    } else if (opening && !opened[key]) {
      (backendStarted ? openWork : firstOpenWork).add(work);
      backendStarted = true;
      opened[key] = true;
    } else if (opening) {
      replayWork.add(work);
    } else {
      otherWork.add(work);
      if (std::string(acao) == "CLOSE") opened[key] = false;
    }
    first = false;
  };
  const auto wait = [](int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, ms);
  };

  const char* effects[] = {"CARTAINI", "CARTAMESA", "CARTASEL", "CARTASHOW", "FICHAS",
                           "FICHAS_1", "FICHAS_5",  "FICHAS_10", "FICHAS_50", "LALUZ"};
  const int hands = argc > 1 ? std::atoi(argv[1]) : 20;
  game.s.Trilha = 1;
  for (int hand = 0; hand < hands; ++hand) {
    send("TRILHAS", "All", "CLOSE");
    send("TRILHAS", "1", "PLAY");
    send("TRILHAS", "1", "PAUSE");
    send("MELODIAS", "BARAJANDO", "PLAY");
    wait(100);
    send("MELODIAS", "BARAJANDO", "CLOSE");
    send("TRILHAS", "1", "PLAY");
    for (int round = 0; round < 3; ++round)
      for (const char* e : effects) {
        send("EFEITOS", e, "");
        wait(20);
      }
    send("TRILHAS", "1", "PAUSE");
    send("MELODIAS", "APOSTA", "PLAY");
    wait(50);
    send("MELODIAS", "APOSTA", "CLOSE");
  }
  send("TRILHAS", "All", "CLOSE");

  std::printf("%d hands of sound commands (milliseconds)\n", hands);
  std::printf("  %-34s %6s  %8s  %8s  %8s  %8s  %6s\n", "", "count", "median", "p95", "p99",
              "max", ">2 ms");
  std::printf("TocaMusica returns\n");
  firstCommand.print("the first command of the run");
  effectCommands.print("an effect");
  otherCommands.print("a melody or track command");
  std::printf("until the sound thread has carried it out\n");
  firstOpenWork.print("first open (the output opens)");
  openWork.print("opening a file");
  replayWork.print("playing an open file again");
  otherWork.print("pause, stop, close");
  closeAllWork.print("Close All");
  return 0;
}
