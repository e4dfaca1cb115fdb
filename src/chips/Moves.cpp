// Chips between a rack and the table: a side's bet laid on its pile, and the
// piles swept back into a rack.
#include <algorithm>

#include "chips/Chips.h"
#include "chips/Stacks.h"
#include "state/Focus.h"
#include "state/Game.h"
#include "talk/Sound.h"

namespace poker {

namespace {

// A stack left without chips loses its picture and its button; on the
// player's rack its picture box goes too.
void disableEmptyStack(Game& g, bool Poker, const Denominacao& d) {
  ToolbarButton& b = rackOf(g, Poker).Button(d.button);
  b.Image.clear();
  b.Enabled = false;
  if (!Poker) g.ui.main.PicFichasPlayer[static_cast<std::size_t>(d.overlay)].Enabled = false;
}

// Hides a pile's chips from index 0 to the first hidden picture, counting
// them by their tags into `c`.
void sweepPile(std::span<PictureBox> pile, StackCounts& c) {
  for (PictureBox& p : pile) {
    if (!p.Visible) break;
    if (const Denominacao* d = denominationOfTag(p.Tag)) c.of(d->value) += 1;
    p.Visible = false;
  }
}

}  // namespace

void FichasToMesa(Game& g, bool Poker, int Fichas, bool Junta) {
  GameState& s = g.s;
  int& rackTotal = Poker ? s.FichasPoker : s.FichasPlayer;
  int& stake = Poker ? s.FichasMesaPoker : s.FichasMesaPlayer;
  if (g.onChipMove) g.onChipMove(Poker, Fichas);
  Fichas = std::clamp(Fichas, 0, std::max(rackTotal, 0));
  stake += Fichas;
  rackTotal -= Fichas;

  Toolbar& rack = rackOf(g, Poker);
  const Taking t = takeChips(readRack(rack), Fichas);
  const bool isShort[] = {false, t.short5, t.short10, t.short50};
  for (int k = 3; k >= 1; --k) {  // fifties, tens, fives
    const Denominacao& d = kDenominacoes[static_cast<std::size_t>(k)];
    const int left = t.left.of(d.value);
    if (!isShort[k]) {
      writeStack(rack, d, left);
      continue;
    }
    disableEmptyStack(g, Poker, d);
    // A fifty broken for ones refills the emptied ten and five stacks, still
    // disabled; they keep a key even when later breaks drain them again.
    if (t.fiftyBroken) writeStack(rack, d, left);
  }
  writeStack(rack, kDenominacoes[0], t.left.c1);
  if (t.left.c1 == 0) disableEmptyStack(g, Poker, kDenominacoes[0]);

  std::span<PictureBox> pile = pileOf(g, Poker);
  if (!Junta)
    for (PictureBox& p : pile) p.Visible = false;
  for (const Denominacao& d : kDenominacoes) {
    for (int k = 0; k < t.taken.of(d.value); ++k) {
      layChip(pile, d);
      playChipSound(g, d);
    }
  }
}

void MesaToFichas(Game& g, bool Poker, bool Tudo) {
  MainWindow& w = g.ui.main;
  StackCounts c;
  if (Poker || Tudo) sweepPile(w.PicturePokerCoin, c);
  if (!Poker || Tudo) sweepPile(w.PicturePlayerCoin, c);
  if (Tudo) sweepPile(w.PictureCoin, c);

  Toolbar& rack = rackOf(g, Poker);
  const StackCounts had = readRack(rack);
  for (const Denominacao& d : kDenominacoes) c.of(d.value) += had.of(d.value);
  tidyStacks(c);

  // Largest first, so on the player's rack the focus ends on the smallest
  // stack that holds chips.
  for (auto d = kDenominacoes.rbegin(); d != kDenominacoes.rend(); ++d) {
    const int count = c.of(d->value);
    if (count > 0) {
      rack.Button(d->button).Enabled = true;
      if (!Poker) {
        PictureBox& pic = w.PicFichasPlayer[static_cast<std::size_t>(d->overlay)];
        pic.Enabled = true;
        SetFocus(g, pic);
      }
    }
    writeStack(rack, *d, count);
  }
  (Poker ? g.s.FichasPoker : g.s.FichasPlayer) = c.value();
  if (g.s.Efeitos) TocaMusica(g, "EFEITOS", "FICHAS");
}

}  // namespace poker
