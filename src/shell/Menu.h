#pragma once
// The popup menu between hands: where it opens, its five toggles and "Sair".
namespace poker {
class Game;

// Mouse-down on the four surfaces that open the popup. Button: 1 left,
// 2 right, 4 middle; Shift: Shift 1, Ctrl 2, Alt 4; X, Y in twips.
void Form_MouseDown(Game& g, int Button, int Shift, float X, float Y);
void FrameToFiler_MouseDown(Game& g, int Index, int Button, int Shift, float X, float Y);
void ToolbarPlayerCoins_MouseDown(Game& g, int Button, int Shift, float X, float Y);
void ToolbarPlayer_MouseDown(Game& g, int Button, int Shift, float X, float Y);

void MnuLimite_Click(Game& g);
void MnuFullxCor_Click(Game& g);
void MnuTrioXEscada_Click(Game& g);
void MnuMusica_Click(Game& g);
void MnuEfeitos_Click(Game& g);
void MnuSair_Click(Game& g);

// Each toggle's check mark from its setting: at start-up, after a new game
// and after a load. The cheat views' marks belong to the password window.
void markMenuFromSettings(Game& g);

}  // namespace poker
