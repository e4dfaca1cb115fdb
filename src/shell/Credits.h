#pragma once
// The credits window and its music.
namespace poker {
class Game;

void MnuAbout_Click(Game& g);
void frmAbout_Form_Load(Game& g);
void frmAbout_Timer1_Timer(Game& g);
void frmAbout_Form_Unload(Game& g);

}  // namespace poker
