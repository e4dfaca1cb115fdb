/*
 * Tests the computer opponent's building blocks one at a time on the OpponentTable fixture.
 * chips() sets the player's rack, the computer's rack, both stakes and optionally the middle pile.
 * seen() records captions, chip moves, waits and shown frames in order, commands records sound
 * commands, and chipFault() checks the chip totals after each block. The cases cover when betting
 * is closed, locking the player's inputs, the sound blocks, raise detection, paying the winner,
 * the end-of-hand and showdown screens, the exchange hand-off, the computer folding, and the
 * player refusing to cover.
 */
#include "opponent/Blocks.h"
#include "state/Focus.h"
#include "talk/Jingles.h"

#include <gmock/gmock.h>

#include <functional>

#include "OpponentFixture.h"

namespace poker::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Blocks = OpponentTable;

// ---- ApostasFechadas ----

struct Closed {
  // P and C are the player's and computer's racks; PS and CS are their stakes on the table.
  int P, C, PS, CS;
  bool closed;
};

class BettingClosed : public OpponentTable, public ::testing::WithParamInterface<Closed> {};

TEST_P(BettingClosed, FollowsBothRacksAndStakes) {
  const Closed c = GetParam();
  chips(c.P, c.C, c.PS, c.CS);
  EXPECT_EQ(ApostasFechadas(game), c.closed);
  EXPECT_EQ(chipFault(), "");
}

// Betting is closed when both racks are empty. When only one rack is empty, betting stays open
// only if that side's stake is above the other's, since the other side can still answer. When both
// racks hold chips, betting is always open.
INSTANTIATE_TEST_SUITE_P(Table, BettingClosed,
                         ::testing::Values(Closed{0, 0, 10, 50, true},    // both racks empty
                                           Closed{0, 0, 50, 10, true},    //   whatever the stakes
                                           Closed{0, 10, 20, 20, true},   // player out, stakes level
                                           Closed{0, 10, 20, 30, true},   // player out, below
                                           Closed{0, 10, 30, 20, false},  // player out, above: answer
                                           Closed{10, 0, 20, 20, true},   // computer out, level
                                           Closed{10, 0, 30, 20, true},   // computer out, below
                                           Closed{10, 0, 20, 30, false},  // computer out, above
                                           Closed{10, 10, 0, 0, false},   // both can bet
                                           Closed{10, 10, 20, 30, false}));

// ---- TravaPlayer ----

TEST_F(Blocks, TravaPlayerLocksEveryInputOfThePlayerAndNothingElse) {
  // Every player input is switched on first, so each one that ends up off was switched off by
  // TravaPlayer.
  w.FraPedeCartasPlayer.Visible = w.FraPedeCartasPlayer.Enabled = true;
  w.FraApostaPlayer.Visible = w.FraApostaPlayer.Enabled = true;
  w.FraMaisUma.Visible = true;
  w.FraConfrontarJogos.Visible = true;
  for (PictureBox& p : w.PicCartasPlayer) p.Visible = true;
  for (PictureBox& p : w.PicFichasPlayer) p.Enabled = true;
  for (ToolbarButton& b : w.ToolbarPlayer.Buttons) b.Enabled = true;

  TravaPlayer(game);

  EXPECT_FALSE(w.FraPedeCartasPlayer.Visible || w.FraPedeCartasPlayer.Enabled);
  EXPECT_FALSE(w.FraApostaPlayer.Visible || w.FraApostaPlayer.Enabled);
  for (const PictureBox& p : w.PicCartasPlayer) EXPECT_FALSE(p.Visible);
  for (const PictureBox& p : w.PicFichasPlayer) EXPECT_FALSE(p.Enabled);
  // The even-numbered coin buttons are checked even though they were not switched on beforehand.
  for (int b : {2, 4, 6, 8}) EXPECT_FALSE(w.ToolbarPlayerCoins.Button(b).Enabled);
  // The showdown frame, the one-more frame and the player's main toolbar must survive the lock.
  EXPECT_TRUE(w.FraMaisUma.Visible);
  EXPECT_TRUE(w.FraConfrontarJogos.Visible);
  for (int b : {2, 4, 6, 8, 10}) EXPECT_TRUE(w.ToolbarPlayer.Button(b).Enabled);
}

// ---- The sound blocks ----

struct SoundCase {
  const char* name;
  bool efeitos, musica;
  std::function<void(Game&)> run;
  std::vector<std::string> heard;
};

