#pragma once
namespace poker {
class Game;

void Form_Initialize(Game& g);
void Form_Unload(Game& g);
void MontaBaralho(Game& g);
void AjustaTelaBaralho(Game& g);

// The main window closes (its close box, or the game's own close): the
// closing steps run once and the game is marked closed.
void closeMainWindow(Game& g);

// Binds the main window's timers to their handlers.
void attachHandlers(Game& g);

}  // namespace poker
