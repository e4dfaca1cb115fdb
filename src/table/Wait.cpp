#include "table/Wait.h"

#include "state/Game.h"

namespace poker {

void Espera(Game& g, float Vezes, int Intervalo) {
  Timer& timer = g.ui.main.TimerEspera;
  timer.SetInterval(Intervalo);
  timer.SetEnabled(true);
  g.s.ContaEspera = static_cast<std::int32_t>(roundHalfEven(Vezes));
  // A closed window has no timer left to count down: the wait ends there.
  while (g.s.ContaEspera > 0 && !g.closed()) g.waitRound();
  timer.SetEnabled(false);
}

void TimerEspera_Timer(Game& g) { g.s.ContaEspera -= 1; }

}  // namespace poker
