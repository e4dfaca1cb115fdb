#pragma once
namespace poker {
class Game;
struct Form;

// Shows a window modally: returns when its closing handler has hidden it,
// or at once when the main window has closed.
void ShowModal(Game& g, Form& form);

}  // namespace poker
