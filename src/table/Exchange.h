#pragma once
namespace poker {
class Game;

// Opens the player's exchange (phase "20").
void PedeCartasPlayer(Game& g);
// The exchange frame and the pictures over the cards hidden.
void hideExchangeFrame(Game& g);
// Marks or unmarks the card on button n (2, 4, 6, 8, 10) of ToolbarPlayer.
void SelecionaCarta(Game& g, int n);
// Replaces the marked cards from the deck, then sorts and redraws the hand.
void TrocaCartasPlayer(Game& g);

// Card input: the pictures over the player's cards (index 0 to 4) and the
// card buttons themselves (button index 2 to 10).
void PicCartasPlayer_Click(Game& g, int Index);
// KeyAscii: the character code (Space 32, Enter 13).
void PicCartasPlayer_KeyPress(Game& g, int Index, int KeyAscii);
// KeyCode: Left 37, Up 38, Right 39, Down 40; Shift: Shift 1, Ctrl 2, Alt 4.
void PicCartasPlayer_KeyDown(Game& g, int Index, int KeyCode, int Shift);
void PicCartasPlayer_GotFocus(Game& g, int Index);
void PicCartasPlayer_LostFocus(Game& g, int Index);
void ToolbarPlayer_ButtonClick(Game& g, int Button);

}  // namespace poker
