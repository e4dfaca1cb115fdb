#include "shell/SettingDialogs.h"

#include "state/Game.h"

namespace poker {

void MnuNroCartas_Click(Game& /*g*/) {}

void MnuNroFichas_Click(Game& /*g*/) {}

void MnuTroca_Click(Game& /*g*/) {}

void MnuVFicha_Click(Game& /*g*/) {}

void MnuNome_Click(Game& /*g*/) {}

void FrmNumerodeCartas_Form_Activate(Game& /*g*/) {}

void FrmNumerodeCartas_Command1_Click(Game& /*g*/) {}

void FrmNumerodeCartas_Form_Unload(Game& /*g*/) {}

void FrmNumerodeFichas_Form_Activate(Game& /*g*/) {}

void FrmNumerodeFichas_Command1_Click(Game& /*g*/) {}

void FrmNumerodeFichas_Form_Unload(Game& /*g*/) {}

void FrmQuantasCartas_Form_Activate(Game& /*g*/) {}

void FrmQuantasCartas_Command1_Click(Game& /*g*/) {}

void FrmQuantasCartas_Form_Unload(Game& /*g*/) {}

void MostraNumeroCartas(Game& /*g*/, int /*n*/) {}

void MostraNumeroFichas(Game& /*g*/, int /*n*/) {}

void MostraQuantasCartas(Game& /*g*/, int /*n*/) {}

void FrmValordaFicha_Form_Load(Game& /*g*/) {}

void FrmValordaFicha_Form_Unload(Game& /*g*/) {}

void frmMeuNome_Form_Load(Game& /*g*/) {}

void frmMeuNome_Form_Unload(Game& /*g*/) {}

}  // namespace poker
