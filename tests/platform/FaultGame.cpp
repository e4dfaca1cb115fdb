// One scripted game on the program's own platform: the Qt event loop, the
// Qt sound device, the user's settings store and the real windows (drawn
// offscreen or in an X server). Sound effects and music are on from the
// first hand. The player goes all-in, calls, keeps his cards and asks for
// the showdown, and answers like a person would, a little after the window
// lets him; after `hands` hands he leaves by "&EMBORA...", unless the game
// ended first.
//
// It ends with one line
//   RESULT end=<closed|at-once> hands=<n> sounds=<commands> open=<most files open> uid=<n>
// How long its waits take is the benchmarks' to measure (bench_perf_game,
// bench_close_time); here a limit only catches a game that hangs.
#include "FaultGame.h"

#include "HangLimit.h"

#include <execinfo.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include "app/PokerApp.h"
#include "hand/BettingButtons.h"
#include "hand/Call.h"
#include "hand/EndButtons.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/LazySoundDevice.h"
#include "platform/sound/MixSoundDevice.h"
#include "shell/Defaults.h"
#include "shell/GameStart.h"
#include "state/Focus.h"
#include "ui/GameWindows.h"
#include "ui/MainWindowView.h"

namespace poker::faults {

namespace {

// How long the player takes to answer once the window lets him.
constexpr int kAnswerMs = 150;

// A game that stops is told with where it stopped, well before the case's
// time limit: an event loop that no longer turns (something it called
// blocks: a sound device that waits for its players, a settings store that
// hangs) with the stack of the main thread, and a loop that turns with no
// answer to give with the phase and the buttons. One hang limit for both.
const std::int64_t kHangMs = testing::hangLimit(std::chrono::seconds(60)).count();

void tellMainStack(int) {
  static const char head[] = "BLOCKED: the event loop stopped turning; main thread:\n";
  (void)!::write(2, head, sizeof head - 1);
  void* frames[64];
  backtrace_symbols_fd(frames, backtrace(frames, 64), 2);
}

class LoopWatch {
 public:
  LoopWatch() : main_(pthread_self()) {
    void* warm[1];
    backtrace(warm, 1);  // loads what it needs now, not inside the signal
    signal(SIGUSR2, tellMainStack);
    beat_.setInterval(250);
    QObject::connect(&beat_, &QTimer::timeout, [this] { last_ = now(); });
    beat_.start();
    last_ = now();
    watcher_ = std::thread([this] { watch(); });
  }
  ~LoopWatch() {
    {
      std::lock_guard<std::mutex> lock(m_);
      done_ = true;
    }
    cv_.notify_all();
    watcher_.join();
  }

