#pragma once
// Whole games of random play on the virtual clock. The player presses what
// the window would let him press, and sometimes what it would not (the skin
// drops a click on a hidden or disabled control, and so does this player),
// at random moments: between turns and in the middle of the computer's
// waits. The computer plays by its own decisions on the game's generator.
// After every handler and every tick the table is checked (Invariants.h);
// whenever nothing runs the player must have a button to press.
//
// Header-only so that the random-play test and the hands benchmark build
// it each on its own.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Dice.h"
#include "Invariants.h"
#include "MenuPlayer.h"
#include "chips/ChipInput.h"
#include "hand/BettingButtons.h"
#include "hand/Call.h"
#include "hand/EndButtons.h"
#include "platform/test/TestPlatform.h"
#include "shell/Defaults.h"
#include "shell/GameStart.h"
#include "shell/Menu.h"
#include "state/Focus.h"
#include "table/Exchange.h"
#include "table/Closing.h"

namespace poker::play {

struct GameReport {
  // ProgramEnded: a side had no chips left at a hand's start; Sair: the
  // popup's "Sair" ended the program.
  enum class End { Budget, ProgramEnded, Closed, Failed, Sair };
  End end = End::Budget;
  int hands = 0;      // hands started
  int inputs = 0;     // inputs tried
  int delivered = 0;  // inputs the window let through
  std::string closedBy;  // the input in which the main window closed
  std::string failure;
  // How far the hands went: hands that reached each phase code (in the
  // order "0", "10" ... "50"), tied showdowns, and the player's turns with
  // an empty rack.
  std::array<int, 10> reached{};
  int ties = 0;
  int emptyRackTurns = 0;
  MenuReport menus;  // what happened away from the table (whole games only)
};

class RandomGame {
 public:
  // checks: test every rule (the benchmark turns them off to time the game
  // alone). wholeGame: the player also uses the popup menu and its dialogs.
  RandomGame(std::uint64_t seed, bool checks, bool wholeGame = false)
      : seed_(seed), checks_(checks), wholeGame_(wholeGame), dice_(seed) {}

  // Plays one game from its start until it ends, fails, or `handBudget`
  // hands have started and the last has ended.
  GameReport play(int handBudget) {
    platform_ = std::make_unique<testing::TestPlatform>();
    game_ = std::make_unique<Game>(*platform_);
    Game& g = *game_;
    attachAllHandlers(g);
    hook(g);
    chooseSettings(g);
    chooseStyle();
    chipTotal_ = 2 * g.s.NroFichas;
    if (wholeGame_)
      menus_ = std::make_unique<MenuPlayer>(
          g, *platform_, dice_,
          [this](const char* what, int arg, const std::function<void()>& h) { deliver(what, arg, h); },
          chipTotal_);
    platform_->random_.reseed(static_cast<float>(dice_.next() >> 40) * 0x1.0p-24F);
    budget_ = handBudget;
    try {
      deliver("Form_Initialize", 0, [&g] { Form_Initialize(g); });
      while (!g.closed()) {
        if (report_.hands >= budget_ && g.s.Jogosessao == "50") break;
        if (inputsThisHand_ > kMostInputsPerHand)
          fail("the hand does not end after " + std::to_string(kMostInputsPerHand) + " inputs");
        step(g);
      }
      report_.end = g.closed() ? GameReport::End::Closed : GameReport::End::Budget;
    } catch (const testing::ProgramEnded&) {
      report_.end = menus_ && menus_->report.sair ? GameReport::End::Sair
                                                  : GameReport::End::ProgramEnded;
    } catch (const PlayFailure& f) {
      report_.end = GameReport::End::Failed;
      report_.failure = describe(f.what);
    } catch (const testing::IdleForever&) {
      report_.end = GameReport::End::Failed;
      report_.failure = describe("a wait blocks for ever: no timer armed, no input to come");
    }
    if (menus_) report_.menus = menus_->report;
    menus_.reset();
    game_.reset();
    platform_.reset();
    return report_;
  }

  // Every input to the log as it is tried (for a replay).
  bool trace = false;

 private:
  static constexpr int kMostInputsPerHand = 4000;
  static constexpr long kMostRefreshesPerInput = 400000;

