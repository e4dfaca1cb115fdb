#pragma once
namespace poker {
class Game;

void MontaBaralho(Game& g);
void AjustaTelaBaralho(Game& g);

// Binds the main window's timers and focus events to their handlers.
void attachHandlers(Game& g);

}  // namespace poker
