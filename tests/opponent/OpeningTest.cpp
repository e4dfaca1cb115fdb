/*
 * Checks PokerVezAbertura, the computer's answer in the opening round. Jogosessao runs from "10"
 * to "13" as the betting levels rise, then moves to "20" for the exchange or "50" for the end of
 * the hand. Fixtures lay raised, covered and tied tables, and each test compares the transcript of
 * words, jingles and frames, with chipFault guarding the chips. Amounts follow the mood: T = 3
 * draws about 0.39, T = 4 draws 0.5 and T = 5 about 0.61.
 */
#include <gmock/gmock.h>

#include "Hands.h"
#include "OpponentFixture.h"
#include "Sounds.h"
#include "opponent/Opening.h"
#include "table/Closing.h"

namespace poker::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// ---- The computer's answer in the opening round ----

class Opening : public OpponentTable {
 protected:
  // Every test starts in phase "10" with a pair against nothing unless it sets otherwise.
  Opening() {
    hands(kPokerPair, kPlayerNothing);
    s.Jogosessao = "10";
  }
};

// Phase "0" and the phases after the round leave the clock at 0, so not even the opening wait
// runs.
TEST_F(Opening, DoesNothingOutsideTheRound) {
  for (const char* phase : {"0", "20", "30", "50"}) {
    s.Jogosessao = phase;
    PokerVezAbertura(game);
    EXPECT_EQ(now(), 0);
    EXPECT_TRUE(s.Jogosessao == phase);
  }
}

// There is one case for each side with an empty rack. No betting can follow, so the exchange
// starts at once with no sound although both are on, and PokerJaTrocou stays false.
TEST_F(Opening, ClosedBettingGoesStraightToTheExchangeWithoutAWord) {
  struct Case {
    int P, C, PS, CS;
  };
  for (Case c : {Case{0, 500, 80, 100}, Case{500, 0, 100, 80}}) {
    chips(c.P, c.C, c.PS, c.CS);
    s.Jogosessao = "10";
    s.PokerMao = false;
    sound(true, true);
    commands.clear();
    PokerVezAbertura(game);
    EXPECT_THAT(seen(), ElementsAre("wait 2x750", says(false, "TROCARCARTAS"), "show exchange"));
    EXPECT_THAT(commands, IsEmpty());
    EXPECT_EQ(s.Jogosessao.str(), "20");
    EXPECT_FALSE(s.PokerJaTrocou.get());
    EXPECT_EQ(chipFault(), "");
  }
}

// There is a pile of 2 in the middle. The first call, with PokerMao false, repeats the computer's
// opening of 30; the second ends the hand, and the computer takes 470 + 30 + 2 = 502.
TEST_F(Opening, AFirstRefusalRepeatsTheOpeningAndASecondTakesTheTable) {
  chips(500, 470, 0, 30, 2);
  s.PokerMao = false;
  PokerVezAbertura(game);
  EXPECT_THAT(seen(), ElementsAre("wait 2x750", says(true, "EUABRI", 30), says(false, "CUBRIRAPOSTA", 30),
                                  "show betting"));
  EXPECT_TRUE(s.PokerMao);
  EXPECT_EQ(s.Jogosessao.str(), "10");

  PokerVezAbertura(game);
  EXPECT_THAT(seen(), ElementsAre("wait 2x750", says(true, "EUGANHEI"), says(false, "ELEDESISTIU"),
                                  "wait 2x1000", "show end"));
  EXPECT_EQ(s.FichasPoker, 502);
  EXPECT_EQ(s.Jogosessao.str(), "50");
  EXPECT_EQ(chipFault(), "");
}

