// The close box pressed at each wait of a whole hand in turn: the shuffle,
// the deal, the computer's turns, the draws, the showdown and the wait
// before a game over. The closing steps run once, nothing sounds after them,
// no window comes back and every wait returns at once.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "hand/BettingButtons.h"
#include "hand/Call.h"
#include "hand/EndButtons.h"
#include "platform/test/TestPlatform.h"
#include "shell/Defaults.h"
#include "shell/GameStart.h"
#include "state/Focus.h"
#include "state/Game.h"
#include "table/Closing.h"
#include "table/TableSetup.h"

namespace poker::testing {
namespace {

// One wait as the game made it: a timed wait or the shuffle window.
struct WaitSeen {
  std::string what;   // "3x1000" or "shuffle"
  std::string phase;  // the phase it was made in
};

// How the script answers: all-in at the first turn and then calls, or never
// a chip (the computer's bets are refused, its passes answered with passes).
enum class Style { AllIn, NoChips };

// A hand of 330 chips a side, sound and music on, no opening limit. The
// player answers in his style, keeps his cards and asks for the showdown.
// With closeAt > 0 the close box is pressed as that wait (from 1) begins.
class ScriptedHand {
 public:
  ScriptedHand(Style style, float seed, int closeAt) : style_(style), closeAt_(closeAt) {
    attachHandlers(game);
    IniciaPadroes(game);
    GameState& s = game.s;
    s.NroFichas = 330;
    s.Limite = false;
    s.ValorLimite = s.NroFichas;
    s.Efeitos = true;
    s.Musica = true;
    s.Carregando = true;
    platform.random_.reseed(seed);
    game.onRefresh = [this] { onRefresh(); };
  }

  void play() {
    input([this] { Form_Initialize(game); });
    for (int turn = 0; turn < 40 && !game.closed(); ++turn) {
      MainWindow& w = game.ui.main;
      if (canTakeFocus(w.CmdConfrontar)) {
        input([this] { CmdConfrontar_Click(game); });
      } else if (canTakeFocus(w.CmdAcabei[0])) {
        if (style_ == Style::AllIn && !wentAllIn_) {
          wentAllIn_ = true;
          input([this] { CmdTudo_Click(game); });
        } else if (style_ == Style::AllIn && game.s.FichasMesaPoker > game.s.FichasMesaPlayer) {
          input([this] { CmdPago_Click(game); });
        } else {
          input([this] { CmdAcabei_Click(game, 0); });
        }
      } else if (canTakeFocus(w.CmdAcabei[1])) {
        input([this] { CmdAcabei_Click(game, 1); });
      } else {
        break;  // the hand is over, or nothing is left to press
      }
    }
  }

  std::string storedSeedText() { return platform.settings_.read("Dovrel", "Ramdomize", "Seed"); }

  TestPlatform platform;
  Game game{platform};
  std::vector<WaitSeen> waits;
  std::vector<std::string> faults;  // what went wrong after the close
  std::size_t soundsAtClose = 0;
  std::int64_t closedAt = -1;

 private:
  void input(const std::function<void()>& handler) {
    try {
      game.handle(handler);
    } catch (const IdleForever&) {
      faults.push_back("a wait blocked after " + std::to_string(waits.size()) + " waits");
    } catch (const ProgramEnded&) {
      faults.push_back("the program ended at once");
    }
  }

  void onRefresh() {
    const MainWindow& w = game.ui.main;
    if (game.closed()) {
      if (closedAt < 0) {
        closedAt = platform.events_.now();
        soundsAtClose = platform.sound_.commands.size();
      }
      if (w.Frm_Principal.Visible || game.ui.shuffle.FrmBarajando.Visible)
        note("a window is shown after the close");
      return;
    }
    const Timer& t = w.TimerEspera;
    std::string seen;
    if (t.Enabled() && game.s.ContaEspera > 0 && t.Armed() != armed_) {
      armed_ = t.Armed();
      seen = std::to_string(game.s.ContaEspera) + "x" + std::to_string(t.Interval());
    }
    const bool shuffling = game.ui.shuffle.FrmBarajando.Visible;
    if (shuffling && !shuffling_) seen = "shuffle";
    shuffling_ = shuffling;
    if (seen.empty()) return;
    waits.push_back({seen, game.s.Jogosessao.trimmed()});
    if (static_cast<int>(waits.size()) == closeAt_) {
      // The close box, as the window delivers it: an input inside the wait.
      platform.events_.at(platform.events_.now(), [this] {
        game.handle([this] { closeMainWindow(game); });
      });
    }
  }

