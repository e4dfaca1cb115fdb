#pragma once
namespace poker {
class Game;

// The closing steps: the music stops and the stored seed moves on.
void Form_Unload(Game& g);

// The main window closes (its close box, "&EMBORA..." after a hand, the end
// of a game): the closing steps run once and the game is marked closed.
void closeMainWindow(Game& g);

}  // namespace poker