class SoundBlocks : public OpponentTable, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SoundBlocks, SendExactlyTheirCommands) {
  const SoundCase& c = GetParam();
  sound(c.efeitos, c.musica);
  GetParam().run(game);
  EXPECT_EQ(commands, c.heard);
}

// The in-game track and the directory that jingle files are taken from.
const std::string kTrack = "MUSICAS\\TRILHAS\\INGAME1.MP3";
const std::string kMelody = "MUSICAS\\MELODIAS\\";

// A jingle plays only with effects on, and the track is paused first only when music is on too.
// RetomaTrilha restarts the track only with music on; given a name, it first closes that jingle,
// even without music. The fold jingle EMBORA uses .MP3 where the others use .WAV.
INSTANTIATE_TEST_SUITE_P(
    Table, SoundBlocks,
    ::testing::Values(
        SoundCase{"JingleOverTheTrack", true, true, [](Game& g) { TocaVinheta(g, "ABRE"); },
                  {"Pause " + kTrack, "Play " + kMelody + "ABRE.WAV"}},
        SoundCase{"JingleWithoutMusic", true, false, [](Game& g) { TocaVinheta(g, "NOABRE"); },
                  {"Play " + kMelody + "NOABRE.WAV"}},
        SoundCase{"JingleSilent", false, true, [](Game& g) { TocaVinheta(g, "ABRE"); }, {}},
        SoundCase{"ResumeLeavesTheJingle", true, true, [](Game& g) { RetomaTrilha(g); },
                  {"Play " + kTrack}},
        SoundCase{"ResumeWithoutMusic", true, false, [](Game& g) { RetomaTrilha(g); }, {}},
        SoundCase{"ResumeClosingTheJingle", true, true, [](Game& g) { RetomaTrilha(g, "APOSTA"); },
                  {"Close " + kMelody + "APOSTA.WAV", "Play " + kTrack}},
        SoundCase{"CloseWithoutMusic", true, false, [](Game& g) { RetomaTrilha(g, "NOABRE"); },
                  {"Close " + kMelody + "NOABRE.WAV"}},
        SoundCase{"CloseSilent", false, true, [](Game& g) { RetomaTrilha(g, "APOSTA"); }, {}},
        SoundCase{"Cover", true, true, [](Game& g) { TocaCobertura(g); },
                  {"Play " + kMelody + "APOSTA.WAV", "Play " + kTrack}},
        SoundCase{"CoverWithoutMusic", true, false, [](Game& g) { TocaCobertura(g); },
                  {"Play " + kMelody + "APOSTA.WAV"}},
        SoundCase{"CoverSilent", false, false, [](Game& g) { TocaCobertura(g); }, {}},
        SoundCase{"EndOfHand", true, true, [](Game& g) { SomFimDeMao(g, "GANHEI"); },
                  {"Close All", "Play " + kMelody + "GANHEI.WAV"}},
        SoundCase{"EndOfHandFold", true, true, [](Game& g) { SomFimDeMao(g, "EMBORA"); },
                  {"Close All", "Play " + kMelody + "EMBORA.MP3"}},
        SoundCase{"EndOfHandWithoutMusic", true, false, [](Game& g) { SomFimDeMao(g, "PASSOU"); },
                  {"Play " + kMelody + "PASSOU.WAV"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Music is off in both rounds. With effects off, SomFimDeMao leaves Timer1 running and MusicTime
// at 42. With effects on, it stops the timer and resets MusicTime to 0.
TEST_F(Blocks, TheEndOfAHandStopsTheMusicClockOnlyWithEffectsOn) {
  for (bool efeitos : {false, true}) {
    sound(efeitos, false);
    w.Timer1.SetInterval(100);
    w.Timer1.SetEnabled(true);
    s.MusicTime = 42;
    SomFimDeMao(game, "WAIT");
    EXPECT_EQ(w.Timer1.Enabled(), !efeitos);
    EXPECT_EQ(s.MusicTime, efeitos ? 0 : 42);
  }
}

// ---- PokerPoeFichas and TestaAumento ----

struct Put {
  // n is the number of chips the computer puts. openingRound selects phase 10 and the
  // EUAUMENTEIABRE caption, or phase 30 and EUAUMENTEI.
  int P, PS, CS, n;
  bool openingRound;
  bool raise;
};

class RaiseTest : public OpponentTable, public ::testing::WithParamInterface<Put> {};

TEST_P(RaiseTest, APutOverThePlayersStakeIsARaiseHeCanAnswer) {
  const Put c = GetParam();
  // The computer's rack is fixed at 500, so it must hold 500 - n afterwards.
  chips(c.P, 500, c.PS, c.CS);
  s.Jogosessao = c.openingRound ? "10" : "30";
  s.PokerMao = false;
  PokerPoeFichas(game, c.n);
  const bool raised = TestaAumento(game, c.openingRound ? "EUAUMENTEIABRE" : "EUAUMENTEI", "", c.openingRound);
  EXPECT_EQ(raised, c.raise);
  EXPECT_EQ(s.FichasMesaPoker, c.CS + c.n);
  EXPECT_EQ(s.FichasPoker, 500 - c.n);
  EXPECT_EQ(chipFault(), "");
  // d is how far the computer's stake now exceeds the player's, the amount both raise captions
  // show.
  const int d = s.FichasMesaPoker - s.FichasMesaPlayer;
  if (c.raise) {
    EXPECT_TRUE(s.PokerMao);
    EXPECT_EQ(w.PictureMão.Picture, "SetaAcima");
    EXPECT_THAT(seen(), ElementsAre("chips C " + std::to_string(c.n),
                                    says(true, c.openingRound ? "EUAUMENTEIABRE" : "EUAUMENTEI", d),
                                    says(false, "CUBRIRAPOSTA", d), "wait 2x750", "show betting"));
  } else {
    EXPECT_FALSE(s.PokerMao);
    EXPECT_THAT(seen(), ElementsAre("chips C " + std::to_string(c.n)));
  }
}

// Row one: CS 10 + 25 = 35 > PS 20, a raise with d = 15. Row two reaches 20, level, so it is only
// a cover. Row three reaches 30 < 40. An empty player rack blocks the raise in the opening round,
// but in the final round 35 > 20 alone counts.
INSTANTIATE_TEST_SUITE_P(Table, RaiseTest,
                         ::testing::Values(Put{100, 20, 10, 25, true, true},
                                           Put{100, 20, 10, 10, true, false},   // level: a cover
                                           Put{100, 40, 10, 20, true, false},   // still below
                                           Put{0, 20, 10, 25, true, false},     // player out: closed
                                           Put{100, 20, 10, 25, false, true},
                                           Put{0, 20, 10, 25, false, true}));   // final: CS > PS alone

// ---- MesaParaVencedor, FimDeMao, MostraConfronto, ParaTroca ----

TEST_F(Blocks, TheWinnerTakesBothPilesAndTheMiddleAndSettlesATie) {
  for (bool poker : {true, false}) {
    // The fifth argument is the middle pile. 30 + 45 + 7 = 82 goes to the winner, so 282 for the
    // computer or 182 for the player.
    chips(100, 200, 30, 45, 7);
    s.JogoEmpatado = true;
    MesaParaVencedor(game, poker);
    EXPECT_EQ(s.FichasMesaPlayer + s.FichasMesaPoker + s.FichasCentro, 0);
    EXPECT_EQ(poker ? s.FichasPoker : s.FichasPlayer, (poker ? 200 : 100) + 82);
    EXPECT_FALSE(s.JogoEmpatado);
    EXPECT_EQ(chipFault(), "");
  }
}

TEST_F(Blocks, FimDeMaoShowsTheMessageAndEndsTheHand) {
  s.Jogosessao = "31";
  // The lines are joined with CRLF into a single message.
  FimDeMao(game, {"Um", "Dois", "Três"});
  EXPECT_EQ(message(), "Um\r\nDois\r\nTrês");
  EXPECT_EQ(s.Jogosessao.str(), "50");
  EXPECT_TRUE(w.FraMaisUma.Visible && w.FraMaisUma.Enabled);
  EXPECT_TRUE(w.FraPokerMensagem.Visible && w.FraPokerMensagem.Enabled);
  EXPECT_EQ(w.ActiveControl, &w.CmdMaisUma);
}

TEST_F(Blocks, MostraConfrontoWaitsForTheShowdown) {
  s.Jogosessao = "31";
  MostraConfronto(game);
  EXPECT_EQ(s.Jogosessao.str(), "40");
  EXPECT_TRUE(w.FraConfrontarJogos.Visible && w.FraConfrontarJogos.Enabled);
  EXPECT_EQ(w.ActiveControl, &w.CmdConfrontar);
}

// From phase 13, ParaTroca moves to the exchange and records in PokerJaTrocou whether the
// computer, holding the initiative, has already drawn. Only then does the clock advance, because
// of the draw's waits.
TEST_F(Blocks, ParaTrocaLetsTheInitiativeDrawFirst) {
  hands("KC KD 9P 7T 2C", "AC QD 8P 6T 3C");
  for (bool poker : {false, true}) {
    s.Jogosessao = "13";
    s.PokerMao = poker;
    const std::int64_t start = now();
    ParaTroca(game);
    EXPECT_EQ(s.Jogosessao.str(), "20");
    EXPECT_EQ(s.PokerJaTrocou.get(), poker);
    EXPECT_FALSE(s.PokerJaTrocou.empty());
    // The computer's draw takes its waits; the player's exchange opens after it.
    EXPECT_EQ(now() - start > 0, poker);
    EXPECT_TRUE(w.FraPedeCartasPlayer.Visible);
  }
}

// ---- PokerDesiste ----

TEST_F(Blocks, TheComputerFoldsAndThePlayerTakesTheTable) {
  for (bool finalRound : {false, true}) {
    // The player takes both stakes and the middle: 100 + 30 + 20 + 3 = 153. The computer's rack
    // stays at 200.
    chips(100, 200, 30, 20, 3);
    s.Jogosessao = finalRound ? "30" : "11";
    sound(true, true);
    commands.clear();
    PokerDesiste(game, finalRound);
    std::vector<std::string> expected = {says(true, "EUDESISTI")};
    // Only in the final round does the player's caption announce the 53 chips won.
    if (finalRound) expected.push_back(says(false, "ELEGANHOU", 53));
    // seen() interleaves the sound commands, marked with a leading "> ".
    for (std::string line : {"> Close All", "> Play MUSICAS\\MELODIAS\\WAIT.WAV", "wait 2x1000", "show end"})
      expected.push_back(line);
    const std::vector<std::string> got = seen();
    EXPECT_EQ(got, expected) << finalRound;
    EXPECT_EQ(s.FichasPlayer, 153);
    EXPECT_EQ(s.FichasPoker, 200);
    EXPECT_EQ(message(), "Põe Ser, Mão Ruim, eueeh!\r\nVamos Mais Uma ?");
    EXPECT_EQ(s.Jogosessao.str(), "50");
    EXPECT_EQ(chipFault(), "");
  }
}

// ---- RecusaCobrir ----

TEST_F(Blocks, EverySecondRefusalOfTheGameGivesTheComputerTheTable) {
  EXPECT_TRUE(s.RecusaPlayer.empty());
  // The toggle is never reset: the third refusal, a hand later, only asks again.
  const std::vector<bool> takes = {false, true, false, true};
  for (std::size_t k = 0; k < takes.size(); ++k) {
    // Each round starts with the computer's opening bet of 30 against the player's empty stake,
    // with 2 in the middle.
    chips(100, 200, 0, 30, 2);
    s.Jogosessao = "10";
    RecusaCobrir(game, "EUABRI", 30);
    const std::vector<std::string> got = seen();
    // RecusaPlayer flips on each refusal: it is true after an odd refusal and false after an even
    // one.
    EXPECT_EQ(s.RecusaPlayer.get(), !takes[k]) << k;
    if (!takes[k]) {
      // An odd refusal repeats the bet and asks the player to cover again, without leaving phase
      // 10 or moving chips.
      EXPECT_THAT(got, ElementsAre(says(true, "EUABRI", 30), says(false, "CUBRIRAPOSTA", 30),
                                   "show betting"));
      EXPECT_EQ(s.Jogosessao.str(), "10");
      EXPECT_EQ(s.FichasMesaPoker, 30);
      continue;
    }
    // The betting frame that VezPlayer opened is locked again before anyone sees it.
    EXPECT_THAT(got, ElementsAre(says(true, "EUGANHEI"), says(false, "ELEDESISTIU"),
                                 "wait 2x1000", "show end"));
    // 200 + 30 + 0 + 2 = 232: the computer's own stake, the player's empty one and the middle.
    EXPECT_EQ(s.FichasPoker, 232);
    EXPECT_EQ(s.FichasCentro, 0);
    EXPECT_FALSE(w.FraApostaPlayer.Visible);
    EXPECT_EQ(message(),
              "Pode deixar, Eu levo tudo por você, Obrigada!\r\nPeninha, Garotão...!\r\nOutra Vez ?");
    EXPECT_EQ(s.Jogosessao.str(), "50");
    EXPECT_EQ(chipFault(), "");
  }
}

}  // namespace
}  // namespace poker::testing
