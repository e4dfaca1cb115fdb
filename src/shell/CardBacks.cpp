#include "shell/CardBacks.h"

#include "state/Game.h"

namespace poker {

void MnuFundos_Click(Game& /*g*/) {}

void FrmSelFundos_Form_Activate(Game& /*g*/) {}

void FrmSelFundos_Command2_Click(Game& /*g*/) {}

void FrmSelFundos_ToolbarCartas_ButtonClick(Game& /*g*/, int /*Index*/, int /*Button*/) {}

void FrmSelFundos_Command1_Click(Game& /*g*/) {}

void FrmSelFundos_Form_Unload(Game& /*g*/) {}

}  // namespace poker