  enum Kind {
    kPago, kTudo, kDesfazer0, kSair0, kAcabei0, kDesfazer1, kSair1, kAcabei1, kMaisUma, kSair2,
    kConfrontar, kStack, kStackLabel, kRackButton, kCard, kCardButton, kFocusedKey, kTab,
    kCloseBox, kMouseDown, kKinds
  };
  struct KindInfo {
    const char* name;
    double weight;
  };
  static constexpr std::array<KindInfo, kKinds> kInfo = {{
      {"CmdPago", 3},     {"CmdTudo", 2},        {"CmdDesfazer(0)", 1}, {"CmdSair(0)", 0.4},
      {"CmdAcabei(0)", 4}, {"CmdDesfazer(1)", 1}, {"CmdSair(1)", 0.3},  {"CmdAcabei(1)", 4},
      {"CmdMaisUma", 5},  {"CmdSair(2)", 0.03},  {"CmdConfrontar", 5}, {"PicFichasPlayer", 3},
      {"LabelPlayerFichasPOT", 1}, {"ToolbarPlayerCoins", 1}, {"PicCartasPlayer", 3},
      {"ToolbarPlayer", 1}, {"key", 3}, {"Tab", 1.5}, {"close box", 0.01},
      {"mouse-down", 8},  // whole games only
  }};

  struct Trail {
    std::int64_t ms;
    std::string phase;
    const char* what;
    int arg;
    int depth;
  };

  // ---- hooks

  void hook(Game& g) {
    g.onRefresh = [this, &g] { afterRefresh(g); };
    g.onChipMove = [this](bool poker, int fichas) {
      if (checks_ && fichas < 0)
        fail(std::string("a chip move asks ") + std::to_string(fichas) + " chips of the " +
             (poker ? "computer" : "player"));
    };
  }

  void afterRefresh(Game& g) {
    if (++refreshes_ > kMostRefreshesPerInput)
      fail("the game does not come back to the player (" + std::to_string(refreshes_) +
           " refreshes in one input)");
    const int rank = phaseRank(g.s);
    if (rank != lastRank_) {
      if (rank == 0) {
        if (checks_ && lastRank_ != -1 && lastRank_ != 9)
          fail("a hand starts from phase " + std::to_string(lastRank_));
        ++report_.hands;
        ++handInGame_;
        inputsThisHand_ = 0;
      } else if (checks_ && rank < lastRank_) {
        fail("the phase moves back to \"" + g.s.Jogosessao.trimmed() + "\"");
      }
      if (rank >= 0) ++report_.reached[static_cast<std::size_t>(rank)];
      if (rank == 9 && g.s.JogoEmpatado) ++report_.ties;
      lastRank_ = rank;
    }
    if (!checks_) return;
    if (g.closed()) {
      if (g.ui.main.Frm_Principal.Visible || g.ui.shuffle.FrmBarajando.Visible)
        fail("a window is shown after the main window closed");
      // The first look after the close takes in the closing steps' own sounds.
      const std::size_t sounds = platform_->sound_.commands.size();
      if (!sawClosed_) soundsAtClose_ = sounds;
      sawClosed_ = true;
      if (sounds != soundsAtClose_)
        fail("a sound command after the main window closed: " + platform_->sound_.commands.back());
      return;
    }
    if (std::string f = tableFault(g, chipTotal_); !f.empty()) fail(f);
    if (std::string f = settingsFault(g.s); !f.empty()) fail(f);
    if (std::string f = dialogFault(g); !f.empty()) fail(f);
    if (std::string f = showdownLockFault(g); !f.empty()) fail(f);
  }

  [[noreturn]] void fail(const std::string& what) { throw PlayFailure{what}; }

  std::string describe(const std::string& what) const {
    const Game& g = *game_;
    std::string out = "seed " + std::to_string(seed_) + ", hand " + std::to_string(handInGame_) +
                      " of the game (NroMao " + std::to_string(g.s.NroMao) + "), t=" +
                      std::to_string(platform_->events_.now()) + " ms, phase \"" +
                      g.s.Jogosessao.trimmed() + "\": " + what + "\n  state: " +
                      chipState(g.s) + "\n  racks: player " +
                      rackState(g.ui.main.ToolbarPlayerCoins) + ", computer " +
                      rackState(g.ui.main.ToolbarPokerCoins) + "\n  settings: " + settings_ +
                      "\n  settings now: " + settingsLine(g.s) +
                      "\n  last inputs (time, phase, input, depth):";
    for (std::size_t k = 0; k < trail_.size(); ++k) {
      const Trail& t = trail_[(trailNext_ + k) % trail_.size()];
      if (!t.what) continue;
      out += "\n    " + std::to_string(t.ms) + " [" + t.phase + "] " + t.what +
             (t.arg >= 0 ? "(" + std::to_string(t.arg) + ")" : "") +
             (t.depth > 0 ? " inside a wait" : "");
    }
    out += std::string("\n  replay: POKER_PLAY_SEED=") + std::to_string(seed_) + " test_play" +
           (wholeGame_ ? " --gtest_filter='WholeGames.*'" : " --gtest_filter='RandomPlay.*'");
    return out;
  }

