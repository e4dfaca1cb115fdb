#pragma once
// Whole hands told as stories: the cards, every draw of the generator in the
// order the game asks for them, the player's presses, and what must follow.
#include <functional>
#include <initializer_list>
#include <string>

#include "HandFixture.h"

namespace poker::testing {

// The hands most stories deal: the computer's pair of kings against the
// player's nothing.
inline constexpr const char* kPokerPair = "KC KD 9P 7T 2C";
inline constexpr const char* kPlayerNothing = "AC QC 5P 4T 2D";

class ScriptedHand : public HandFixture {
 protected:
  // Deals kPlayerNothing to the player and kPokerPair to the computer.
  ScriptedHand();

  // The draw that gives a decision the temperament t (0 to 8).
  static float T(int t) { return (static_cast<float>(t) + 0.5F) / 9.0F; }
  // The draw that makes "random x-y" come out as v.
  static float pick(int x, int y, int v) {
    return (static_cast<float>(v - x) + 0.5F) / static_cast<float>(y - x + 1);
  }
  // The draw of a caption with several texts: its first text.
  static constexpr float kText = 0.0F;

  // Draws the game will take next, in order.
  void script(std::initializer_list<float> draws);
  // Every draw of the story came from its script, and the script is used up.
  ::testing::AssertionResult scriptUsedUp() const;

  // A table laid by hand in a betting phase or the exchange.
  void lay(const char* phase, Table t, std::array<int, 5> J = {}, std::array<int, 5> K = {},
           bool pokerMao = false);
  // The deck from position 11 on: the cards the exchanges draw.
  void coming(const std::string& cards);
  // The next hand start deals these cards and has these next in the deck;
  // its shuffle's draws are scripted (they come first).
  void stackDeck(const std::string& poker, const std::string& player, const std::string& next = "");

  // One input through the game's dispatch; `waits` then holds its refreshes.
  void press(const std::function<void()>& handler) {
    waits.clear();
    game.handle(handler);
  }
  // The player's buttons, and the turns that open a betting round: one input each.
  void pago();
  void tudo();
  void acabei(int i);
  void sair(int i);
  void maisUma();
  void confrontar();
  void playerTurn();
  void pokerOpens();
  // The player lays n chips from his rack, largest chips first.
  void bet(int n);
  // The player marks the cards in these slots (1 to 5) for the exchange.
  void mark(std::initializer_list<int> cards);

  std::string hand(bool poker) const;  // "KC KD 9P 7T 2C"
  std::string says(bool poker) const;  // caption lines 1 and 2, "line1|line2"
  std::string message() const { return w.LabelPokerMensagem.Caption; }
  std::string phase() const { return s.Jogosessao.trimmed(); }
  // The first chip fault seen at any refresh, or "".
  std::string fault() const { return faults.empty() ? std::string() : faults.front(); }

  int scripted = 0;
};

}  // namespace poker::testing
