// The player's exchange: opening it, marking cards with the mouse and the
// keyboard, and drawing the marked cards from the deck. A marked card is a
// disabled card button with its picture hidden.
#include "table/Exchange.h"

#include "state/Focus.h"
#include "state/Game.h"
#include "state/Keys.h"
#include "state/Phase.h"
#include "table/CardDisplay.h"
#include "table/PlayerTurn.h"
#include "table/Shuffle.h"
#include "table/Wait.h"
#include "talk/Captions.h"
#include "talk/Sound.h"

namespace poker {

namespace {

constexpr std::int32_t kFocusedCard = 0xC0C000;  // RGB(192, 192, 0)
constexpr std::int32_t kButtonFace = -1;

// Cards can be marked: the exchange is open and "&Acabei" has not closed it.
bool cardInputOpen(const GameState& s) { return isExchange(s) && !s.TrocaPlayerEncerrada; }

bool isCardPicture(int Index) { return Index >= 0 && Index < 5; }

bool isCardButton(int n) {
  return n % 2 == 0 && Toolbar::CardOfButton(n) >= 1 && Toolbar::CardOfButton(n) <= 5;
}

PictureBox& pictureOf(Game& g, int button) {
  return g.ui.main.PicCartasPlayer[static_cast<std::size_t>(Toolbar::CardOfButton(button) - 1)];
}

// A click, Space or Enter on a card picture: the card's button shows pressed
// until TimerKeyPot's next tick.
void selectWithPressedLook(Game& g, int Index) {
  const int button = Toolbar::CardButton(Index + 1);
  g.ui.main.ToolbarPlayer.Button(button).Pressed = true;
  SelecionaCarta(g, button);
  g.ui.main.TimerKeyPot.SetEnabled(true);
}

void showFocusFrames(Game& g, int Index, bool show) {
  for (int k = 4 * Index; k < 4 * Index + 4; ++k)
    g.ui.main.FraCartasFocus[static_cast<std::size_t>(k)].Visible = show;
}

}  // namespace

void PedeCartasPlayer(Game& g) {
  GameState& s = g.s;
  MainWindow& w = g.ui.main;
  if (!isExchange(s) || g.closed()) return;

  hideBettingFrame(g);

  w.FraPedeCartasPlayer.Visible = true;
  w.FraPedeCartasPlayer.Enabled = true;
  w.CmdDesfazer[1].Caption = "&DesFazer";
  w.CmdSair[1].Caption = "&EMBORA...";
  w.CmdAcabei[1].Caption = "&Acabei";

  PictureBox* lowest = nullptr;
  for (int i = 4; i >= 0; --i) {
    if (!w.ToolbarPlayer.Card(i + 1).Enabled) continue;
    PictureBox& pic = w.PicCartasPlayer[static_cast<std::size_t>(i)];
    pic.Visible = true;
    if (!lowest) lowest = &pic;
  }
  MostraLeyenda(g, false, "TROCARCARTAS", 0);
  s.TrocaPlayerEncerrada = false;
  s.CartasSelecionadas = 0;

  // The focus moves last, once the cards take input and every picture is
  // shown: the focused card then draws its frame, and the ring of "&Acabei"
  // passes the focus on to the first card.
  SetFocus(g, w.CmdAcabei[1]);
  if (lowest) SetFocus(g, *lowest);
}

void hideExchangeFrame(Game& g) {
  MainWindow& w = g.ui.main;
  w.FraPedeCartasPlayer.Visible = false;
  w.FraPedeCartasPlayer.Enabled = false;
  for (PictureBox& pic : w.PicCartasPlayer) pic.Visible = false;
}

void SelecionaCarta(Game& g, int n) {
  GameState& s = g.s;
  if (!cardInputOpen(s) || !isCardButton(n)) return;
  ToolbarButton& button = g.ui.main.ToolbarPlayer.Button(n);
  PictureBox& pic = pictureOf(g, n);
  button.Enabled = !button.Enabled;
  if (button.Enabled) {
    if (s.CartasSelecionadas > 0) --s.CartasSelecionadas;
    pic.Visible = true;
  } else {
    ++s.CartasSelecionadas;
    pic.Visible = false;
  }
  // One mark too many is taken back at once.
  if (s.CartasSelecionadas > s.QuantasCartas) {
    button.Enabled = true;
    pic.Visible = true;
    --s.CartasSelecionadas;
  }
  if (s.Efeitos) TocaMusica(g, "EFEITOS", "CARTASEL");
}

void TrocaCartasPlayer(Game& g) {
  GameState& s = g.s;
  if (!isExchange(s)) return;
  Toolbar& row = g.ui.main.ToolbarPlayer;
  s.TrocaPlayer = 0;
  for (int k = 1; k <= 5; ++k) {
    ToolbarButton& button = row.Card(k);
    if (button.Enabled) continue;
    Espera(g, 1, 1000);
    ++s.TrocaPlayer;
    // Cards 1 to 10 were dealt; a first drawer takes 11 on, the second one
    // starts after all the positions the first was allowed to take.
    const int position = s.PokerMao ? 10 + s.TrocaPoker + s.TrocaPlayer : 10 + s.TrocaPlayer;
    const Carta card = s.Baraja[static_cast<std::size_t>(position)];
    s.CartasPlayer[static_cast<std::size_t>(k)] = card;
    button.Enabled = true;
    button.Image = card.str();
    if (s.Efeitos) TocaMusica(g, "EFEITOS", "CARTAMESA");
  }
  MostraLeyenda(g, false, "PEDECARTAS", s.TrocaPlayer);
  Espera(g, 2, 1000);
  OrdenaMao(g, false);
  MostraCartas(g, false, true, false, false);
  Espera(g, 1, 750);
}

void PicCartasPlayer_Click(Game& g, int Index) {
  if (cardInputOpen(g.s) && isCardPicture(Index)) selectWithPressedLook(g, Index);
}

void PicCartasPlayer_KeyPress(Game& g, int Index, int KeyAscii) {
  if (!cardInputOpen(g.s) || !isCardPicture(Index)) return;
  if (KeyAscii == keys::kSpace || KeyAscii == keys::kEnter) selectWithPressedLook(g, Index);
}

void PicCartasPlayer_KeyDown(Game& g, int /*Index*/, int KeyCode, int /*Shift*/) {
  if (!cardInputOpen(g.s)) return;
  SendArrowAsTab(g, KeyCode);
}

void PicCartasPlayer_GotFocus(Game& g, int Index) {
  if (!cardInputOpen(g.s) || !isCardPicture(Index)) return;
  if (!g.ui.main.ToolbarPlayer.Card(Index + 1).Enabled) return;
  showFocusFrames(g, Index, true);
  g.ui.main.PicCartasPlayer[static_cast<std::size_t>(Index)].BackColor = kFocusedCard;
}

void PicCartasPlayer_LostFocus(Game& g, int Index) {
  if (!isCardPicture(Index)) return;
  showFocusFrames(g, Index, false);
  g.ui.main.PicCartasPlayer[static_cast<std::size_t>(Index)].BackColor = kButtonFace;
}

void ToolbarPlayer_ButtonClick(Game& g, int Button) {
  if (cardInputOpen(g.s) && isCardButton(Button)) SelecionaCarta(g, Button);
}

}  // namespace poker
