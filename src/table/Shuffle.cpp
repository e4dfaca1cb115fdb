/*
 * Runs a shuffle. Barajar pauses the music and shows the shuffle window modally while its timer
 * slides the piles through two passes. It then moves the computer's face on and swaps deck slots
 * using draws from a generator reseeded from the stored seed. DarCartas deals slots 1 to 10, and
 * OrdenaMao sorts a hand.
 */
#include "table/Shuffle.h"

#include <algorithm>
#include <string>
#include <utility>

#include "state/Game.h"
#include "state/ImageLists.h"
#include "talk/Sound.h"

namespace poker {

namespace {

// A deck position from 15 to Numero, for a draw r in [0, 1).
int drawPosition(int Numero, float r) {
  // A draw of 0 gives 15. For Numero 52 and r 0.5, 33.5 rounds half to even, up to 34.
  return static_cast<int>(roundHalfEven(15.0 + (Numero - 15) * static_cast<double>(r)));
}

void IniciaPassada(Game& g) {
  ShuffleWindow& w = g.ui.shuffle;
  const int n = g.s.NroCartas;
  w.LabelBaralhando.Caption = "B a r a l h a n d o . . .";
  // The deck size is spelt digit by digit with a blank between, 52 giving "5 2"; only the tens and
  // units digits show.
  w.FrmBarajando.Caption = "  B a r a l h a n d o   a s   " + std::string(" ") +
                           std::to_string(n / 10 % 10) + " " + std::to_string(n % 10) +
                           "   c a r t a s";
  w.PictureMaxo[2].Left = ShuffleWindow::kPileLeft[2];
  w.PictureMaxo[1].Left = ShuffleWindow::kPileLeft[1];
  w.Passo = 0;
  w.Timer1.SetInterval(100);
}

void unloadShuffleWindow(Game& g) {
  g.ui.shuffle.Timer1.SetEnabled(false);
  g.ui.shuffle.FrmBarajando.Visible = false;
}

// Shows the window modally: returns when it has closed itself. Once the main
// window has gone it never opens, and an open one ends with it.
void showShuffleWindow(Game& g) {
  if (g.closed()) return;
  FrmBarajando_Form_Load(g);
  g.ui.shuffle.FrmBarajando.Visible = true;
  while (g.ui.shuffle.FrmBarajando.Visible && !g.closed()) g.waitRound();
  if (g.closed()) unloadShuffleWindow(g);
}

}  // namespace

void FrmBarajando_Form_Load(Game& g) {
  ShuffleWindow& w = g.ui.shuffle;
  // The window is loaded anew for every shuffle: the piles start in place.
  for (std::size_t i = 0; i < 3; ++i) {
    w.PictureMaxo[i].Left = ShuffleWindow::kPileLeft[i];
    w.PictureMaxo[i].Picture = "Maxo";
  }
  w.Timer1.SetInterval(0);
  w.Timer1.SetEnabled(true);
  w.Passadas = 2;
  IniciaPassada(g);
}

void FrmBarajando_Timer1_Timer(Game& g) {
  ShuffleWindow& w = g.ui.shuffle;
  // Piles 2 and 1 slide apart by 100 twips on each tick, and the caption gains a dot.
  w.PictureMaxo[2].Left += 100;
  w.PictureMaxo[1].Left -= 100;
  w.FrmBarajando.Caption += " .";
  w.Passo += 1;
  // After 31 ticks a pass ends. The end of the second pass hides the window, which lets the modal
  // wait in showShuffleWindow return.
  if (w.Passo == 31) {
    w.Passo = 0;
    w.Passadas -= 1;
    IniciaPassada(g);
    if (w.Passadas == 0) unloadShuffleWindow(g);
  } else {
    w.Timer1.SetInterval(50);
  }
}

void Barajar(Game& g, int Numero) {
  GameState& s = g.s;
  const std::string track = std::to_string(s.Trilha);
  if (s.Efeitos) {
    if (s.Musica) TocaMusica(g, "TRILHAS", track, "PAUSE");
    TocaMusica(g, "MELODIAS", "BARAJANDO", "PLAY");
  }
  showShuffleWindow(g);
  if (s.Efeitos) {
    TocaMusica(g, "MELODIAS", "BARAJANDO", "CLOSE");
    if (s.Musica) TocaMusica(g, "TRILHAS", track, "PLAY");
  }
  ProximaCara(g);

  // Positions are drawn up to Numero: never past the deck's last slot.
  Numero = std::clamp(Numero, 1, static_cast<int>(s.Baraja.size()) - 1);
  Random& random = g.platform.random();
  // Reseeding from s.Seed means the same seed always gives the same swaps.
  random.reseed(s.Seed);
  const int k = drawPosition(Numero, random.next());
  for (int i = 1; i <= k; ++i) {
    const int j = drawPosition(Numero, random.next());
    // Slot 0 never moves; slots 1 to k swap with slots 15 to Numero.
    std::swap(s.Baraja[static_cast<std::size_t>(i)], s.Baraja[static_cast<std::size_t>(j)]);
  }
}

void ProximaCara(Game& g) {
  PictureBox& face = g.ui.main.PicturePokerFace;
  int f = static_cast<int>(leadingNumber(face.Tag));
  // An empty Tag reads as 0 and gives Cara01; after Cara27 the faces start again at Cara01.
  f = f == 27 ? 1 : f + 1;
  face.Picture = (f < 10 ? "Cara0" : "Cara") + std::to_string(f);
  face.Tag = std::to_string(f);
}

void DarCartas(Game& g) {
  GameState& s = g.s;
  // An even hand number gives the computer slots 1 to 5 and the player slots 6 to 10; an odd one
  // reverses this.
  const bool pokerFirst = s.NroMao % 2 == 0;
  auto& first = pokerFirst ? s.CartasPoker : s.CartasPlayer;
  auto& second = pokerFirst ? s.CartasPlayer : s.CartasPoker;
  for (std::size_t k = 1; k <= 5; ++k) {
    first[k] = s.Baraja[k];
    second[k] = s.Baraja[k + 5];
  }
}

void OrdenaMao(Game& g, bool Poker) {
  auto& hand = Poker ? g.s.CartasPoker : g.s.CartasPlayer;
  // Every pair among slots 1 to 5 is compared and swapped when out of order, which leaves the hand
  // in ascending CardTag order.
  for (std::size_t i = 1; i <= 4; ++i)
    for (std::size_t j = i + 1; j <= 5; ++j)
      if (CardTag(hand[j].view()) < CardTag(hand[i].view())) std::swap(hand[i], hand[j]);
}

}  // namespace poker
