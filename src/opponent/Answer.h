#pragma once
// How the computer's decided answers become chips on the table.
namespace poker {
class Game;

// The chips the computer puts for a decided answer (a cover, or a cover and
// a raise): never below 0 and, while its stake is below the player's, never
// below the difference, so a cover always covers; at most its rack. The
// decision itself may be short or even negative.
int ChipsForAnswer(Game& g, int answer);

}  // namespace poker