  // ---- settings: the defaults, or a load of other ones

  void chooseSettings(Game& g) {
    IniciaPadroes(g);
    GameState& s = g.s;
    if (dice_.chance(0.5)) {
      s.NroFichas = dice_.pick(kChipCounts);
      s.NroCartas = static_cast<std::uint8_t>(dice_.pick(kDeckSizes));
      s.QuantasCartas = static_cast<std::uint8_t>(kExchangeCounts.lowest() +
                                                  dice_.below(kExchangeCounts.count()));
      s.Limite = dice_.chance(0.5);
      s.ValorLimite = s.Limite ? kOpeningLimit : s.NroFichas;
      s.Efeitos = dice_.chance(0.5);
      s.Musica = s.Efeitos && dice_.chance(0.5);
      s.VerBaralho = dice_.chance(0.2);
      s.VerCartas = dice_.chance(0.2);
      s.FullxCor = dice_.chance(0.5);
      s.TrioXEscada = dice_.chance(0.5);
      markMenuFromSettings(g);
      PopupMenu& m = g.ui.main.Menu;
      m.MnuVerBaralho.Checked = s.VerBaralho;
      m.MnuVerCartas.Checked = s.VerCartas;
      s.Carregando = true;  // as a load leaves them: the start-up keeps them
    }
    settings_ = settingsLine(s);
  }

  static std::string settingsLine(const GameState& s) {
    return "NroFichas=" + std::to_string(s.NroFichas) +
                " NroCartas=" + std::to_string(s.NroCartas) +
                " QuantasCartas=" + std::to_string(s.QuantasCartas) +
                " Limite=" + std::to_string(s.Limite) + " Efeitos=" + std::to_string(s.Efeitos) +
                " Musica=" + std::to_string(s.Musica) + " VerBaralho=" +
                std::to_string(s.VerBaralho) + " VerCartas=" + std::to_string(s.VerCartas) +
                " FullxCor=" + std::to_string(s.FullxCor) +
                " TrioXEscada=" + std::to_string(s.TrioXEscada) +
                " ValorFicha=" + std::to_string(s.ValorFicha) + " NomePlayer=\"" + s.NomePlayer +
                "\" Fundo=" + std::to_string(s.Fundo);
  }

  // ---- the player

  // Each game its own player: a few keep to the usual mix of inputs, the
  // others lean on some of them (many chips, few folds, or the reverse).
  void chooseStyle() {
    for (std::size_t k = 0; k < weights_.size(); ++k) {
      weights_[k] = kInfo[k].weight;
      if (k == kMouseDown && !wholeGame_) {
        weights_[k] = 0;
        continue;
      }
      if (dice_.chance(0.7)) weights_[k] *= 0.1 + 2.9 * static_cast<double>(dice_.below(1000)) / 1000;
    }
  }

  // One turn of the top level: some time passes (inputs scheduled earlier
  // may arrive, some of them inside the waits they start), then one input.
  void step(Game& g) {
    if (dice_.chance(0.6)) {
      for (int k = dice_.below(2) + 1; k > 0; --k) {
        platform_->events_.at(platform_->events_.now() + dice_.below(8000), [this, &g] {
          if (!g.closed()) input(g, false);
        });
      }
    }
    const int think = dice_.chance(0.8) ? dice_.below(300) : dice_.below(4000);
    refreshes_ = 0;
    platform_->events_.runUntil(platform_->events_.now() + think);
    if (g.closed()) return;
    refreshes_ = 0;
    input(g, true);
  }

  Kind pick() {
    double total = 0;
    for (double w : weights_) total += w;
    double r = static_cast<double>(dice_.next() >> 11) * 0x1.0p-53 * total;
    for (int k = 0; k < kKinds; ++k) {
      r -= weights_[static_cast<std::size_t>(k)];
      if (r < 0) return static_cast<Kind>(k);
    }
    return kTab;
  }

  // One input of the player. At the top level a few picks are tried until
  // one reaches the window; inside a wait whatever is picked is tried once.
  void input(Game& g, bool topLevel) {
    for (int tries = topLevel ? 4 : 1; tries > 0; --tries) {
      ++report_.inputs;
      ++inputsThisHand_;
      if (tryInput(g, pick())) {
        ++report_.delivered;
        return;
      }
    }
  }

  // The main window takes input: it is shown and no modal window is up.
  static bool windowTakesInput(Game& g) {
    return !g.closed() && g.ui.main.Frm_Principal.Visible && !g.ui.shuffle.FrmBarajando.Visible &&
           !openDialogName(g);
  }

