/*
 * Tests PokerVezFinal, the computer's turn in the final betting round, which acts only in phases
 * 30 and 31. The fixture gives the computer a pair of kings against a player holding nothing, at
 * mood 4. finals() sets how much each side has put in this round. Depending on those amounts and
 * the stakes, the computer covers, raises, folds, passes, asks again, or takes the table on a
 * second refusal. expectShowdownPending checks the state that every path ending at the showdown
 * must leave.
 */
#include <gmock/gmock.h>

#include "Hands.h"
#include "OpponentFixture.h"
#include "Sounds.h"
#include "opponent/FinalRound.h"
#include "table/Closing.h"

namespace poker::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class FinalRound : public OpponentTable {
 protected:
  FinalRound() {
    hands(kPokerPair, kPlayerNothing);
    s.Jogosessao = "30";
    mood(4);
  }
  // The final round's registers: the player's level-30 chips and the
  // computer's first and second amounts.
  void finals(int JF, int KF, int KF2 = 0) {
    s.PlayerApostaFinal = JF;
    s.PokerApostaFinal = KF;
    s.PokerApostaFinal2 = KF2;
  }
  // A showdown that has not yet been played: phase 40, the showdown frame up and focused, and the
  // betting frame hidden.
  void expectShowdownPending() {
    EXPECT_EQ(s.Jogosessao.str(), "40");
    EXPECT_TRUE(w.FraConfrontarJogos.Visible && w.FraConfrontarJogos.Enabled);
    EXPECT_EQ(w.ActiveControl, &w.CmdConfrontar);
    EXPECT_FALSE(w.FraApostaPlayer.Visible);
  }
};

TEST_F(FinalRound, DoesNothingOutsideTheRound) {
  // Only phases 30 and 31 produce a turn; the others log nothing and keep their phase.
  for (const char* phase : {"13", "20", "40", "50"}) {
    s.Jogosessao = phase;
    PokerVezFinal(game);
    EXPECT_THAT(seen(), IsEmpty());
    EXPECT_TRUE(s.Jogosessao == phase);
  }
}

TEST_F(FinalRound, ClosedBettingOpensTheShowdownAtOnce) {
  // The player went all in for less than the computer's stake.
  chips(0, 500, 80, 100);
  sound(true, true);
  PokerVezFinal(game);
  EXPECT_THAT(seen(), ElementsAre("show showdown"));
  EXPECT_THAT(commands, IsEmpty());
  EXPECT_EQ(now(), 0);
  expectShowdownPending();
}

TEST_F(FinalRound, ARefusalAsksAgainAndTheNextOfTheGameTakesTheTable) {
  chips(500, 500, 40, 60, 3);
  // The computer bet 20 and the player has put nothing, which counts as a refusal.
  finals(0, 20);
  PokerVezFinal(game);
  EXPECT_THAT(seen(), ElementsAre(says(true, "EUAPOSTEI", 20), says(false, "CUBRIRAPOSTA", 20),
                                  "show betting"));
  EXPECT_TRUE(s.PokerMao);
  EXPECT_TRUE(s.RecusaPlayer.get());
  EXPECT_EQ(s.Jogosessao.str(), "30");

  // The second refusal in the game takes the table: 500 + 40 + 60 + 3 = 603.
  PokerVezFinal(game);
  EXPECT_THAT(seen(), ElementsAre(says(true, "EUGANHEI"), says(false, "ELEDESISTIU"), "wait 2x1000",
                                  "show end"));
  EXPECT_EQ(s.FichasPoker, 603);
  EXPECT_EQ(s.Jogosessao.str(), "50");
  EXPECT_EQ(message(),
            "Pode deixar, Eu levo tudo por você, Obrigada!\r\nPeninha, Garotão...!\r\nOutra Vez ?");
  EXPECT_EQ(chipFault(), "");
}

TEST_F(FinalRound, AShortBetIsAskedAgainWithoutCounting) {
  chips(480, 500, 40, 60);
  // The player put 20 against the computer's 40. The 20 still missing is asked for again,
  // RecusaPlayer stays as it was, and the phase moves to 31.
  finals(20, 40);
  s.RecusaPlayer = true;  // an odd refusal earlier: a counted one would take the table
  PokerVezFinal(game);
  EXPECT_THAT(seen(), ElementsAre(says(true, "EUAUMENTEI", 20), says(false, "CUBRIRAPOSTA", 20),
                                  "show betting"));
  EXPECT_TRUE(s.RecusaPlayer.get());
  EXPECT_EQ(s.Jogosessao.str(), "31");
}