 private:
  static std::int64_t now() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  void watch() {
    std::unique_lock<std::mutex> lock(m_);
    while (!cv_.wait_for(lock, std::chrono::seconds(1), [this] { return done_; })) {
      if (now() - last_ < kHangMs) continue;
      pthread_kill(main_, SIGUSR2);
      std::this_thread::sleep_for(std::chrono::seconds(1));
      std::_Exit(4);
    }
  }
  pthread_t main_;
  QTimer beat_;
  std::atomic<std::int64_t> last_{0};
  std::thread watcher_;
  std::mutex m_;
  std::condition_variable cv_;
  bool done_ = false;
};

std::string buttonsShown(const MainWindow& w) {
  std::string list;
  for (const CommandButton* b :
       {&w.CmdAcabei[0], &w.CmdAcabei[1], &w.CmdPago, &w.CmdTudo, &w.CmdConfrontar, &w.CmdMaisUma,
        &w.CmdSair[0], &w.CmdSair[1], &w.CmdSair[2]})
    if (canTakeFocus(*b)) list += " \"" + b->Caption + "\"";
  return list.empty() ? " none" : list;
}

// The player's next answer within a hand, or nothing when the hand is over.
std::function<void()> nextAnswer(Game& g, bool& allIn) {
  MainWindow& w = g.ui.main;
  if (canTakeFocus(w.CmdConfrontar)) return [&g] { CmdConfrontar_Click(g); };
  if (canTakeFocus(w.CmdAcabei[0])) {
    if (!allIn) {
      allIn = true;
      return [&g] { CmdTudo_Click(g); };
    }
    if (g.s.FichasMesaPoker > g.s.FichasMesaPlayer) return [&g] { CmdPago_Click(g); };
    return [&g] { CmdAcabei_Click(g, 0); };
  }
  if (canTakeFocus(w.CmdAcabei[1])) return [&g] { CmdAcabei_Click(g, 1); };
  return {};
}

// The program's sound device, counted: the commands the game sent and the
// most files it had open at once.
class CountedSound final : public SoundDevice {
 public:
  CountedSound(bool fromModule, Folders& folders) {
    if (fromModule)
      module = std::make_unique<LazySoundDevice>(folders);
    else
      device = std::make_unique<sound::MixSoundDevice>(&folders);
  }
  void execute(const std::string& command) override {
    ++commands;
    if (module) module->execute(command);
    else device->execute(command);
  }
  void prepare() override {
    if (module) module->prepare();
  }
  // The files open are seen only on the device linked in.
  void look() {
    if (device) mostOpen = device->mostOpen();
  }
  std::unique_ptr<sound::MixSoundDevice> device;
  std::unique_ptr<LazySoundDevice> module;
  int commands = 0;
  int mostOpen = 0;
};

// Once the window is closed the program must end, whatever its sound is
// doing: a program still running long after the close hangs, and ends with
// exit code 6. How soon it ends is bench_close_time's figure.
void endUnlessHung() {
  testing::exitUnlessEndedWithin(std::chrono::seconds(10),
                                 "HUNG CLOSE: still running long after the close\n", 6);
}

}  // namespace

int playScriptedGame(QApplication& app, int hands, bool fromModule, int closeAfterMs) {
  app.setQuitOnLastWindowClosed(false);
  int played = 1;
  CountedSound* counted = nullptr;
  QtPlatform platform([&](Folders& folders) {
    auto made = std::make_unique<CountedSound>(fromModule, folders);
    counted = made.get();
    return made;
  });
  CountedSound& sound = *counted;
  Game game(platform);
  attachAllHandlers(game);
  ui::GameWindows windows(game);
  const auto draw = game.onRefresh;
  game.onRefresh = [&] {
    if (draw) draw();
    sound.look();
  };
  const auto result = [&](const char* how) {
    std::printf("RESULT end=%s hands=%d sounds=%d open=%d uid=%u\n", how, played, sound.commands,
                sound.mostOpen, static_cast<unsigned>(::geteuid()));
    std::fflush(stdout);
  };

  // The smallest racks, no betting limit, effects and music on.
  IniciaPadroes(game);
  GameState& s = game.s;
  s.NroFichas = 330;
  s.Limite = false;
  s.ValorLimite = s.NroFichas;
  s.Efeitos = s.Musica = true;
  game.ui.main.Menu.MnuLimite.Checked = false;
  game.ui.main.Menu.MnuEfeitos.Checked = game.ui.main.Menu.MnuMusica.Checked = true;
  s.Carregando = true;

  LoopWatch watch;
  QElapsedTimer sinceAnswer;
  sinceAnswer.start();
  bool allIn = false;
  QTimer player;
  player.setSingleShot(true);
  player.setInterval(kAnswerMs);
  QObject::connect(&player, &QTimer::timeout, [&] {
    if (game.closed()) return app.quit();
    if (auto answer = nextAnswer(game, allIn)) {
      sinceAnswer.restart();
      game.handle(answer);
    } else if (!game.ui.main.FraMaisUma.Visible) {
      if (sinceAnswer.elapsed() > kHangMs) {
        std::printf("STUCK: no answer for %lld s, phase \"%s\", buttons:%s\n",
                    static_cast<long long>(sinceAnswer.elapsed() / 1000), s.Jogosessao.str().c_str(),
                    buttonsShown(game.ui.main).c_str());
        std::fflush(stdout);
        return app.exit(5);
      }
      return player.start();  // the game is still closing itself
    } else if (played >= hands) {
      game.handle([&] { CmdSair_Click(game, 2); });
    } else {
      // A side with an empty rack ends the program as the next hand starts.
      if (s.FichasPlayer == 0 || s.FichasPoker == 0) result("at-once");
      ++played;
      allIn = false;
      sinceAnswer.restart();
      game.handle([&] { CmdMaisUma_Click(game); });
    }
    if (game.closed()) return app.quit();
    player.start();
  });

  // The close box, at a chosen moment of the game.
  QTimer closer;
  closer.setSingleShot(true);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (game.closed()) return;
    endUnlessHung();
    windows.main.close();
  });
  if (closeAfterMs > 0) closer.start(closeAfterMs);

  Form_Initialize(game);
  game.refresh();
  if (!game.closed()) {
    player.start();
    app.exec();
  }
  if (!closer.isActive() && closeAfterMs > 0) {
    result("closed-by-the-box");
    return 0;
  }
  result("closed");
  return 0;
}

int startRealProgram(QApplication& app) {
  // As the program runs: its own start-up, the first hand dealt, a short look
  // at the table, and the close box.
  return runPokerVora(app, [](ui::MainWindowView& view) {
    QTimer::singleShot(300, &view, [&view] { view.close(); });
  });
}

}  // namespace poker::faults
