#pragma once
// The benches' scripted player: calls whatever the computer bets, keeps his
// cards and asks for the showdown, so every hand runs its full course.
#include <functional>

#include "hand/BettingButtons.h"
#include "hand/Call.h"
#include "hand/EndButtons.h"
#include "state/Focus.h"
#include "state/Game.h"

namespace poker::bench {

// The player's next answer, or nothing when no button of his is up.
inline std::function<void()> nextAnswer(Game& g) {
  MainWindow& w = g.ui.main;
  if (canTakeFocus(w.CmdConfrontar)) return [&g] { CmdConfrontar_Click(g); };
  if (canTakeFocus(w.CmdAcabei[0])) {
    if (g.s.FichasMesaPoker > g.s.FichasMesaPlayer) return [&g] { CmdPago_Click(g); };
    return [&g] { CmdAcabei_Click(g, 0); };
  }
  if (canTakeFocus(w.CmdAcabei[1])) return [&g] { CmdAcabei_Click(g, 1); };
  return {};
}

}  // namespace poker::bench