  // A command button: pressed with the mouse (the focus goes to it first),
  // by its access key, or by Space on it when it holds the focus.
  bool pressButton(Game& g, CommandButton& b, const char* name, int arg,
                   const std::function<void()>& click) {
    if (!windowTakesInput(g) || !canTakeFocus(b)) return false;
    if (dice_.chance(0.5)) {
      deliver("press", -1, [&g, &b] { SetFocus(g, b); });
      if (!windowTakesInput(g) || !canTakeFocus(b)) return true;
    }
    deliver(name, arg, click);
    return true;
  }

  static bool buttonUsable(const Toolbar& bar, int index) {
    if (index < 1 || index > static_cast<int>(bar.Buttons.size())) return false;
    const ToolbarButton& b = bar.Button(index);
    return canTakeFocus(bar) && b.Enabled && b.Visible;
  }

  bool tryInput(Game& g, Kind kind) {
    MainWindow& w = g.ui.main;
    const char* name = kInfo[static_cast<std::size_t>(kind)].name;
    switch (kind) {
      case kPago: return pressButton(g, w.CmdPago, name, -1, [&g] { CmdPago_Click(g); });
      case kTudo: return pressButton(g, w.CmdTudo, name, -1, [&g] { CmdTudo_Click(g); });
      case kDesfazer0:
      case kDesfazer1: {
        const int i = kind == kDesfazer0 ? 0 : 1;
        return pressButton(g, w.CmdDesfazer[i], name, -1, [&g, i] { CmdDesfazer_Click(g, i); });
      }
      case kSair0:
      case kSair1:
      case kSair2: {
        const int i = kind == kSair0 ? 0 : kind == kSair1 ? 1 : 2;
        return pressButton(g, w.CmdSair[static_cast<std::size_t>(i)], name, -1,
                           [&g, i] { CmdSair_Click(g, i); });
      }
      case kAcabei0:
      case kAcabei1: {
        const int i = kind == kAcabei0 ? 0 : 1;
        return pressButton(g, w.CmdAcabei[i], name, -1, [&g, i] { CmdAcabei_Click(g, i); });
      }
      case kMaisUma: return pressButton(g, w.CmdMaisUma, name, -1, [&g] { CmdMaisUma_Click(g); });
      case kConfrontar:
        return pressButton(g, w.CmdConfrontar, name, -1, [&g] { CmdConfrontar_Click(g); });
      case kStack: {
        const int i = dice_.below(4);
        PictureBox& pic = w.PicFichasPlayer[static_cast<std::size_t>(i)];
        if (!windowTakesInput(g) || !canTakeFocus(pic)) return false;
        deliver("press", -1, [&g, &pic] { SetFocus(g, pic); });
        if (windowTakesInput(g) && canTakeFocus(pic))
          deliver(name, i, [&g, i] { PicFichasPlayer_Click(g, i); });
        return true;
      }
      case kStackLabel: {
        const int i = dice_.below(4);
        if (!windowTakesInput(g) || !canTakeFocus(w.LabelPlayerFichasPOT[static_cast<std::size_t>(i)]))
          return false;
        deliver(name, i, [&g, i] { LabelPlayerFichasPOT_Click(g, i); });
        return true;
      }
      case kRackButton: {
        const int b = 2 * (dice_.below(4) + 1);
        if (!windowTakesInput(g) || !buttonUsable(w.ToolbarPlayerCoins, b)) return false;
        deliver(name, b, [&g, b] { ToolbarPlayerCoins_ButtonClick(g, b); });
        return true;
      }
      case kCard: {
        const int i = dice_.below(5);
        PictureBox& pic = w.PicCartasPlayer[static_cast<std::size_t>(i)];
        if (!windowTakesInput(g) || !canTakeFocus(pic)) return false;
        deliver("press", -1, [&g, &pic] { SetFocus(g, pic); });
        if (windowTakesInput(g) && canTakeFocus(pic))
          deliver(name, i, [&g, i] { PicCartasPlayer_Click(g, i); });
        return true;
      }
      case kCardButton: {
        const int b = 2 * (dice_.below(5) + 1);
        if (!windowTakesInput(g) || !buttonUsable(w.ToolbarPlayer, b)) return false;
        deliver(name, b, [&g, b] { ToolbarPlayer_ButtonClick(g, b); });
        return true;
      }
      case kFocusedKey: return keyOnFocus(g);
      case kTab: {
        if (!windowTakesInput(g)) return false;
        const bool shift = dice_.chance(0.3);
        deliver(shift ? "Shift+Tab" : "Tab", -1, [&g, shift] { TabKey(g, shift); });
        return true;
      }
      case kMouseDown:
        if (!menus_ || !windowTakesInput(g)) return false;
        menus_->mouseDown();
        return true;
      case kCloseBox:  // a modal window blocks the close box too
        if (!windowTakesInput(g)) return false;
        deliver(name, -1, [&g] { closeMainWindow(g); });
        return true;
      case kKinds: break;
    }
    return false;
  }

