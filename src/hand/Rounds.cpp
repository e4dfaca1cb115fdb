#include "hand/Rounds.h"

#include "chips/Chips.h"
#include "state/Game.h"

namespace poker {

void reBet(Game& g, int Fichas) { FichasToMesa(g, false, Fichas, true); }

void takeBackPile(Game& g) {
  MesaToFichas(g, false, false);
  g.s.FichasMesaPlayer = 0;
}

void tidyPlayerRack(Game& g) {
  if (g.s.FichasPlayer > 0) TrocaFichas(g, false, true);
  AtualizaLabels(g);
}

void putAwayBetting(Game& g) {
  MainWindow& w = g.ui.main;
  w.FraApostaPlayer.Visible = false;
  w.FraApostaPlayer.Enabled = false;
  for (PictureBox& p : w.PicFichasPlayer) p.Enabled = false;
  for (int b = 2; b <= 8; b += 2) w.ToolbarPlayerCoins.Button(b).Enabled = false;
}

}  // namespace poker
