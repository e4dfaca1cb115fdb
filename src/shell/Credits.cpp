#include "shell/Credits.h"

#include "state/Game.h"

namespace poker {

void MnuAbout_Click(Game& /*g*/) {}

void frmAbout_Form_Load(Game& /*g*/) {}

void frmAbout_Timer1_Timer(Game& /*g*/) {}

void frmAbout_Form_Unload(Game& /*g*/) {}

}  // namespace poker
