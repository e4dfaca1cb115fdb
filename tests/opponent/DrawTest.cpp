/*
 * Tests TrocaCartasPoker, the computer's draw during the exchange. The fixture deals the computer
 * a pair of kings against a player holding nothing, in phase 20, with the initiative and mood 4.
 * Each case checks the computer's target hand in JogoAlvo, the number of cards taken in
 * TrocaPoker, the final hand, the ordered log of captions, card faces and waits, and the clock.
 * hand() reads the computer's slots 1 to 5, and deck() overwrites deck slots to fix the cards
 * drawn.
 */
#include <gmock/gmock.h>

#include "Hands.h"
#include "OpponentFixture.h"
#include "opponent/Draw.h"

namespace poker::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Draw : public OpponentTable {
 protected:
  Draw() {
    hands(kPokerPair, kPlayerNothing);  // kings, 9, 7, 2
    s.Jogosessao = "20";
    s.PokerMao = true;
    mood(4);  // one pair may take three cards
  }
  // The slots of CartasPoker are read 1 to 5, joined by single spaces.
  std::string hand() {
    std::string out;
    for (std::size_t k = 1; k <= 5; ++k) out += (k > 1 ? " " : "") + s.CartasPoker[k].str();
    return out;
  }
  // Writes the given cards into consecutive deck slots starting at from, so a test controls what
  // is drawn.
  void deck(int from, std::initializer_list<const char*> cards) {
    for (const char* c : cards) s.Baraja[static_cast<std::size_t>(from++)] = c;
  }
};

TEST_F(Draw, TheFirstDrawerTakesTheCardsAfterTheDealAndShowsThemOneByOne) {
  // Deck cards 11 to 13 are the queens of spades and clubs and the jack of
  // hearts: two pair, so the 9, 7 and 2 go.
  sound(true, false);
  TrocaCartasPoker(game);
  EXPECT_EQ(s.JogoAlvo, "P212P12T13C13D");
  EXPECT_EQ(s.TrocaPoker, 3);
  // The three 1000 ms waits come first. The discarded cards then turn face down one at a time, the
  // new cards are shown one at a time, and the whole hand is finally turned face up.
  EXPECT_THAT(seen(), ElementsAre(says(true, "PEDECARTAS", 3), "wait 1x1000", "wait 1x1000", "wait 1x1000",
                                  "cards FRENTE FRENTE DORSO FRENTE FRENTE", "wait 1x1000",
                                  "cards FRENTE FRENTE DORSO DORSO FRENTE", "wait 1x1000",
                                  "cards FRENTE FRENTE DORSO DORSO DORSO", "wait 1x500",
                                  "cards FRENTE FRENTE QP DORSO DORSO", "wait 1x500",
                                  "cards FRENTE FRENTE QP QT DORSO", "wait 1x500",
                                  "cards FRENTE FRENTE QP QT JC", "wait 1x750",
                                  "cards FRENTE FRENTE FRENTE FRENTE FRENTE", "wait 1x750"));
  // 8000 ms in total: five waits of 1000, three of 500 and two of 750.
  EXPECT_EQ(now(), 5 * 1000 + 3 * 500 + 2 * 750);
  EXPECT_EQ(hand(), "KC KD QP QT JC");
  const std::string ini = "Play MUSICAS\\EFEITOS\\CARTAINI.WAV";
  const std::string show = "Play MUSICAS\\EFEITOS\\CARTASHOW.WAV";
  // With effects on and music off, only the card sounds play: three CARTAINI, then three
  // CARTASHOW.
  EXPECT_THAT(commands, ElementsAre(ini, ini, ini, show, show, show));
  EXPECT_EQ(s.Jogosessao.str(), "20");
}

TEST_F(Draw, TheSecondDrawerTakesTheCardsAfterThePlayers) {
  // With the player holding the initiative, the computer's cards come after the three the player
  // took.
  s.PokerMao = false;
  s.TrocaPlayer = 3;  // deck cards 11 to 13 went to the player
  TrocaCartasPoker(game);
  // Cards 14 to 16 are three jacks: the plan is a full house.
  EXPECT_EQ(s.JogoAlvo, "FU13C13D11D11P11T");
  EXPECT_EQ(hand(), "KC KD JD JP JT");
  // Sound was never switched on, so no commands are sent.
  EXPECT_THAT(commands, IsEmpty());
}

TEST_F(Draw, TheDecidedNumberLimitsTheCardsThePlanWouldChange) {
  s.QuantasCartas = 2;
  TrocaCartasPoker(game);
  EXPECT_EQ(s.TrocaPoker, 2);
  // Three cards are missing from the plan: both captions count the two allowed.
  EXPECT_EQ(seen().front(), says(true, "PEDECARTAS", 2));
  EXPECT_EQ(hand(), "KC KD QP QT 2C");  // the 2 is missing from the plan but stays
  EXPECT_EQ(w.LabelPokerCaption[2].Caption, "Eu Vou ter que pedir 2 Cartinhas do Baralho");
  // One new card fewer than the full draw, so 500 ms less than the first case: 7500.
  EXPECT_EQ(now(), 5 * 1000 + 2 * 500 + 2 * 750);
}

TEST_F(Draw, KeepingTheHandStillTakesTheWaits) {
  // Mood 0 keeps the hand, yet the caption and every wait still run.
  mood(0);
  TrocaCartasPoker(game);
  EXPECT_EQ(s.TrocaPoker, 0);
  EXPECT_EQ(s.JogoAlvo, "P113C13D09P07T02C");
  EXPECT_EQ(hand(), "KC KD 9P 7T 2C");
  EXPECT_THAT(seen(), ElementsAre(says(true, "PEDECARTAS", 0), "wait 1x1000", "wait 1x1000", "wait 1x1000",
                                  "wait 1x1000", "wait 1x1000", "wait 1x750", "wait 1x750"));
  // 6500 ms: five waits of 1000 and two of 750.
  EXPECT_EQ(now(), 6500);
}

TEST_F(Draw, ANewAceMovesToTheFirstSlot) {
  deck(11, {"AP", "3D", "4C"});
  // VerCartas makes the computer's toolbar show its cards. Its even-numbered buttons must follow
  // the reordered hand.
  s.VerCartas = true;
  TrocaCartasPoker(game);
  EXPECT_EQ(hand(), "AP KC KD 4C 3D");
  std::string row;
  for (int b = 2; b <= 10; b += 2) row += w.ToolbarPoker.Button(b).Image + " ";
  EXPECT_EQ(row, "AP KC KD 4C 3D ");
}

TEST_F(Draw, DoesNothingOutsideTheExchange) {
  // In phases 13 and 30, nothing moves: not the caption, the seed, the clock or the hand.
  for (const char* phase : {"13", "30"}) {
    s.Jogosessao = phase;
    w.LabelPokerCaption[2].Caption = "antes";
    s.Seed = 7;
    TrocaCartasPoker(game);
    EXPECT_EQ(w.LabelPokerCaption[2].Caption, "antes");
    EXPECT_EQ(s.Seed, 7);
    EXPECT_EQ(now(), 0);
    EXPECT_EQ(hand(), "KC KD 9P 7T 2C");
  }
}

}  // namespace
}  // namespace poker::testing
