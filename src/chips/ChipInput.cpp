// The player's chips, one at a time, from the mouse and the keyboard.
#include "chips/ChipInput.h"

#include "chips/Chips.h"
#include "chips/Stacks.h"
#include "state/Focus.h"
#include "state/Game.h"
#include "state/Keys.h"
#include "state/Phase.h"

namespace poker {

namespace {


const Denominacao* stackAt(int i) {
  return i >= 0 && i < 4 ? &kDenominacoes[static_cast<std::size_t>(i)] : nullptr;
}

// A click that did not come from the rack's own buttons: the stack's button
// shows pressed until TimerKeyPot's next tick, chip or no chip.
void betWithPressedLook(Game& g, int i) {
  const Denominacao* d = stackAt(i);
  if (!d) return;
  g.ui.main.ToolbarPlayerCoins.Button(d->button).Pressed = true;
  PlayerApostaFicha(g, d->button);
  g.ui.main.TimerKeyPot.SetEnabled(true);
}

void showFocusFrames(Game& g, int i, bool show) {
  if (!stackAt(i)) return;
  for (int k = 4 * i; k < 4 * i + 4; ++k) g.ui.main.FraFichasFocus[static_cast<std::size_t>(k)].Visible = show;
}

}  // namespace

void PlayerApostaFicha(Game& g, int Index) {
  GameState& s = g.s;
  MainWindow& w = g.ui.main;
  const Denominacao* d = denominationOfButton(Index);
  if (!d || !FaseDeAposta(s)) return;
  const int v = d->value;
  if (s.Jogosessao == kPhaseOpening && s.FichasMesaPlayer + v > s.ValorLimite &&
      s.FichasMesaPlayer + v > s.FichasMesaPoker) {
    return;
  }
  Toolbar& rack = w.ToolbarPlayerCoins;
  PictureBox& pic = w.PicFichasPlayer[static_cast<std::size_t>(d->overlay)];
  const int count = readStack(rack, Index);
  if (count <= 0) {
    rack.Button(Index).Image.clear();
    rack.Button(Index).Enabled = false;
    pic.Enabled = false;
    return;
  }
  layChip(w.PicturePlayerCoin, *d);
  playChipSound(g, *d);
  writeStack(rack, *d, count - 1);
  if (count - 1 == 0) {
    rack.Button(Index).Enabled = false;
    pic.Enabled = false;
  }
  s.FichasPlayer -= v;
  s.FichasMesaPlayer += v;
  if (int* level = playerBetRegister(s)) *level += v;
  AtualizaLabels(g);
}

void LabelPlayerFichasPOT_Click(Game& g, int i) {
  if (FaseDeAposta(g.s)) betWithPressedLook(g, i);
}

void PicFichasPlayer_Click(Game& g, int i) {
  if (FaseDeAposta(g.s)) betWithPressedLook(g, i);
}

void PicFichasPlayer_KeyPress(Game& g, int i, int key) {
  if (FaseDeAposta(g.s) && (key == keys::kSpace || key == keys::kEnter)) betWithPressedLook(g, i);
}

void PicFichasPlayer_KeyDown(Game& g, int /*i*/, int keyCode, int /*shift*/) {
  if (!FaseDeAposta(g.s)) return;
  SendArrowAsTab(g, keyCode);
}

void PicFichasPlayer_GotFocus(Game& g, int i) {
  const Denominacao* d = stackAt(i);
  if (d && FaseDeAposta(g.s) && g.ui.main.ToolbarPlayerCoins.Button(d->button).Enabled)
    showFocusFrames(g, i, true);
}

void PicFichasPlayer_LostFocus(Game& g, int i) { showFocusFrames(g, i, false); }

void ToolbarPlayerCoins_ButtonClick(Game& g, int index) {
  if (FaseDeAposta(g.s)) PlayerApostaFicha(g, index);
}

void TimerKeyPot_Timer(Game& g) {
  MainWindow& w = g.ui.main;
  if (FaseDeAposta(g.s)) {
    for (const Denominacao& d : kDenominacoes) w.ToolbarPlayerCoins.Button(d.button).Pressed = false;
  } else if (isExchange(g.s)) {
    for (int k = 1; k <= 5; ++k) w.ToolbarPlayer.Card(k).Pressed = false;
  }
  w.TimerKeyPot.SetEnabled(false);
}

void attachChipHandlers(Game& g) {
  MainWindow& w = g.ui.main;
  g.bindTimer(w.TimerKeyPot, [&g] { TimerKeyPot_Timer(g); });
  for (int i = 0; i < 4; ++i) {
    g.focus.bind(w.PicFichasPlayer[static_cast<std::size_t>(i)],
                 [&g, i] { PicFichasPlayer_GotFocus(g, i); },
                 [&g, i] { PicFichasPlayer_LostFocus(g, i); });
  }
}

}  // namespace poker