// The player's stake of 10 against the computer's 30 gets a caption amount of 20, which is 30 −
// 10. RecusaPlayer stays empty and the phase moves to "11".
TEST_F(Opening, AShortStakeIsAskedAgainWithoutCountingARefusal) {
  chips(500, 470, 10, 30);
  registers(10, 0, 0, 30, 0, 0);
  PokerVezAbertura(game);
  EXPECT_THAT(seen(), ElementsAre("wait 2x750", says(true, "EUAUMENTEIABRE", 20),
                                  says(false, "CUBRIRAPOSTA", 20), "show betting"));
  EXPECT_TRUE(s.RecusaPlayer.empty());
  EXPECT_TRUE(s.PokerMao);
  EXPECT_EQ(s.Jogosessao.str(), "11");
}

// Mood 4 covers the player's 10 without raising, and PokerMao false leaves the first draw of the
// exchange to the player.
TEST_F(Opening, ThePlayersOpeningIsCoveredAndThePlayerDrawsFirst) {
  chips(490, 990, 10, 0);
  registers(10, 0, 0, 0, 0, 0);
  mood(4);
  PokerVezAbertura(game);
  EXPECT_THAT(seen(), ElementsAre("wait 2x750", says(false, "ELEABRIU", 10), "chips C 10",
                                  says(true, "EUCUBRIABRE", 10), "wait 2x750",
                                  says(false, "TROCARCARTAS"), "show exchange"));
  EXPECT_FALSE(s.PokerMao);
  EXPECT_FALSE(s.PokerJaTrocou.get());
  EXPECT_EQ(s.Jogosessao.str(), "20");
  EXPECT_EQ(chipFault(), "");
}

// Mood 5 draws 5.5 / 9 ≈ 0.61, so the raise is 20 + 0.61 × 79 ≈ 68. Together with the 10 it
// covers, 78 chips go out and PokerAposta1 holds 78.
TEST_F(Opening, ThePlayersOpeningIsRaised) {
  chips(490, 990, 10, 0);
  registers(10, 0, 0, 0, 0, 0);
  sound(true, true);
  mood(5);  // a raise of 20 to 99
  PokerVezAbertura(game);
  EXPECT_THAT(seen(), ElementsAre("wait 2x750", says(false, "ELEABRIU", 10), kTrackPause, play("ABRE"),
                                  "chips C 78", says(true, "EUAUMENTEIABRE", 68),
                                  says(false, "CUBRIRAPOSTA", 68), "wait 2x750", kTrackPlay,
                                  "show betting"));
  EXPECT_TRUE(s.PokerMao);
  EXPECT_EQ(s.PokerAposta1, 78);
  EXPECT_EQ(s.Jogosessao.str(), "11");
}

// Mood 1 folds, and the player gets his 490 plus the stake of 10 and the pile of 1, which makes
// 501.
TEST_F(Opening, TheComputerFoldsToTheOpening) {
  chips(490, 990, 10, 0, 1);
  registers(10, 0, 0, 0, 0, 0);
  mood(1);
  PokerVezAbertura(game);
  EXPECT_THAT(seen(), ElementsAre("wait 2x750", says(true, "EUDESISTI"), says(false, "ELEABRIU", 10),
                                  "wait 2x1000", "show end"));
  EXPECT_EQ(s.FichasPlayer, 501);
  EXPECT_FALSE(s.PokerMao);
  EXPECT_EQ(s.Jogosessao.str(), "50");
  EXPECT_EQ(message(), "Põe Ser, Mão Ruim, eueeh!\r\nVamos Mais Uma ?");
}

// The player raised over the computer's opening of 20 with 50.
class RaisedOpening : public Opening {
 protected:
  // Stakes of 50 against 20 leave 30 for the computer to cover.
  RaisedOpening() {
    chips(450, 970, 50, 20);
    registers(50, 0, 0, 20, 0, 0);
  }
};

