#pragma once
// A game on the test platform with the chip handlers bound, and short ways
// to set and read racks, piles and the sounds played.
#include <span>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "chips/ChipMath.h"

namespace poker::testing {

class ChipFixture : public GameFixture {
 protected:
  ChipFixture();

  Toolbar& rack(bool poker) { return poker ? w.ToolbarPokerCoins : w.ToolbarPlayerCoins; }
  // Writes the four stacks (buttons enabled) and the side's total to match.
  void setRack(bool poker, StackCounts c);
  StackCounts counts(bool poker);
  // The four picture keys, stacks of 1, 5, 10, 50 ("" for a button without one).
  std::vector<std::string> keys(bool poker);
  std::vector<bool> enabled(bool poker);

  // Lays chips on a pile from index 0, hiding the rest.
  void setPile(std::span<PictureBox> pile, const std::vector<int>& chips);
  void setPile(bool poker, const std::vector<int>& chips);
  // The tags of a pile's chips, up to its first hidden picture.
  std::vector<int> pile(std::span<const PictureBox> pile);
  std::vector<int> pile(bool poker);
  std::vector<int> centre();

  // The effect names played since the last call ("FICHAS_1", ...); a
  // "FICHAS" sent four times over counts once.
  std::vector<std::string> effects();
};

}  // namespace poker::testing
