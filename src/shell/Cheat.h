#pragma once
// The cheat mode: the password window and the two views it unlocks.
namespace poker {
class Game;

void MnuTrapassa_Click(Game& g);
void FrmTrapassa_Form_Initialize(Game& g);
// The window closes: the password is compared, the views unlocked or locked.
void FrmTrapassa_Form_Unload(Game& g);
void MnuVerBaralho_Click(Game& g);
void MnuVerCartas_Click(Game& g);

}  // namespace poker
