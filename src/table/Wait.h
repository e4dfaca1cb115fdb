#pragma once
namespace poker {
class Game;

// Waits Vezes ticks of Intervalo milliseconds while the window keeps
// processing its events. Returns at once once the main window has closed.
void Espera(Game& g, float Vezes, int Intervalo);
void TimerEspera_Timer(Game& g);

}  // namespace poker