  // A key on the control that holds the focus: Space, Enter, an arrow or a
  // letter on a stack or a card; Space on a button presses it.
  bool keyOnFocus(Game& g) {
    MainWindow& w = g.ui.main;
    Control* active = w.ActiveControl;
    if (!windowTakesInput(g) || !active || !canTakeFocus(*active)) return false;
    static constexpr std::array<int, 4> kChars = {32, 13, 32, 65};
    const bool press = dice_.chance(0.6);
    const int ch = kChars[static_cast<std::size_t>(dice_.below(4))];
    const int code = 37 + dice_.below(4);
    const int shift = dice_.chance(0.2) ? 1 : 0;
    for (int i = 0; i < 4; ++i) {
      if (active != &w.PicFichasPlayer[static_cast<std::size_t>(i)]) continue;
      if (press) deliver("stack key", ch, [&g, i, ch] { PicFichasPlayer_KeyPress(g, i, ch); });
      else deliver("stack arrow", code, [&g, i, code, shift] { PicFichasPlayer_KeyDown(g, i, code, shift); });
      return true;
    }
    for (int i = 0; i < 5; ++i) {
      if (active != &w.PicCartasPlayer[static_cast<std::size_t>(i)]) continue;
      if (press) deliver("card key", ch, [&g, i, ch] { PicCartasPlayer_KeyPress(g, i, ch); });
      else deliver("card arrow", code, [&g, i, code, shift] { PicCartasPlayer_KeyDown(g, i, code, shift); });
      return true;
    }
    const std::array<std::pair<CommandButton*, Kind>, 11> buttons = {{
        {&w.CmdPago, kPago}, {&w.CmdTudo, kTudo}, {&w.CmdDesfazer[0], kDesfazer0},
        {&w.CmdSair[0], kSair0}, {&w.CmdAcabei[0], kAcabei0}, {&w.CmdDesfazer[1], kDesfazer1},
        {&w.CmdSair[1], kSair1}, {&w.CmdAcabei[1], kAcabei1}, {&w.CmdMaisUma, kMaisUma},
        {&w.CmdSair[2], kSair2}, {&w.CmdConfrontar, kConfrontar},
    }};
    for (const auto& [button, kind] : buttons)
      if (active == button) return tryInput(g, kind);
    return false;
  }

  // Runs one input as the skin does; at the top level the player must then
  // have something to press.
  void deliver(const char* what, int arg, const std::function<void()>& handler) {
    Game& g = *game_;
    trail_[trailNext_] = {platform_->events_.now(), g.s.Jogosessao.trimmed(), what, arg, depth_};
    trailNext_ = (trailNext_ + 1) % trail_.size();
    if (trace)
      std::fprintf(stderr, "%lld [%s] %s %d%s\n", static_cast<long long>(platform_->events_.now()),
                   g.s.Jogosessao.trimmed().c_str(), what, arg, depth_ ? " (in a wait)" : "");
    const bool wasClosed = g.closed();
    ++depth_;
    g.handle(handler);
    --depth_;
    // The innermost input that closed it: a menu item only waits for its dialog.
    if (!wasClosed && g.closed() && report_.closedBy.empty()) report_.closedBy = what;
    if (depth_ == 0 && !g.closed()) {
      if (checks_)
        if (std::string f = idleFault(g); !f.empty()) fail(f);
      if (g.s.FichasPlayer == 0 && canTakeFocus(g.ui.main.CmdAcabei[0])) ++report_.emptyRackTurns;
    }
  }

  std::uint64_t seed_;
  bool checks_;
  bool wholeGame_;
  Dice dice_;
  std::unique_ptr<testing::TestPlatform> platform_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<MenuPlayer> menus_;
  int chipTotal_ = 0;
  GameReport report_;
  int budget_ = 0;
  int depth_ = 0;
  int lastRank_ = -1;
  int handInGame_ = 0;
  int inputsThisHand_ = 0;
  long refreshes_ = 0;
  std::size_t soundsAtClose_ = 0;
  bool sawClosed_ = false;
  std::string settings_;
  std::array<double, kKinds> weights_{};
  std::array<Trail, 24> trail_{};
  std::size_t trailNext_ = 0;
};

}  // namespace poker::play
