#pragma once
namespace poker {
class Game;

void Form_Unload(Game& g);
void MontaBaralho(Game& g);
void AjustaTelaBaralho(Game& g);
// Advances the random seed kept in the user's settings store by one draw.
void SalvaSeed(Game& g);

// The main window closes (its close box, "&EMBORA..." after a hand, the end
// of a game): the closing steps run once and the game is marked closed.
void closeMainWindow(Game& g);

// Binds the main window's timers and focus events to their handlers.
void attachHandlers(Game& g);

}  // namespace poker