  void note(const std::string& fault) {
    if (faults.empty() || faults.back() != fault) faults.push_back(fault);
  }

  Style style_;
  int closeAt_;
  bool wentAllIn_ = false;
  std::uint64_t armed_ = 0;
  bool shuffling_ = false;
};

std::string listed(const std::vector<WaitSeen>& waits) {
  std::string out;
  for (const WaitSeen& w : waits) out += w.what + "@" + w.phase + " ";
  return out;
}

// Presses the close box at each wait of the hand in turn, in a fresh game
// each time.
void closeAtEachWait(Style style, float seed, const std::vector<WaitSeen>& waits) {
  for (int k = 1; k <= static_cast<int>(waits.size()); ++k) {
    SCOPED_TRACE("close at wait " + std::to_string(k) + " of " + listed(waits));
    ScriptedHand hand(style, seed, k);
    hand.play();
    for (const std::string& f : hand.faults) ADD_FAILURE() << f;
    ASSERT_TRUE(hand.game.closed());
    EXPECT_EQ(hand.platform.settings_.writes, 1) << "the closing steps ran more than once";
    EXPECT_NE(hand.storedSeedText(), "");
    const auto& sounds = hand.platform.sound_.commands;
    EXPECT_EQ(sounds.size(), hand.soundsAtClose) << "a sound after the close: " << sounds.back();
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back(), "Close All");
    EXPECT_EQ(hand.platform.events_.now(), hand.closedAt) << "a wait went on after the close";
    EXPECT_FALSE(hand.game.ui.main.Frm_Principal.Visible);
    EXPECT_FALSE(hand.game.ui.shuffle.FrmBarajando.Visible);
  }
}

// The first generator seed (of a few hundred) whose hand, answered all-in,
// ends the game after a decided showdown: such a hand passes through every
// kind of wait, the 7 x 750 before the game over last.
float seedReachingGameOver(std::vector<WaitSeen>& waits) {
  for (int k = 1; k <= 400; ++k) {
    const float seed = static_cast<float>(k) / 401.0F;
    ScriptedHand hand(Style::AllIn, seed, 0);
    hand.play();
    if (hand.game.closed() && !hand.waits.empty() && hand.waits.back().what == "7x750") {
      waits = hand.waits;
      return seed;
    }
  }
  return -1;
}

TEST(CloseAtEveryWait, AHandToTheEndOfTheGame) {
  std::vector<WaitSeen> waits;
  const float seed = seedReachingGameOver(waits);
  ASSERT_GE(seed, 0.0F) << "no scripted hand reached the end of a game";

  // Played to its end, the game closes itself once, after the 7 x 750 wait.
  ScriptedHand whole(Style::AllIn, seed, 0);
  whole.play();
  for (const std::string& f : whole.faults) ADD_FAILURE() << f;
  EXPECT_TRUE(whole.game.closed());
  EXPECT_EQ(whole.platform.settings_.writes, 1);
  ASSERT_FALSE(whole.platform.sound_.commands.empty());
  EXPECT_EQ(whole.platform.sound_.commands.back(), "Close All");

  std::printf("waits of the hand: %s\n", listed(waits).c_str());
  closeAtEachWait(Style::AllIn, seed, waits);
}

TEST(CloseAtEveryWait, AHandWithoutThePlayersChips) {
  const float seed = 0.5F;
  ScriptedHand whole(Style::NoChips, seed, 0);
  whole.play();
  for (const std::string& f : whole.faults) ADD_FAILURE() << f;
  ASSERT_EQ(whole.game.s.Jogosessao.trimmed(), "50") << "the hand did not end: " << listed(whole.waits);
  EXPECT_FALSE(whole.game.closed());
  EXPECT_EQ(whole.platform.settings_.writes, 0);

  std::printf("waits of the hand: %s\n", listed(whole.waits).c_str());
  closeAtEachWait(Style::NoChips, seed, whole.waits);
}

}  // namespace
}  // namespace poker::testing
