#pragma once
// The player's chip input: clicks and keys on his rack's stacks, the focus
// frames around them, and the timer that releases a pressed stack or card.
namespace poker {
class Game;

// The player lays one chip from the stack on rack button Index (2, 4, 6, 8).
void PlayerApostaFicha(Game& g, int Index);

// Index i = 0 to 3 names the stack of 1, 5, 10, 50 chips.
void LabelPlayerFichasPOT_Click(Game& g, int i);
void PicFichasPlayer_Click(Game& g, int i);
// key: the character code (Space 32, Enter 13).
void PicFichasPlayer_KeyPress(Game& g, int i, int key);
// keyCode: the key's code (Left 37, Up 38, Right 39, Down 40); shift: the
// Shift (1), Ctrl (2) and Alt (4) keys held.
void PicFichasPlayer_KeyDown(Game& g, int i, int keyCode, int shift);
void PicFichasPlayer_GotFocus(Game& g, int i);
void PicFichasPlayer_LostFocus(Game& g, int i);
// index: the rack button clicked (2, 4, 6, 8 are the stacks).
void ToolbarPlayerCoins_ButtonClick(Game& g, int index);
void TimerKeyPot_Timer(Game& g);

// Binds TimerKeyPot and the stack pictures' focus events to their handlers.
void attachChipHandlers(Game& g);

}  // namespace poker
