/*
 * Sets the image keys of a row's five card buttons, or of the nine-card cheat row, from the hands
 * or the deck. An empty key clears a button, and animated drawing pauses after each card.
 */
#include "table/CardDisplay.h"

#include "state/Game.h"
#include "table/Wait.h"
#include "talk/Sound.h"

namespace poker {

void MostraCartas(Game& g, bool Poker, bool /*Aberta*/, bool Anima, bool Limpa) {
  GameState& s = g.s;
  Toolbar& row = Poker ? g.ui.main.ToolbarPoker : g.ui.main.ToolbarPlayer;
  for (int k = 1; k <= 5; ++k) {
    ToolbarButton& button = row.Card(k);
    if (Limpa) {
      button.Image.clear();
    } else if (!Poker) {
      button.Image = s.CartasPlayer[static_cast<std::size_t>(k)].str();
      if (Anima && s.Efeitos) TocaMusica(g, "EFEITOS", "CARTAINI");
    } else {
      // Without the VerCartas cheat, the computer's cards show the back picture held under
      // "FRENTE".
      button.Image = s.VerCartas ? s.CartasPoker[static_cast<std::size_t>(k)].str() : "FRENTE";
      if (Anima && s.Efeitos) TocaMusica(g, "EFEITOS", "CARTASHOW");
    }
    // The pause follows each card even with sound effects off.
    if (Anima) Espera(g, 1, 750);
  }
}

void MostraBaralho(Game& g, bool /*Aberta*/, bool Limpa) {
  GameState& s = g.s;
  Toolbar& row = g.ui.main.ToolbarBaraja;
  for (int k = 1; k <= 9; ++k) {
    ToolbarButton& button = row.Card(k);
    if (Limpa) {
      button.Image.clear();
      continue;
    }
    // Slots 11 to 19: slots 1 to 10 were dealt, so these are the cards the next draws take.
    button.Image = s.Baraja[static_cast<std::size_t>(k + 10)].str();
    if (s.Efeitos) TocaMusica(g, "EFEITOS", "CARTAINI");
    Espera(g, 1, 500);
  }
}

}  // namespace poker
