#pragma once
namespace poker {
class Game;

// The main window's initialisation: defaults, deck, chips, layout, and the
// first hand, before the window is first shown.
void Form_Initialize(Game& g);

}  // namespace poker
