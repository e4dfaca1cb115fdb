#pragma once
namespace poker {
class Game;

// "Aposto &TUDO": the player goes all-in.
void CmdTudo_Click(Game& g);
// "&DesFazer": index 0 takes back the latest level's chips, index 1
// unmarks every card of the exchange.
void CmdDesfazer_Click(Game& g, int Index);
// "&Acabei": index 0 ends the betting turn, index 1 the card marking.
void CmdAcabei_Click(Game& g, int Index);

}  // namespace poker
