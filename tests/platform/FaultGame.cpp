// One scripted game on the program's own platform: the Qt event loop, the
// Qt sound device, the user's settings store and the real windows (drawn
// offscreen or in an X server). Sound effects and music are on from the
// first hand. The player goes all-in, calls, keeps his cards and asks for
// the showdown, and answers like a person would, a little after the window
// lets him; after `hands` hands he leaves by "&EMBORA...", unless the game
// ended first.
//
// Every timed wait is measured from the moment it arms its timer to the tick
// that ends it, and so is the shuffle window. One line per wait, then
//   RESULT end=<closed|at-once> hands=<n> sounds=<commands> open=<most files open> uid=<n>
//          waits=<n> worst=<ms> stalls=<n> at=<what>
// A wait that runs a second past its end is a stall: something blocked the
// event loop (a sound device that waits, a settings store that hangs).
#include "FaultGame.h"

#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <string>

#include "app/PokerApp.h"
#include "hand/BettingButtons.h"
#include "hand/EndButtons.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtSoundDevice.h"
#include "shell/Defaults.h"
#include "shell/Startup.h"
#include "state/Focus.h"
#include "table/Startup.h"
#include "ui/GameWindows.h"
#include "ui/MainWindowView.h"

namespace poker::faults {

namespace {

// The shuffle window's steps: twice 100 ms and thirty of 50 ms.
constexpr double kShuffleMs = 2 * (100 + 30 * 50);
constexpr double kStallMs = 1000;
// How long the player takes to answer once the window lets him.
constexpr int kAnswerMs = 150;

class WaitMeter {
 public:
  WaitMeter() { clock_.start(); }

  // Looks at the game after every handler, tick and redraw.
  void look(Game& g) {
    const Timer& t = g.ui.main.TimerEspera;
    if (t.Enabled() && g.s.ContaEspera > 0 && t.Armed() != armed_) {
      armed_ = t.Armed();
      begin(wait_, static_cast<double>(g.s.ContaEspera) * t.Interval(),
            std::to_string(g.s.ContaEspera) + "x" + std::to_string(t.Interval()) + "@" +
                g.s.Jogosessao.trimmed());
    } else if (wait_.running && (g.s.ContaEspera <= 0 || !t.Enabled() || g.closed())) {
      end(wait_);
    }
    const bool shuffling = g.ui.shuffle.FrmBarajando.Visible;
    if (shuffling && !shuffle_.running) begin(shuffle_, kShuffleMs, "shuffle");
    if (!shuffling && shuffle_.running) end(shuffle_);
  }

  void result(const char* how, int hands, int sounds, int mostOpen) const {
    std::printf("RESULT end=%s hands=%d sounds=%d open=%d uid=%u waits=%d worst=%.1f stalls=%d "
                "at=%s\n",
                how, hands, sounds, mostOpen, static_cast<unsigned>(::geteuid()), waits_, worst_,
                stalls_, worstWhat_.c_str());
    std::fflush(stdout);
  }

 private:
  struct Running {
    bool running = false;
    double start = 0;
    double asked = 0;
    std::string what;
  };
  double ms() const { return static_cast<double>(clock_.nsecsElapsed()) / 1e6; }
  void begin(Running& r, double asked, std::string what) {
    r = {true, ms(), asked, std::move(what)};
  }
  void end(Running& r) {
    r.running = false;
    const double took = ms() - r.start;
    const double over = took - r.asked;
    ++waits_;
    if (over > kStallMs) ++stalls_;
    if (waits_ == 1 || over > worst_) {
      worst_ = over;
      worstWhat_ = r.what;
    }
    std::printf("wait %s asked %.0f ms took %.1f ms (%+.1f)\n", r.what.c_str(), r.asked, took, over);
    std::fflush(stdout);
  }

  QElapsedTimer clock_;
  std::uint64_t armed_ = 0;
  Running wait_;
  Running shuffle_;
  int waits_ = 0;
  int stalls_ = 0;
  double worst_ = 0;
  std::string worstWhat_ = "-";
};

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
  void execute(const std::string& command) override {
    ++commands;
    device.execute(command);
  }
  void look() { mostOpen = std::max(mostOpen, device.openFiles()); }
  QtSoundDevice device;
  int commands = 0;
  int mostOpen = 0;
};

}  // namespace

int playScriptedGame(QApplication& app, int hands) {
  app.setQuitOnLastWindowClosed(false);
  int played = 1;
  auto counted = std::make_unique<CountedSound>();
  CountedSound& sound = *counted;
  QtPlatform platform(std::move(counted));
  Game game(platform);
  attachAllHandlers(game);
  ui::GameWindows windows(game);
  WaitMeter meter;
  const auto draw = game.onRefresh;
  game.onRefresh = [&] {
    if (draw) draw();
    meter.look(game);
    sound.look();
  };
  const auto result = [&](const char* how) {
    meter.result(how, played, sound.commands, sound.mostOpen);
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

  bool allIn = false;
  QTimer player;
  player.setSingleShot(true);
  player.setInterval(kAnswerMs);
  QObject::connect(&player, &QTimer::timeout, [&] {
    if (game.closed()) return app.quit();
    if (auto answer = nextAnswer(game, allIn)) {
      game.handle(answer);
    } else if (!game.ui.main.FraMaisUma.Visible) {
      return player.start();  // the game is still closing itself
    } else if (played >= hands) {
      game.handle([&] { CmdSair_Click(game, 2); });
    } else {
      // A side with an empty rack ends the program as the next hand starts.
      if (s.FichasPlayer == 0 || s.FichasPoker == 0) result("at-once");
      ++played;
      allIn = false;
      game.handle([&] { CmdMaisUma_Click(game); });
    }
    if (game.closed()) return app.quit();
    player.start();
  });

  Form_Initialize(game);
  game.refresh();
  if (!game.closed()) {
    player.start();
    app.exec();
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
