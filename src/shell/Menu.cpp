#include "shell/Menu.h"

#include "state/Game.h"

namespace poker {

void Form_MouseDown(Game& /*g*/, int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {}

void FrameToFiler_MouseDown(Game& /*g*/, int /*Index*/, int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {}

void ToolbarPlayerCoins_MouseDown(Game& /*g*/, int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {}

void ToolbarPlayer_MouseDown(Game& /*g*/, int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {}

void MnuLimite_Click(Game& /*g*/) {}

void MnuFullxCor_Click(Game& /*g*/) {}

void MnuTrioXEscada_Click(Game& /*g*/) {}

void MnuMusica_Click(Game& /*g*/) {}

void MnuEfeitos_Click(Game& /*g*/) {}

void MnuSair_Click(Game& /*g*/) {}

}  // namespace poker