TEST_F(RaisedOpening, ACoverAtTheSecondLevelEndsTheRound) {
  sound(true, true);
  mood(4);
  PokerVezAbertura(game);
  EXPECT_THAT(seen(), ElementsAre("wait 2x750", says(false, "ELEAUMENTOUABRE", 30), kTrackPause,
                                  play("APOSTA"), "chips C 30", says(true, "EUCUBRIABRE", 30),
                                  "wait 1x1000", play("APOSTA"), kTrackPlay, says(false, "TROCARCARTAS"),
                                  "show exchange"));
  EXPECT_EQ(s.PokerAposta2, 30);
  EXPECT_FALSE(s.PokerMao);
  EXPECT_EQ(s.Jogosessao.str(), "20");
  EXPECT_EQ(chipFault(), "");
}

// Mood 3 draws 3.5 / 9 ≈ 0.39, so the raise is 5 + 0.39 × 44 ≈ 22, and 30 + 22 = 52 chips go out.
TEST_F(RaisedOpening, ARaiseAtTheSecondLevelClosesItsJingle) {
  sound(true, true);
  mood(3);  // a raise of 5 to 49 over the 30 it covers
  PokerVezAbertura(game);
  EXPECT_THAT(seen(), ElementsAre("wait 2x750", says(false, "ELEAUMENTOUABRE", 30), kTrackPause,
                                  play("APOSTA"), "chips C 52", says(true, "EUAUMENTEIABRE", 22),
                                  says(false, "CUBRIRAPOSTA", 22), "wait 2x750", close("APOSTA"),
                                  kTrackPlay, "show betting"));
  EXPECT_TRUE(s.PokerMao);
  EXPECT_EQ(s.Jogosessao.str(), "11");
}

// The player takes 450 + 50 + 20 = 520.
TEST_F(RaisedOpening, AFoldAtTheSecondLevel) {
  mood(1);
  PokerVezAbertura(game);
  EXPECT_EQ(s.Jogosessao.str(), "50");
  EXPECT_EQ(s.FichasPlayer, 520);
  EXPECT_EQ(chipFault(), "");
}

TEST_F(Opening, ANegativeSecondLevelAnswerStillCoversTheRaise) {
  // The player raised 60 over the computer's 27 with a straight: the
  // decision gives the difference of the first levels, 10 - 27.
  hands(kPokerPair, kPlayerStraight);
  // Chips move by the gap between the stakes, 70 − 27 = 43, which brings the computer's stake
  // level at 70.
  chips(400, 900, 70, 27);
  registers(10, 60, 0, 27, 0, 0);
  s.Jogosessao = "11";
  mood(4);
  PokerVezAbertura(game);
  EXPECT_THAT(seen(), ElementsAre("wait 2x750", says(false, "ELEAUMENTOUABRE", 43), "chips C 43",
                                  says(true, "EUCUBRIABRE", 43), "wait 1x1000",
                                  says(false, "TROCARCARTAS"), "show exchange"));
  EXPECT_EQ(s.PokerAposta2, 43);
  EXPECT_EQ(s.FichasMesaPoker, 70);
  EXPECT_EQ(chipFault(), "");
}

TEST_F(Opening, ANegativeThirdLevelAnswerStillCovers) {
  // J1 10, J2 30, J3 40 against K1 20, K2 40: the decision gives
  // (10 + 30) - (20 + 40) = -20 against a straight.
  hands(kPokerPair, kPlayerStraight);
  // Stakes of 80 against 60 leave 20 to cover, and afterwards both stakes stand at 80.
  chips(400, 900, 80, 60);
  registers(10, 30, 40, 20, 40, 0);
  s.Jogosessao = "12";
  mood(4);
  PokerVezAbertura(game);
  EXPECT_THAT(seen(), ElementsAre("wait 2x750", says(true, "EUCUBRIABRE", 20),
                                  says(false, "ELEAUMENTOUABRE", 20), "chips C 20", "wait 2x750",
                                  says(false, "TROCARCARTAS"), "show exchange"));
  EXPECT_EQ(s.PokerAposta3, 20);
  EXPECT_EQ(s.FichasMesaPoker, 80);
  EXPECT_EQ(chipFault(), "");
}

