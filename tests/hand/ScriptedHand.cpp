/*
 * Drives whole hands for the scripted-hand tests. Each player button and each turn that opens a
 * round becomes one press through the game's dispatch. script feeds the random source and counts
 * what it fed, so scriptUsedUp can compare that count with the draws actually taken. lay and
 * stackDeck set up a table or the next deal directly in the state, and coming stacks the exchange
 * cards. bet and mark turn amounts and slots into button clicks, while hand and says read cards
 * and captions back as text.
 */
#include "ScriptedHand.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "chips/ChipInput.h"
#include "chips/ChipMath.h"
#include "chips/Stacks.h"
#include "hand/BettingButtons.h"
#include "hand/Call.h"
#include "hand/EndButtons.h"
#include "opponent/Opening.h"
#include "state/ImageLists.h"
#include "table/Exchange.h"
#include "table/Initiative.h"
#include "table/PlayerTurn.h"

namespace poker::testing {

namespace {

// Splits on whitespace; an empty or blank string gives no words, so coming, or stackDeck's default
// next, writes nothing.
std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

}  // namespace

ScriptedHand::ScriptedHand() { deal(kPlayerNothing, kPokerPair); }

void ScriptedHand::pago() { press([this] { CmdPago_Click(game); }); }
void ScriptedHand::tudo() { press([this] { CmdTudo_Click(game); }); }
void ScriptedHand::acabei(int i) { press([this, i] { CmdAcabei_Click(game, i); }); }
void ScriptedHand::sair(int i) { press([this, i] { CmdSair_Click(game, i); }); }
void ScriptedHand::maisUma() { press([this] { CmdMaisUma_Click(game); }); }
void ScriptedHand::confrontar() { press([this] { CmdConfrontar_Click(game); }); }
void ScriptedHand::playerTurn() { press([this] { VezPlayer(game); }); }
void ScriptedHand::pokerOpens() { press([this] { PokerAbreAposta(game); }); }

// Counts add up across a story, including the draws a stackDeck scripts for its shuffle.
void ScriptedHand::script(std::initializer_list<float> draws) {
  platform.random_.script(draws);
  scripted += static_cast<int>(draws.size());
}

::testing::AssertionResult ScriptedHand::scriptUsedUp() const {
  if (platform.random_.drawn == scripted) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << platform.random_.drawn << " draws taken, " << scripted
                                       << " scripted";
}

void ScriptedHand::lay(const char* phase, Table t, std::array<int, 5> J, std::array<int, 5> K,
                       bool pokerMao) {
  table(t);
  registers(J, K);
  s.Jogosessao = phase;
  s.PokerMao = pokerMao;
  SetaMao(game, pokerMao);
}

void ScriptedHand::coming(const std::string& cards) {
  // Index 11 is the first card the exchanges draw, so "3P 4P 5T" fills 11, 12 and 13.
  std::size_t k = 11;
  for (const std::string& c : words(cards)) s.Baraja[k++] = c;
}

void ScriptedHand::stackDeck(const std::string& poker, const std::string& player,
                             const std::string& next) {
  // The side with the initiative of the coming hand is dealt first; a replay
  // keeps the hand number.
  const int number = s.JogoEmpatado ? s.NroMao : s.NroMao + 1;
  // Example: NroMao 1 with no tie gives hand 2, which is even, so the computer's five cards lead
  // the deck.
  const bool pokerFirst = number % 2 == 0;
  std::vector<std::string> wanted = words(pokerFirst ? poker : player);
  for (const std::string& c : words(pokerFirst ? player : poker)) wanted.push_back(c);
  for (const std::string& c : words(next)) wanted.push_back(c);
  // The wanted cards come first, in order, followed by every other card of the 52 images, so each
  // card appears once when the wanted ones are distinct.
  std::vector<std::string> deck = wanted;
  for (int i = 0; i < 52; ++i) {
    const std::string c(kImageListBarajas[static_cast<std::size_t>(i)]);
    if (std::find(wanted.begin(), wanted.end(), c) == wanted.end()) deck.push_back(c);
  }
  // Draws of 0 make the shuffle 15 swaps of slots 1 to 15 with slot 15: a
  // turn of the first fifteen cards, laid out here the other way round.
  s.Baraja[15] = deck[0];
  for (std::size_t i = 1; i <= 14; ++i) s.Baraja[i] = deck[i];
  for (std::size_t i = 16; i <= 52; ++i) s.Baraja[i] = deck[i - 1];
  if (s.Efeitos) script({kText});  // the next shuffle tune
  for (int i = 0; i < 16; ++i) script({0.0F});
}

void ScriptedHand::bet(int n) {
  Toolbar& rack = w.ToolbarPlayerCoins;
  for (auto d = kDenominacoes.rbegin(); d != kDenominacoes.rend(); ++d) {
    // A denomination is used while what is left still covers it and its stack is not empty; any
    // remainder no stack can lay fails the test.
    while (n >= d->value && readStack(rack, d->button) > 0) {
      press([&] { ToolbarPlayerCoins_ButtonClick(game, d->button); });
      n -= d->value;
    }
  }
  ASSERT_EQ(n, 0) << "the rack could not lay the chips";
}

void ScriptedHand::mark(std::initializer_list<int> cards) {
  // Slot k is toolbar button 2k, so slot 3 presses button 6.
  for (int k : cards) press([&] { ToolbarPlayer_ButtonClick(game, 2 * k); });
}

std::string ScriptedHand::hand(bool poker) const {
  std::string out;
  for (std::size_t k = 1; k <= 5; ++k)
    out += (k > 1 ? " " : "") + (poker ? s.CartasPoker : s.CartasPlayer)[k].str();
  return out;
}

std::string ScriptedHand::says(bool poker) const {
  const auto& labels = poker ? w.LabelPokerCaption : w.LabelPlayerCaption;
  return labels[1].Caption + "|" + labels[2].Caption;
}

}  // namespace poker::testing
