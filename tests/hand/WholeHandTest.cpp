// Whole hands through the player's buttons, from the first hand of a game
// on: each player's habit is played for several hands, and the table is
// checked after every button.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include "../play/Invariants.h"
#include "HandFixture.h"
#include "hand/BettingButtons.h"
#include "hand/Call.h"
#include "hand/EndButtons.h"
#include "shell/GameStart.h"
#include "state/Phase.h"

namespace poker::testing {
namespace {

// Each habit is a fixed pattern of presses. Call pays when the computer's stake is higher and
// otherwise passes. AllIn goes all in only when it is not facing a higher stake, and otherwise
// acts as Call. FoldInExchange leaves at the exchange but acts as Call while betting.
enum class Habit { Call, Pass, FoldAtOnce, AllIn, FoldInExchange };

struct WholeHands : HandFixture {
  // The button this player presses now; nullptr when no button of his is up.
  std::function<void()> choose(Habit habit) {
    const int phase = static_cast<int>(s.Jogosessao.number());
    // The computer's stake on the table is above the player's, so a calling habit must pay rather
    // than pass.
    const bool higher = s.FichasMesaPoker > s.FichasMesaPlayer;
    if (phase == 40 && w.FraConfrontarJogos.Visible) return [this] { CmdConfrontar_Click(game); };
    if (phase == 50 && w.FraMaisUma.Visible) return [this] { CmdMaisUma_Click(game); };
    if (phase == 20 && w.FraPedeCartasPlayer.Visible) {
      if (habit == Habit::FoldInExchange) return [this] { CmdSair_Click(game, 1); };
      return [this] { CmdAcabei_Click(game, 1); };
    }
    // Outside phases 40, 50 and 20, a press is offered only while betting with the player's
    // betting frame up. A nullptr here makes play() report the missing button.
    if (!FaseDeAposta(s) || !w.FraApostaPlayer.Visible) return nullptr;
    switch (habit) {
      case Habit::FoldAtOnce: return [this] { CmdSair_Click(game, 0); };
      case Habit::AllIn:
        // AllIn goes all in only with chips in the rack and no higher stake to answer; every other
        // case drops into the Call rule below.
        if (w.CmdTudo.Enabled && s.FichasPlayer > 0 && !higher)
          return [this] { CmdTudo_Click(game); };
        [[fallthrough]];
      case Habit::Call:
      case Habit::FoldInExchange:
        // The pay button may be disabled even when the stake is higher; the habit then passes
        // instead.
        if (higher && w.CmdPago.Enabled) return [this] { CmdPago_Click(game); };
        return [this] { CmdAcabei_Click(game, 0); };
      case Habit::Pass: return [this] { CmdAcabei_Click(game, 0); };
    }
    return nullptr;
  }

  // Plays until `hands` hands have started or the game ends; returns the
  // first fault seen ("" when none).
  std::string play(Habit habit, int hands) {
    // These hooks fire during redraws and chip moves inside a single press. Each keeps only the
    // first fault, and a non-empty fault ends the loop.
    game.onRefresh = [this] {
      if (std::string f = play::tableFault(game); !f.empty() && fault.empty()) fault = f;
      if (std::string f = play::showdownLockFault(game); !f.empty() && fault.empty()) fault = f;
    };
    game.onChipMove = [this](bool, int n) {
      if (n < 0 && fault.empty()) fault = "a move of " + std::to_string(n) + " chips";
    };
    try {
      Form_Initialize(game);
      for (int presses = 0; presses < 400 && fault.empty(); ++presses) {
        if (game.closed()) break;
        // The run ends at a hand's end screen once NroMao - 1 reaches the count. With 6 hands, it
        // stops at phase 50 when NroMao is 7 or more.
        if (s.Jogosessao == "50" && s.NroMao - 1 >= hands) break;
        const auto press = choose(habit);
        if (!press) return "no button for the player at phase " + s.Jogosessao.str();
        // Rank and hand number are taken before the press so that a phase moving backwards can be
        // caught. The check applies within the same hand only, since a new hand starts its phases
        // over.
        const int rank = play::phaseRank(s);
        const int hand = s.NroMao;
        game.handle(press);
        if (std::string f = play::tableFault(game); !f.empty()) return f;
        if (std::string f = play::showdownLockFault(game); !f.empty()) return f;
        if (s.NroMao == hand && !game.closed() && play::phaseRank(s) < rank)
          return "the phase went back to " + s.Jogosessao.str();
        // The idle check is skipped after the window closes and on the end-of-hand screen.
        if (!game.closed() && s.Jogosessao != "50")
          if (std::string f = play::idleFault(game); !f.empty()) return f;
      }
    } catch (const ProgramEnded&) {
      ended = true;
    }
    return fault;
  }

  std::string fault;
  bool ended = false;
};

struct HabitCase {
  const char* name;
  Habit habit;
  bool effects;
  friend void PrintTo(const HabitCase& c, std::ostream* os) { *os << c.name; }
};

const HabitCase kHabits[] = {{"call", Habit::Call, true},
                             {"pass", Habit::Pass, false},
                             {"fold at once", Habit::FoldAtOnce, true},
                             {"all in", Habit::AllIn, false},
                             {"fold in the exchange", Habit::FoldInExchange, false}};

// Each habit over four seeds, each run in a fresh game with the fixture's
// settings.
class EveryHabit : public WholeHands,
                   public ::testing::WithParamInterface<std::tuple<HabitCase, int>> {};

TEST_P(EveryHabit, PlaysHandsWithoutAFault) {
  const auto& [c, seed] = GetParam();
  // Seeds 0 to 3 are scaled by 0.37 before the reseed.
  platform.random_.reseed(static_cast<float>(seed) * 0.37F);
  s.Carregando = true;
  s.Efeitos = c.effects;
  s.Musica = c.effects;
  std::string f = play(c.habit, 6);
  // Six hands, unless a rack ran out first.
  if (f.empty() && !ended && !game.closed() && s.NroMao - 1 < 6)
    f = "stopped in hand " + std::to_string(s.NroMao - 1) + " at phase " + s.Jogosessao.str();
  EXPECT_EQ(f, "");
}

// 5 habits times 4 seeds give 20 cases, named from the habit name plus "Seed" and its number.
INSTANTIATE_TEST_SUITE_P(FourSeeds, EveryHabit,
                         ::testing::Combine(::testing::ValuesIn(kHabits), ::testing::Range(0, 4)),
                         [](const auto& info) {
                           return caseName(std::get<0>(info.param).name) + "Seed" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace poker::testing
