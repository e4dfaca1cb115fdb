#pragma once
// The card-back chooser and the install of the chosen design.
namespace poker {
class Game;

void MnuFundos_Click(Game& g);
// The design `Fundo` goes under the card rows' keys "FRENTE" and "DORSO".
void InstallDesignPictures(Game& g);
void FrmSelFundos_Form_Activate(Game& g);
void FrmSelFundos_Command2_Click(Game& g);  // "D e s f a z e r"
// Index: the row (0 to 3); Button: the clicked button's position (1 to 10).
void FrmSelFundos_ToolbarCartas_ButtonClick(Game& g, int Index, int Button);
void FrmSelFundos_Command1_Click(Game& g);  // "OK": the preview
void FrmSelFundos_Form_Unload(Game& g);

}  // namespace poker
