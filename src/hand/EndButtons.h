#pragma once
namespace poker {
class Game;

// "&EMBORA...": index 0 and 1 fold, index 2 closes the main window.
void CmdSair_Click(Game& g, int Index);
// "&Mais UMA": the table is settled and the next hand starts.
void CmdMaisUma_Click(Game& g);
// "&Confrontar": the showdown.
void CmdConfrontar_Click(Game& g);

}  // namespace poker
