// The computer's exchange of cards.
#include "opponent/Draw.h"

#include <array>
#include <string>

#include "rules/Rules.h"
#include "state/Game.h"
#include "state/Phase.h"
#include "table/CardDisplay.h"
#include "table/Shuffle.h"
#include "table/Wait.h"
#include "talk/Captions.h"
#include "talk/Sound.h"

namespace poker {

namespace {

// The numeric card in hand slot i (1 to 5) as the evaluation wrote it.
std::string_view numericCard(const GameState& s, int i) {
  return std::string_view(s.NumerosPoker).substr(static_cast<std::size_t>(3 * i - 3), 3);
}

bool aimedAt(const GameState& s, int i) {
  return s.JogoAlvo.find(numericCard(s, i)) != std::string::npos;
}

}  // namespace

void TrocaCartasPoker(Game& g) {
  GameState& s = g.s;
  if (!isExchange(s)) return;
  MostraLeyenda(g, true, "Clean", 0);
  s.TrocaPoker = 0;
  AvaliaMao(g, true);
  AvaliaMao(g, false);
  DecidePoker(g, "CAR");

  // The replacements follow the first drawer's in the deck, and the plan is
  // made with exactly the cards that will come.
  const int firstCard = s.PokerMao ? 11 : 11 + s.TrocaPlayer;
  if (s.TrocaPoker == 0) {
    s.JogoAlvo = s.JogoPoker.str() + s.NumerosPoker;
  } else {
    MelhorJogoTroca(g, true, firstCard, s.TrocaPoker, "");
  }

  int count = 0;
  for (int i = 1; i <= 5; ++i)
    if (!aimedAt(s, i) && count < s.TrocaPoker) ++count;
  MostraLeyenda(g, true, "PEDECARTAS", count);

  // Which slots show the back of a card being replaced.
  std::array<bool, 6> dorso{};
  Toolbar& row = g.ui.main.ToolbarPoker;
  count = 0;
  for (int i = 1; i <= 5; ++i) {
    Espera(g, 1, 1000);
    if (aimedAt(s, i) || count >= s.TrocaPoker) continue;  // kept
    row.Card(i).Image = "DORSO";
    dorso[static_cast<std::size_t>(i)] = true;
    s.CartasPoker[static_cast<std::size_t>(i)] = s.Baraja[static_cast<std::size_t>(firstCard + count)];
    ++count;
    if (s.Efeitos) TocaMusica(g, "EFEITOS", "CARTAINI", "");
  }
  MostraLeyenda(g, true, "PEDECARTAS", count);

  for (int i = 1; i <= 5; ++i) {
    if (!dorso[static_cast<std::size_t>(i)]) continue;
    Espera(g, 1, 500);
    row.Card(i).Image = s.CartasPoker[static_cast<std::size_t>(i)].str();
    dorso[static_cast<std::size_t>(i)] = false;
    if (s.Efeitos) TocaMusica(g, "EFEITOS", "CARTASHOW", "");
  }

  Espera(g, 1, 750);
  OrdenaMao(g, true);
  MostraCartas(g, true, true, false, false);
  Espera(g, 1, 750);
}

}  // namespace poker