// The fold gives the player 400 + 65 + 60 = 525.
TEST_F(Opening, AThirdLevelAnswerOfNothingFolds) {
  chips(400, 900, 65, 60);
  registers(10, 30, 25, 20, 40, 0);
  s.Jogosessao = "12";
  mood(0);  // 5 to cover, temperament 0: nothing
  PokerVezAbertura(game);
  EXPECT_EQ(s.Jogosessao.str(), "50");
  EXPECT_EQ(s.FichasPlayer, 525);
  EXPECT_EQ(chipFault(), "");
}

TEST_F(Opening, AfterItsThirdLevelTheComputerCoversWithoutDeciding) {
  struct Case {
    int C, put;
  };
  // The stakes leave a gap of 120 − 80 = 40. With a rack of 25, only 25 goes out, so the cover is
  // capped by what the computer holds.
  for (Case c : {Case{900, 40}, Case{25, 25}}) {
    chips(400, c.C, 120, 80);
    registers(10, 30, 40, 10, 30, 40);
    s.Jogosessao = "13";
    s.Seed = 7;
    PokerVezAbertura(game);
    EXPECT_THAT(seen(), ElementsAre("wait 2x750", says(true, "EUCUBRIABRE", c.put),
                                    says(false, "ELEAUMENTOUABRE", 40), "chips C " + std::to_string(c.put),
                                    "wait 2x750", says(false, "TROCARCARTAS"), "show exchange"));
    EXPECT_EQ(s.Seed, 7);
    EXPECT_EQ(s.PokerAposta3, c.put);
    EXPECT_EQ(s.Jogosessao.str(), "20");
    EXPECT_EQ(chipFault(), "");
  }
}

// Both players pass with JogoEmpatado set. Everything is closed, PASSOU plays, the flag clears,
// and the pile of 2 stays in FichasCentro for the next hand.
TEST_F(Opening, BothPassAndTheMiddlePileWaitsForTheNextHand) {
  chips(500, 500, 0, 0, 2);
  s.JogoEmpatado = true;
  sound(true, true);
  PokerVezAbertura(game);
  EXPECT_THAT(seen(), ElementsAre("wait 2x750", says(true, "EUPASSEI"), says(false, "ELEPASSOU"),
                                  "> Close All", play("PASSOU"), "wait 3x1000", "show end"));
  EXPECT_EQ(message(),
            "Eueee!, As cartas estão carregadas ou Que?\r\nEssa Não Valeu!, Ninguém Merece!\r\nUma Outra ?");
  EXPECT_EQ(s.Jogosessao.str(), "50");
  EXPECT_FALSE(s.JogoEmpatado);
  EXPECT_EQ(s.FichasCentro, 2);
  EXPECT_EQ(chipFault(), "");
}

TEST_F(Opening, AWindowClosedBeforeTheEndOfTheHandShowsNoMessage) {
  chips(500, 500, 0, 0, 2);
  sound(true, true);
  // The close is queued at 2500 ms, inside the end's 3 × 1000 ms wait. The wait stops there, and
  // neither the end frame nor the message appears.
  platform.base.events_.at(2500, [this] { game.handle([this] { closeMainWindow(game); }); });
  PokerVezAbertura(game);
  EXPECT_TRUE(game.closed());
  EXPECT_EQ(now(), 2500);  // the rest of the wait ended with the window
  EXPECT_FALSE(w.FraMaisUma.Visible);
  EXPECT_FALSE(w.FraPokerMensagem.Visible);
  EXPECT_EQ(s.Jogosessao.str(), "50");
  EXPECT_EQ(commands.back(), "Close All");
}

// The computer raised 40 at its second level and the player covered with 20.
class CoveredSecondLevel : public Opening {
 protected:
  // The stakes stand level at 50, and the computer answers the player's cover of 20 at the third
  // level.
  CoveredSecondLevel() {
    chips(450, 950, 50, 50);
    registers(30, 20, 0, 10, 40, 0);
    s.Jogosessao = "11";
    s.PokerMao = true;
  }
};

