// Racks and stacks: the starting chips, the ante, and change made between
// the stacks of a rack.
#include <cstdlib>

#include "chips/Chips.h"
#include "chips/Stacks.h"
#include "state/Game.h"

namespace poker {

namespace {

constexpr const Denominacao& k1 = kDenominacoes[0];
constexpr const Denominacao& k5 = kDenominacoes[1];
constexpr const Denominacao& k10 = kDenominacoes[2];
constexpr const Denominacao& k50 = kDenominacoes[3];

void writeRackLargestFirst(Toolbar& rack, const StackCounts& c) {
  for (const Denominacao* d : {&k50, &k10, &k5, &k1}) writeStack(rack, *d, c.of(d->value));
}

// Every stack of the rack at zero, and the stack labels captioned.
void emptyRack(Toolbar& rack, std::array<Label, 4>& labels) {
  writeRackLargestFirst(rack, {});
  for (const Denominacao& d : kDenominacoes)
    labels[static_cast<std::size_t>(d.overlay)].Caption = std::string(d.caption);
}

}  // namespace

void AdicionaFichas(Game& g, bool Poker, int Fichas) {
  (Poker ? g.s.FichasPoker : g.s.FichasPlayer) += Fichas;
  Toolbar& rack = rackOf(g, Poker);
  const StackCounts have = readRack(rack);
  const StackCounts part = greedySplit(std::abs(Fichas));
  const int sign = Fichas < 0 ? -1 : 1;
  StackCounts after;
  bool lacking = false;
  bool over = false;
  for (const Denominacao& d : kDenominacoes) {
    const int n = have.of(d.value) + sign * part.of(d.value);
    after.of(d.value) = n;
    lacking |= n < 0;
    over |= n > kMostChipsInStack;
  }
  if (lacking) {
    // A stack lacks chips for its part (the ante from an empty 1-stack):
    // change is made first, as when a bet takes the chips.
    after = takeChips(have, -Fichas).left;
  } else if (over) {
    tidyStacks(after);
  }
  writeRackLargestFirst(rack, after);
}

void TrocaFichas(Game& g, bool Poker, bool Redesenha) {
  Toolbar& rack = rackOf(g, Poker);
  StackCounts c = readRack(rack);
  makeChange(c);
  (Poker ? g.s.FichasPoker : g.s.FichasPlayer) = c.value();
  if (!Redesenha) return;
  for (const Denominacao& d : kDenominacoes) {
    writeStack(rack, d, c.of(d.value));
    rack.Button(d.button).Enabled = c.of(d.value) != 0;
  }
}

void ReparteFichas(Game& g) {
  GameState& s = g.s;
  MainWindow& w = g.ui.main;
  MesaToFichas(g, true, true);
  s.FichasCentro = 0;
  s.FichasPlayer = 0;
  s.FichasPoker = 0;
  s.FichasMesaPoker = 0;
  s.FichasMesaPlayer = 0;
  emptyRack(w.ToolbarPokerCoins, w.LabelPokerFichasPOT);
  AdicionaFichas(g, true, s.NroFichas);
  if (s.FichasPoker > 0) TrocaFichas(g, true, true);
  emptyRack(w.ToolbarPlayerCoins, w.LabelPlayerFichasPOT);
  AdicionaFichas(g, false, s.NroFichas);
  if (s.FichasPlayer > 0) TrocaFichas(g, false, true);
  AtualizaLabels(g);
}

void tidyRacks(Game& g) {
  const GameState& s = g.s;
  if (s.FichasPoker > 0) TrocaFichas(g, true, true);
  if (s.FichasPlayer > 0) TrocaFichas(g, false, true);
  AtualizaLabels(g);
}

}  // namespace poker
