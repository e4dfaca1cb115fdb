/*
 * Checks the computer's first move of a betting round through PokerAbreAposta. In phase "10" the
 * computer opens or passes, and in phase "30" it makes the final bet or passes; in other phases it
 * does nothing. Each test lays both hands, the chips and the mood, then compares the transcript
 * with the registers, pile and turn arrow left behind.
 */
#include <gmock/gmock.h>

#include "Hands.h"
#include "OpponentFixture.h"
#include "Sounds.h"
#include "opponent/Opening.h"

namespace poker::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// ---- The computer opens or bets first ----

using FirstMove = OpponentTable;

// With a pair against nothing and mood 4, the opening is 50. The whole pile goes to
// FichasMesaPoker and PokerAposta1, PokerMao turns true with the arrow up, and the track that
// paused for the jingle plays again.
TEST_F(FirstMove, AnOpeningPutsAFreshPileAndLeavesTheJinglePlaying) {
  hands(kPokerPair, kPlayerNothing);
  sound(true, true);
  mood(4);  // the computer ahead with a pair: 40 to 59 chips
  PokerAbreAposta(game);
  EXPECT_THAT(seen(), ElementsAre(kTrackPause, play("ABRE"), says(true, "EUABRI", 50), "chips C 50",
                                  says(false, "CUBRIRAPOSTA", 50), "wait 2x750", kTrackPlay,
                                  "show betting"));
  EXPECT_EQ(s.FichasMesaPoker, 50);
  EXPECT_EQ(s.PokerAposta1, 50);
  EXPECT_TRUE(s.PokerMao);
  EXPECT_EQ(w.PictureMão.Picture, "SetaAcima");
  EXPECT_EQ(s.Jogosessao.str(), "10");
  EXPECT_EQ(chipFault(), "");
}

// A pass leaves PokerMao false, points the arrow down and puts no chips out; the phase stays "10"
// for the player's opening.
TEST_F(FirstMove, APassHandsTheOpeningToThePlayer) {
  hands(kPokerNothing, kPlayerPair);
  sound(true, false);
  mood(4);  // behind with nothing: no opening
  s.PokerMao = true;
  PokerAbreAposta(game);
  EXPECT_THAT(seen(), ElementsAre(play("NOABRE"), says(true, "EUPASSEI"), says(false, "ABRIRJOGO"),
                                  "wait 2x400", close("NOABRE"), "show betting"));
  EXPECT_FALSE(s.PokerMao);
  EXPECT_EQ(w.PictureMão.Picture, "SetaAbaixo");
  EXPECT_EQ(s.FichasMesaPoker, 0);
  EXPECT_EQ(s.Jogosessao.str(), "10");
}

// Phase "30" is the final round. Mood 4 draws 0.5, so the amount is 5 + 0.5 × 24 = 17 in the
// 5-to-29 range; the stake of 20 grows to 37, and the APOSTA melody is closed before the track
// resumes.
TEST_F(FirstMove, AFirstBetOfTheFinalRoundJoinsThePileAndClosesItsJingle) {
  chips(970, 970, 20, 20);
  hands(kPokerPair, kPlayerNothing);
  s.Jogosessao = "30";
  s.TrocaPlayer = 2;
  sound(true, true);
  mood(4);  // 5 to 29 chips after the player took two cards
  PokerAbreAposta(game);
  EXPECT_THAT(seen(), ElementsAre(kTrackPause, play("APOSTA"), says(true, "EUAPOSTEI", 17), "chips C 17",
                                  says(false, "CUBRIRAPOSTA", 0), "wait 1x1000", close("APOSTA"),
                                  kTrackPlay, "show betting"));
  EXPECT_EQ(s.FichasMesaPoker, 37);
  EXPECT_EQ(s.PokerApostaFinal, 17);
  EXPECT_TRUE(s.PokerMao);
  EXPECT_EQ(chipFault(), "");
}

// With sound off, not a single command reaches the device, as the empty commands list shows.
TEST_F(FirstMove, AFinalPassAsksThePlayerToBetWithoutASound) {
  chips(970, 970, 20, 20);
  hands(kPokerPair, kPlayerNothing);
  s.Jogosessao = "30";
  s.TrocaPlayer = 0;
  mood(4);
  PokerAbreAposta(game);
  EXPECT_THAT(seen(), ElementsAre(says(true, "EUPASSEI"), says(false, "FAZERAPOSTA"), "wait 2x400",
                                  "show betting"));
  EXPECT_THAT(commands, IsEmpty());
  EXPECT_FALSE(s.PokerMao);
  EXPECT_EQ(s.Jogosessao.str(), "30");
}

// The computer's rack is 0 with its ante in the middle pile, so even with a pair it passes and
// PokerAposta1 stays 0.
TEST_F(FirstMove, AComputerWithoutChipsPassesInsteadOfOpening) {
  chips(990, 0, 0, 0, 1);  // its ante took its last chip
  hands(kPokerPair, kPlayerNothing);
  mood(4);
  PokerAbreAposta(game);
  EXPECT_THAT(seen(), ElementsAre(says(true, "EUPASSEI"), says(false, "ABRIRJOGO"), "wait 2x400",
                                  "show betting"));
  EXPECT_EQ(s.PokerAposta1, 0);
  EXPECT_EQ(chipFault(), "");
}

TEST_F(FirstMove, DoesNothingOutsideABettingPhase) {
  hands(kPokerPair, kPlayerNothing);
  // The seen() call before the move empties the transcript, so anything in it afterwards came from
  // the move itself; the frame, seed and phase must stay as they were set.
  for (const char* phase : {"20", "40", "50"}) {
    s.Jogosessao = phase;
    s.Seed = 7;
    w.FraApostaPlayer.Visible = true;
    seen();
    PokerAbreAposta(game);
    EXPECT_THAT(seen(), IsEmpty());
    EXPECT_TRUE(w.FraApostaPlayer.Visible);
    EXPECT_EQ(s.Seed, 7);
    EXPECT_TRUE(s.Jogosessao == phase);
  }
}

}  // namespace
}  // namespace poker::testing
