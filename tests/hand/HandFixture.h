#pragma once
// A game with the hand's handlers bound and the default settings, and short
// ways to lay a table by hand, deal chosen cards and watch what a handler
// did before the computer's turn that follows it changed the table again.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "GameFixture.h"

namespace poker::testing {

struct Table {
  int P = 0, PS = 0, CS = 0, POT = 0;  // the computer's rack holds the rest
};

// The table at one refresh of the window (after a handler, before a wait).
struct Snapshot {
  std::string phase;
  int P, C, PS, CS, POT;
  std::array<int, 5> J;  // J1, J2, J3, JF, JF2
  int pile;              // the value shown on the player's pile
  std::string playerSays, pokerSays;
  bool betting;   // the betting frame is up
  bool pokerMao;
};

class HandFixture : public GameFixture {
 protected:
  HandFixture();

  // Racks, stakes laid from them, and the middle pile, as given.
  void table(Table t);
  void registers(std::array<int, 5> J, std::array<int, 5> K = {});
  // Both hands, as "AC KD 9P 7T 2C", sorted as a deal sorts them.
  void deal(const std::string& player, const std::string& poker);

  Snapshot snap();
  // The table at the first wait after now (the handler's own part).
  const Snapshot& first() const { return waits.at(0); }

  // The first broken rule of the chips ("" when all hold): counts conserved,
  // piles worth their stakes, no register or stake below 0, no chip move of
  // a negative amount asked.
  std::string chipFault();

  std::vector<Snapshot> waits;       // one per refresh inside a wait
  std::vector<int> playerMoves;      // amounts the player's moves asked
  std::vector<std::string> faults;   // chip faults seen at any refresh
};

// Card keys of one side's five card buttons.
std::string cardRow(const Toolbar& t);

// A test's name from the words of its case: "the limit caps it" gives
// "TheLimitCapsIt".
std::string caseName(std::string_view words);

}  // namespace poker::testing