TEST_F(FinalRound, ThePlayersFirstBetIsCoveredAfterTheWait) {
  struct Case {
    int C;
    const char* key;
  };
  // A rack of exactly 30 covers with its last chips, so the caption says all in rather than a
  // cover.
  for (Case c : {Case{500, "EUCUBRI"}, Case{30, "EUAPOSTEITUDO"}}) {
    // The player's stake of 70 against 40 leaves 30 for the computer to cover.
    chips(470, c.C, 70, 40);
    s.Jogosessao = "30";
    finals(30, 0);
    sound(true, true);
    PokerVezFinal(game);
    // With sound on, the ABRE jingle plays over the paused track, which resumes after the wait.
    EXPECT_THAT(seen(), ElementsAre(says(false, "ELEAPOSTOU", 30), kTrackPause, play("ABRE"), "chips C 30",
                                    says(true, c.key, 30), "wait 2x750", kTrackPlay, "show showdown"));
    EXPECT_FALSE(s.PokerMao);
    expectShowdownPending();
    EXPECT_EQ(chipFault(), "");
  }
}

TEST_F(FinalRound, ThePlayersFirstBetIsRaised) {
  hands(kPokerStraight, kPlayerNothing);
  chips(470, 500, 70, 40);
  finals(30, 0);
  PokerVezFinal(game);
  // The straight makes the computer raise. It puts 45, the 30 to cover plus 15, and the player is
  // asked to cover the 15.
  EXPECT_THAT(seen(), ElementsAre(says(false, "ELEAPOSTOU", 30), "chips C 45", says(true, "EUAUMENTEI", 15),
                                  says(false, "CUBRIRAPOSTA", 15), "wait 2x750", "show betting"));
  EXPECT_TRUE(s.PokerMao);
  EXPECT_EQ(s.PokerApostaFinal, 45);
  EXPECT_EQ(s.Jogosessao.str(), "31");
}

TEST_F(FinalRound, AFoldToTheFirstBetShowsWhatThePlayerWins) {
  chips(470, 500, 70, 40, 3);
  finals(30, 0);
  // Mood 1 folds. The player takes 70 + 40 + 3 = 113, so his rack ends at 470 + 113 = 583.
  mood(1);
  PokerVezFinal(game);
  EXPECT_THAT(seen(), ElementsAre(says(true, "EUDESISTI"), says(false, "ELEGANHOU", 113), "wait 2x1000",
                                  "show end"));
  EXPECT_EQ(s.FichasPlayer, 583);
  EXPECT_FALSE(s.PokerMao);
  EXPECT_EQ(message(), "Põe Ser, Mão Ruim, eueeh!\r\nVamos Mais Uma ?");
  EXPECT_EQ(s.Jogosessao.str(), "50");
  EXPECT_EQ(chipFault(), "");
}

TEST_F(FinalRound, AShortAnswerToTheFirstBetStillCovers) {
  // Stakes left uneven by the opening round; the decision's raise of 15 is
  // short of the 30 it must cover.
  hands(kPokerStraight, kPlayerNothing);
  chips(500, 500, 70, 40);
  finals(0, 0);
  PokerVezFinal(game);
  EXPECT_THAT(seen(), ElementsAre(says(false, "ELEAPOSTOU", 30), "chips C 30", says(true, "EUCUBRI", 30),
                                  "wait 2x750", "show showdown"));
  // Only the 30 needed to level the stakes is put, so the computer's stake becomes 40 + 30 = 70.
  EXPECT_EQ(s.PokerApostaFinal, 30);
  EXPECT_EQ(s.FichasMesaPoker, 70);
  EXPECT_EQ(chipFault(), "");
}

// The computer bet 20 and the player raised it with 50.
class RaisedBet : public FinalRound {
 protected:
  RaisedBet() {
    // The player's stake of 90 against 60 leaves 30 for the computer to answer. PokerMao marks the
    // computer as the one that bet.
    chips(450, 500, 90, 60, 2);
    finals(50, 20);
    s.PokerMao = true;
  }
};

TEST_F(RaisedBet, TheCoverShowsTheShowdownBeforeItsWait) {
  sound(true, true);
  PokerVezFinal(game);
  // Here the showdown frame appears before the 1000 ms wait. The jingle is closed and the track
  // restarts only after that wait.
  EXPECT_THAT(seen(), ElementsAre(says(false, "ELEAUMENTOU", 30), "wait 1x200", kTrackPause, play("APOSTA"),
                                  "chips C 30", says(true, "EUCUBRI", 30), "show showdown", "wait 1x1000",
                                  close("APOSTA"), kTrackPlay));
  EXPECT_EQ(s.PokerApostaFinal2, 30);
  EXPECT_FALSE(s.PokerMao);
  expectShowdownPending();
  // The player's coin buttons are off while the showdown waits.
  for (int b : {2, 4, 6, 8}) EXPECT_FALSE(w.ToolbarPlayerCoins.Button(b).Enabled);
  EXPECT_EQ(chipFault(), "");
}

