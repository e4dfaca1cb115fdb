#pragma once
namespace poker {
class Game;

// Starts a hand: track, speech, table (unless replaying a tie), shuffle,
// deal, display, phase "10", and the first turn.
void NovaMao(Game& g);
// Game-over test, hand label, initiative and ante.
void ManoMesa(Game& g);

}  // namespace poker
