#include "shell/Cheat.h"

#include "state/Game.h"

namespace poker {

void MnuTrapassa_Click(Game& /*g*/) {}

void FrmTrapassa_Form_Initialize(Game& /*g*/) {}

void FrmTrapassa_Form_Unload(Game& /*g*/) {}

void MnuVerBaralho_Click(Game& /*g*/) {}

void MnuVerCartas_Click(Game& /*g*/) {}

}  // namespace poker
