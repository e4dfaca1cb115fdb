// The table piles, the centre pot and the chip and money labels.
#include <string>

#include "chips/Chips.h"
#include "chips/Stacks.h"
#include "state/Game.h"
#include "talk/Sound.h"

namespace poker {

void EscondePilhasMesa(Game& g) {
  MainWindow& w = g.ui.main;
  // The poker pile is indexed by the player pile's size, so it needs at least as many pictures.
  for (std::size_t i = 0; i < w.PicturePlayerCoin.size(); ++i) {
    w.PicturePokerCoin[i].Visible = false;
    w.PicturePlayerCoin[i].Visible = false;
  }
}

void MostraPilhaCentro(Game& g) {
  auto& pile = g.ui.main.PictureCoin;
  // The pot is shown as the fewest chips of its value, smallest first: 67 lays two ones, a five, a
  // ten and a fifty at indices 0 to 4, with a sound for each.
  const StackCounts chips = greedySplit(g.s.FichasCentro);
  for (PictureBox& p : pile) p.Visible = false;
  std::size_t next = 0;
  for (const Denominacao& d : kDenominacoes) {
    // Chips past the pile's last picture are not shown, though FichasCentro still counts them.
    for (int k = 0; k < chips.of(d.value) && next < pile.size(); ++k) {
      placeChip(pile[next++], d);
      playChipSound(g, d);
    }
  }
}

std::string TextoDinheiro(Game& g, int Fichas) {
  // The money is a single-precision product, as the chip value is.
  const float money = static_cast<float>(Fichas) * g.s.ValorFicha;
  return "$ " + g.platform.numbers().format(money, "##,###,##0.00");
}

void AtualizaLabels(Game& g) {
  const GameState& s = g.s;
  MainWindow& w = g.ui.main;
  // The table's label counts both stakes and the centre pot.
  const int mesa = s.FichasMesaPoker + s.FichasMesaPlayer + s.FichasCentro;
  w.LabelPokerFichas.Caption = std::to_string(s.FichasPoker) + " Fichas";
  w.LabelPokerMoney.Caption = TextoDinheiro(g, s.FichasPoker);
  w.LabelPlayerFichas.Caption = std::to_string(s.FichasPlayer) + " Fichas";
  w.LabelPlayerMoney.Caption = TextoDinheiro(g, s.FichasPlayer);
  w.LabelMesaFichas.Caption = std::to_string(mesa) + " Fichas";
  w.LabelMesaMoney.Caption = TextoDinheiro(g, mesa);
  w.LabelPokerMesaTotalCoims.Caption = std::to_string(s.FichasMesaPoker) + " fs.";
  w.LabelPlayerMesaTotalCoims.Caption = std::to_string(s.FichasMesaPlayer) + " fs.";
  if (s.Efeitos) TocaMusica(g, "EFEITOS", "LALUZ");
}

}  // namespace poker
