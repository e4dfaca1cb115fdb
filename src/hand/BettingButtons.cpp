// The player's betting buttons: call, all-in, undo and done. Each ends the
// player's part of a turn and hands it to the computer or to the exchange.
#include "hand/BettingButtons.h"

#include <algorithm>

#include "chips/Chips.h"
#include "hand/Rounds.h"
#include "opponent/Blocks.h"
#include "opponent/Draw.h"
#include "opponent/FinalRound.h"
#include "opponent/Opening.h"
#include "state/Focus.h"
#include "state/Game.h"
#include "state/Phase.h"
#include "table/Exchange.h"
#include "table/Initiative.h"
#include "table/PlayerTurn.h"
#include "table/Wait.h"
#include "talk/Captions.h"

namespace poker {

namespace {

// The most the player's chips of this round may come to with an all-in.
int allInCap(const GameState& s) {
  if (s.Limite) return s.ValorLimite;
  if (s.FichasPoker == 0) return s.FichasPlayer - s.FichasMesaPoker < 20 ? s.FichasPlayer : s.FichasMesaPoker;
  return s.FichasPlayer;
}

void allInOpening(Game& g) {
  GameState& s = g.s;
  int* L = playerBetRegister(s);
  if (L == nullptr) return;  // "13": nothing more can be put
  const int before = *L;
  const int cap = allInCap(s);
  const auto sum = [&s] { return s.PlayerAposta1 + s.PlayerAposta2 + s.PlayerAposta3; };
  if (s.Limite && s.FichasPlayer < s.ValorLimite) {
    *L += s.FichasPlayer;
  } else {
    *L += cap - sum();
  }
  if (sum() > cap) *L -= sum() - cap;
  // A round already past the cap (chips placed at a raise level beyond the
  // limit, or more than the rack still holds): the all-in adds nothing, and
  // never takes chips back from the table.
  *L = std::max(*L, before);
  FichasToMesa(g, false, *L - before, true);
  AtualizaLabels(g);
  // The round's total up to the level played.
  const int said = s.PlayerAposta1 + (L != &s.PlayerAposta1 ? s.PlayerAposta2 : 0) +
                   (L == &s.PlayerAposta3 ? s.PlayerAposta3 : 0);
  MostraLeyenda(g, false, "ELEAPOSTATUDO", said);
}

void allInFinal(Game& g) {
  GameState& s = g.s;
  int* L = playerBetRegister(s);
  if (L == nullptr) return;
  const int P = s.FichasPlayer;
  *L += P;
  FichasToMesa(g, false, P, true);
  AtualizaLabels(g);
  MostraLeyenda(g, false, "ELEAPOSTATUDO", *L);
}

// Takes back the chips of one level: the whole pile goes to the rack and the
// rest of the stake is laid again.
void undoLevel(Game& g, int& level) {
  const int rest = std::max(g.s.FichasMesaPlayer - level, 0);
  takeBackPile(g);
  reBet(g, rest);
  level = 0;
}

// "&Acabei" in the exchange: the player's draw, the computer's when it has
// not drawn yet, then the final round.
void endExchange(Game& g) {
  GameState& s = g.s;
  hideExchangeFrame(g);
  s.TrocaPlayerEncerrada = true;
  TrocaCartasPlayer(g);
  if (!s.PokerJaTrocou) {
    s.PokerJaTrocou = true;
    TrocaCartasPoker(g);
  }
  if (ApostasFechadas(g)) {
    s.Jogosessao = kPhaseFinal;
    PokerVezFinal(g);
    return;
  }
  s.Jogosessao = kPhaseFinal;
  MostraLeyenda(g, true, "Clean", 0);
  MostraLeyenda(g, false, "Clean", 0);
  if (s.PokerMao) {
    PokerAbreAposta(g);
  } else {
    MostraLeyenda(g, false, "FAZERAPOSTA", 0);
    VezPlayer(g);
  }
}

}  // namespace

void CmdTudo_Click(Game& g) {
  GameState& s = g.s;
  if (!FaseDeAposta(s)) return;
  const bool opening = isOpeningRound(s);
  if (opening && s.Limite && s.FichasMesaPoker > s.ValorLimite) return;
  TravaPlayer(g);
  if (opening) {
    allInOpening(g);
    Espera(g, 2, 1000);
    PokerVezAbertura(g);
  } else {
    allInFinal(g);
    Espera(g, 2, 1000);
    PokerVezFinal(g);
  }
}

void CmdDesfazer_Click(Game& g, int Index) {
  GameState& s = g.s;
  if (Index == 1) {
    if (!isExchange(s) || s.TrocaPlayerEncerrada) return;
    MainWindow& w = g.ui.main;
    for (int k = 1; k <= 5; ++k) w.ToolbarPlayer.Card(k).Enabled = true;
    for (PictureBox& p : w.PicCartasPlayer) p.Visible = true;
    SetFocus(g, w.PicCartasPlayer[0]);
    s.CartasSelecionadas = 0;
    return;
  }
  if (Index != 0) return;
  if (isOpeningRound(s)) {
    int* level = s.PlayerAposta3 >= 1   ? &s.PlayerAposta3
                 : s.PlayerAposta2 > 0 ? &s.PlayerAposta2
                 : s.PlayerAposta1 > 0 ? &s.PlayerAposta1
                                       : nullptr;
    if (level != nullptr) undoLevel(g, *level);
    tidyPlayerRack(g);
  } else if (isFinalRound(s)) {
    int* level = s.PlayerApostaFinal2 >= 1 ? &s.PlayerApostaFinal2
                 : s.PlayerApostaFinal > 0 ? &s.PlayerApostaFinal
                                           : nullptr;
    if (level == nullptr) return;
    undoLevel(g, *level);
    tidyPlayerRack(g);
  }
}

void CmdAcabei_Click(Game& g, int Index) {
  GameState& s = g.s;
  if (Index == 1) {
    if (isExchange(s) && !s.TrocaPlayerEncerrada) endExchange(g);
    return;
  }
  if (Index != 0 || !FaseDeAposta(s)) return;
  putAwayBetting(g);
  const bool opening = isOpeningRound(s);
  const int firstLevel = opening ? s.PlayerAposta1 : s.PlayerApostaFinal;
  if (firstLevel == 0) takeInitiative(g, true);
  if (opening) {
    PokerVezAbertura(g);
  } else {
    PokerVezFinal(g);
  }
}

}  // namespace poker