// Only the first three lines are compared. PokerJaTrocou true and the visible card-request frame
// show that the computer draws first.
TEST_F(CoveredSecondLevel, SettlesTheRoundAndTheComputerDrawsFirst) {
  mood(3);
  PokerVezAbertura(game);
  const std::vector<std::string> got = seen();
  ASSERT_GE(got.size(), 3U);
  EXPECT_THAT(std::vector<std::string>(got.begin(), got.begin() + 3),
              ElementsAre("wait 2x750", says(false, "ELECUBRIUABRE", 20), "wait 2x750"));
  EXPECT_EQ(s.FichasMesaPoker, 50);
  EXPECT_EQ(s.Jogosessao.str(), "20");
  EXPECT_TRUE(s.PokerJaTrocou.get());
  EXPECT_TRUE(w.FraPedeCartasPlayer.Visible);
}

// Mood 4 raises 30 at the third level, which moves the phase to "12".
TEST_F(CoveredSecondLevel, RaisesAtTheThirdLevel) {
  mood(4);
  PokerVezAbertura(game);
  EXPECT_THAT(seen(), ElementsAre("wait 2x750", says(false, "ELECUBRIUABRE", 20), "chips C 30",
                                  says(true, "EUAUMENTEIABRE", 30), says(false, "CUBRIRAPOSTA", 30),
                                  "wait 2x750", "show betting"));
  EXPECT_EQ(s.PokerAposta3, 30);
  EXPECT_TRUE(s.PokerMao);
  EXPECT_EQ(s.Jogosessao.str(), "12");
}

// The computer covers with PokerMao false, and no sound command goes out even though effects and
// music are on.
TEST_F(Opening, ACoverOfTheThirdLevelRaiseEndsTheRoundSilently) {
  chips(450, 950, 90, 90);
  registers(30, 20, 40, 10, 40, 40);
  s.Jogosessao = "12";
  s.PokerMao = false;
  s.Seed = 7;
  sound(true, true);
  PokerVezAbertura(game);
  // Its own words are overwritten by the exchange's prompt before anyone sees them.
  EXPECT_THAT(seen(), ElementsAre("wait 2x750", says(false, "TROCARCARTAS"), "show exchange"));
  EXPECT_THAT(commands, IsEmpty());
  EXPECT_EQ(s.Seed, 7);
  EXPECT_EQ(s.Jogosessao.str(), "20");
}

// After a tied showdown the tied stakes are still on the table and every
// register is 0.
class TiedTable : public Opening {
 protected:
  // The pot and every register are 0, with 40 on each side.
  TiedTable() {
    chips(460, 460, 40, 40, 0);
    s.JogoEmpatado = true;
  }
};

// With effects on and music off, the melody plays and closes with no track lines; the raise of 30
// lands in PokerAposta2.
TEST_F(TiedTable, ARaiseOverTheTiedStakes) {
  sound(true, false);
  mood(4);
  PokerVezAbertura(game);
  EXPECT_THAT(seen(), ElementsAre("wait 2x750", says(false, "ELECUBRIUABRE", 0), play("APOSTA"),
                                  "chips C 30", says(true, "EUAUMENTEIABRE", 30),
                                  says(false, "CUBRIRAPOSTA", 30), "wait 2x750", close("APOSTA"),
                                  "show betting"));
  EXPECT_TRUE(s.PokerMao);
  EXPECT_EQ(s.PokerAposta2, 30);
}

// Mood 3 folds: the player takes 460 + 40 + 40 = 540, and the tie flag clears.
TEST_F(TiedTable, AFoldGivesTheTiedTableToThePlayer) {
  mood(3);
  PokerVezAbertura(game);
  EXPECT_EQ(s.FichasPlayer, 540);
  EXPECT_FALSE(s.JogoEmpatado);
  EXPECT_EQ(s.Jogosessao.str(), "50");
  EXPECT_EQ(chipFault(), "");
}

}  // namespace
}  // namespace poker::testing