TEST_F(RaisedBet, ACoverWithItsLastChipsStillSaysItCovers) {
  // Unlike the answer to a first bet, the second answer never says "all in".
  chips(450, 30, 90, 60, 2);
  PokerVezFinal(game);
  EXPECT_THAT(seen(), ElementsAre(says(false, "ELEAUMENTOU", 30), "wait 1x200", "chips C 30",
                                  says(true, "EUCUBRI", 30), "show showdown", "wait 1x1000"));
  EXPECT_EQ(s.FichasPoker, 0);
  expectShowdownPending();
  EXPECT_EQ(chipFault(), "");
}

TEST_F(RaisedBet, AFoldAgainstThreeOfAKind) {
  hands(kPokerPair, kPlayerThree);
  // Against three of a kind, the computer folds after its 200 ms wait. The player takes 90 + 60 +
  // 2 = 152, reaching 602.
  PokerVezFinal(game);
  EXPECT_THAT(seen(), ElementsAre(says(false, "ELEAUMENTOU", 30), "wait 1x200", says(true, "EUDESISTI"),
                                  says(false, "ELEGANHOU", 152), "wait 2x1000", "show end"));
  EXPECT_EQ(s.FichasPlayer, 602);
  EXPECT_EQ(s.Jogosessao.str(), "50");
  EXPECT_EQ(chipFault(), "");
}

TEST_F(RaisedBet, ClosingTheWindowDuringTheWaitEndsTheTurnInSilence) {
  sound(true, true);
  // The close fires 700 ms in, inside the 1000 ms wait that runs from 200 to 1200 after the
  // showdown is shown. That is why the phase is already 40.
  platform.base.events_.at(700, [this] { game.handle([this] { closeMainWindow(game); }); });
  PokerVezFinal(game);
  EXPECT_TRUE(game.closed());
  EXPECT_EQ(commands.back(), "Close All");  // the window's own closing step, and nothing after it
  EXPECT_EQ(s.Jogosessao.str(), "40");
  EXPECT_EQ(chipFault(), "");
}

TEST_F(FinalRound, BothPassAndTheStakesMoveToTheMiddle) {
  // Both stakes of 10 plus the middle 1 become the new middle of 21, and the tie flag is cleared.
  chips(480, 480, 10, 10, 1);
  finals(0, 0);
  s.TrocaPlayer = 0;
  s.JogoEmpatado = true;  // a replayed tie: its stakes leave for the middle pile
  sound(true, true);
  PokerVezFinal(game);
  EXPECT_FALSE(s.JogoEmpatado);
  EXPECT_THAT(seen(), ElementsAre(says(true, "EUPASSEI"), says(false, "ELEPASSOU"), "chips C 0", "chips P 0",
                                  "> Close All", play("PASSOU"), "wait 3x1000", "show end"));
  EXPECT_EQ(s.FichasCentro, 21);
  EXPECT_EQ(s.FichasMesaPlayer + s.FichasMesaPoker, 0);
  EXPECT_EQ(message(),
            "Caraíba!, Fico Tudo na MESA, eueeh!\r\nNa Proxima Mão, Quem vai levar esse bolão!\r\n"
            "Vamos Mais Uma ?");
  EXPECT_EQ(s.Jogosessao.str(), "50");
  EXPECT_EQ(chipFault(), "");
}

TEST_F(FinalRound, AfterThePlayersPassTheComputerBets) {
  chips(480, 480, 10, 10);
  finals(0, 0);
  s.TrocaPlayer = 1;  // 80 to 129 chips
  PokerVezFinal(game);
  // The computer passed its turn before this; with these chips it now bets 105 and leaves the
  // phase at 30.
  EXPECT_THAT(seen(), ElementsAre(says(false, "ELEPASSOU"), "chips C 105", says(true, "EUAUMENTEI", 105),
                                  says(false, "CUBRIRAPOSTA", 105), "wait 2x750", "show betting"));
  EXPECT_TRUE(s.PokerMao);
  EXPECT_EQ(s.PokerApostaFinal, 105);
  EXPECT_EQ(s.Jogosessao.str(), "30");
}

// In phase 31 with equal amounts of 40, the bet is covered, so the showdown opens with no wait.
TEST_F(FinalRound, ACoveredBetGoesToTheShowdownWithoutAWait) {
  for (bool poker : {true, false}) {
    chips(460, 460, 80, 80);
    s.Jogosessao = "31";
    finals(40, 40);
    s.PokerMao = poker;
    PokerVezFinal(game);
    std::vector<std::string> expected = {"show showdown"};
    // The cover caption appears only when the computer made the bet the player covered.
    if (poker) expected.insert(expected.begin(), says(false, "ELECUBRIUAPOSTA", 40));
    EXPECT_EQ(seen(), expected);
    EXPECT_EQ(now(), 0);
    expectShowdownPending();
  }
}

}  // namespace
}  // namespace poker::testing
