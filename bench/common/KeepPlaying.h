#pragma once
// The scripted player of the long benches, over any number of hands: he
// plays as the calling player does, but never lets the game end, and after a
// new game he sets the sound again as asked.
#include <functional>

#include "common/CallingPlayer.h"
#include "hand/EndButtons.h"
#include "shell/Menu.h"
#include "shell/NewGame.h"
#include "state/Focus.h"
#include "state/Game.h"

namespace poker::bench {

// Effects and music as asked, through the menu's own items.
inline void setSound(Game& g, bool on) {
  if (g.s.Efeitos != on) MnuEfeitos_Click(g);
  if (g.s.Musica != on) MnuMusica_Click(g);
}

// The calling player's answer, but he folds where going on could let the
// showdown take a side's last chip: the game would end there, its window
// closed. After a fold the game can only end at "&Mais UMA", where nextHand
// starts a new game in its place.
inline std::function<void()> answerKeepingTheGame(Game& g) {
  const GameState& s = g.s;
  MainWindow& w = g.ui.main;
  const bool lastChips = s.FichasPlayer == 0 || s.FichasPoker == 0 ||
                         s.FichasMesaPoker - s.FichasMesaPlayer >= s.FichasPlayer;
  if (lastChips) {
    for (int i : {0, 1})
      if (canTakeFocus(w.CmdSair[static_cast<std::size_t>(i)]))
        return [&g, i] { CmdSair_Click(g, i); };
  }
  return nextAnswer(g);
}

// Whether "&Mais UMA" would end the program: the next hand's ante finds a
// side without chips. Only a fold leaves stakes on the table, and those go
// to the computer; a tie is replayed with no ante.
inline bool gameOver(const GameState& s) {
  if (s.JogoEmpatado) return false;
  return s.FichasPlayer == 0 || (s.FichasPoker == 0 && s.FichasMesaPoker == 0);
}

// Goes on from a finished hand with "&Mais UMA", after a new game ("Nova")
// where the next hand would end the program. A new game switches the effects
// on and sweeps the table with a sound: with sound off, mute(true) and
// mute(false) bracket it, for a device that must not hear it. Returns whether
// a new game was started.
inline bool nextHand(Game& g, bool sound, const std::function<void(bool)>& mute) {
  const bool over = gameOver(g.s);
  if (over) {
    if (!sound) mute(true);
    g.handle([&g] { MnuNova_Click(g); });
    if (!sound) mute(false);
    g.handle([&g, sound] { setSound(g, sound); });
  }
  g.handle([&g] { CmdMaisUma_Click(g); });
  return over;
}

}  // namespace poker::bench
