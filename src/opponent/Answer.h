#pragma once
// How the computer's decided answers become chips on the table.
#include <string_view>

namespace poker {
class Game;

// The chips the computer puts for a decided answer (a cover, or a cover and
// a raise): never below 0 and, while its stake is below the player's, never
// below the difference, so a cover always covers; at most its rack. The
// decision itself may be short or even negative.
int ChipsForAnswer(Game& g, int answer);

// The computer lays a decided answer: its jingle over the paused track, the
// answer cut by ChipsForAnswer (and kept so in its register), the chips on
// its pile.
void layAnswer(Game& g, int& answer, std::string_view jingle);

}  // namespace poker
