#pragma once
namespace poker {
class Game;

// The main window's initialisation: defaults, deck, chips, layout, and the
// first hand, before the window is first shown.
void Form_Initialize(Game& g);

// Binds every timer and focus event of the game's windows to its handler:
// the main window's (table) and the dialogs' own.
void attachAllHandlers(Game& g);

}  // namespace poker
