// The player's betting turn: the sub-phase step, the betting frame, the rack
// and the focus ring that closes on "&Acabei".
#include "table/PlayerTurn.h"

#include "chips/ChipMath.h"
#include "chips/Stacks.h"
#include "state/Focus.h"
#include "state/Game.h"
#include "state/Phase.h"
#include "table/Exchange.h"

namespace poker {

namespace {

// The level the player answers at: a turn at a level where he already has
// chips moves on to the next one. "13" and "31" are the last levels.
void stepSubPhase(GameState& s) {
  FixedText<2>& phase = s.Jogosessao;
  if (phase == kPhaseOpening && s.PlayerAposta1 > 0) {
    phase = kPhaseOpeningLevel2;
  } else if (phase == kPhaseOpeningLevel2 && s.PlayerAposta2 > 0) {
    phase = kPhaseOpeningLevel3;
  } else if (phase == kPhaseOpeningLevel3 && s.PlayerAposta3 > 0) {
    phase = kPhaseOpeningLast;
  }
  if (phase == kPhaseFinal && s.PlayerApostaFinal > 0) phase = kPhaseFinalLast;
}

template <typename Pictures, typename Usable>
void focusFirst(Game& g, Pictures& pictures, Usable usable) {
  for (auto& pic : pictures) {
    if (usable(pic) && canTakeFocus(pic)) {
      SetFocus(g, pic);
      return;
    }
  }
}

}  // namespace

void VezPlayer(Game& g) {
  GameState& s = g.s;
  MainWindow& w = g.ui.main;
  // Nothing is offered once the window has gone.
  if (!FaseDeAposta(s) || g.closed()) return;
  stepSubPhase(s);

  hideExchangeFrame(g);

  w.FraApostaPlayer.Visible = true;
  w.FraApostaPlayer.Enabled = true;
  w.CmdPago.Caption = "&P A G O";
  w.CmdTudo.Caption = "Aposto &TUDO";
  w.CmdDesfazer[0].Caption = "&DesFazer";
  w.CmdSair[0].Caption = "&EMBORA...";
  w.CmdAcabei[0].Caption = "&Acabei";
  // An empty rack (the ante took the last chip) still gets its turn: it can
  // only pass or fold, so the hand goes on to the computer's answer.
  const bool hasChips = s.FichasPlayer > 0;
  w.CmdPago.Enabled = hasChips;
  w.CmdTudo.Enabled = hasChips;
  w.CmdDesfazer[0].Enabled = hasChips;
  w.CmdSair[0].Enabled = true;
  w.CmdAcabei[0].Enabled = true;
  SetFocus(g, w.CmdAcabei[0]);

  // A stack is usable when it holds chips; an empty one keeps its state.
  Toolbar& rack = w.ToolbarPlayerCoins;
  for (const Denominacao& d : kDenominacoes) {
    if (readStack(rack, d.button) > 0) rack.Button(d.button).Enabled = true;
  }
  for (const Denominacao& d : kDenominacoes) {
    PictureBox& pic = w.PicFichasPlayer[static_cast<std::size_t>(d.overlay)];
    if (rack.Button(d.button).Enabled) pic.Enabled = true;
  }
  focusFirst(g, w.PicFichasPlayer, [](const PictureBox& pic) { return pic.Enabled; });
}

void hideBettingFrame(Game& g) {
  MainWindow& w = g.ui.main;
  w.FraApostaPlayer.Visible = false;
  w.FraApostaPlayer.Enabled = false;
  for (PictureBox& pic : w.PicFichasPlayer) pic.Enabled = false;
}

void putAwayBetting(Game& g) {
  hideBettingFrame(g);
  for (const Denominacao& d : kDenominacoes) g.ui.main.ToolbarPlayerCoins.Button(d.button).Enabled = false;
}

void CmdAcabei_GotFocus(Game& g, int /*Index*/) { g.s.AcabeiComFoco = true; }

// Leaving "&Acabei" by any means closes the ring: the focus goes back to
// the first usable stack (betting) or card (exchange).
void CmdAcabei_LostFocus(Game& g, int Index) {
  if (!g.s.AcabeiComFoco) return;
  g.s.AcabeiComFoco = false;
  MainWindow& w = g.ui.main;
  if (Index == 0) {
    focusFirst(g, w.PicFichasPlayer, [](const PictureBox& pic) { return pic.Enabled; });
  } else if (Index == 1) {
    focusFirst(g, w.PicCartasPlayer, [](const PictureBox& pic) { return pic.Visible; });
  }
}

}  // namespace poker
