/*
 * Checks the showdown pressed from phase "40". The Showdown fixture resets the chips, lays a
 * table, deals both hands, opens the confront frame, notes the clock and clicks "Confrontar". Each
 * test then reads the captions, racks, tie flag, messages, sounds and elapsed time. The cases
 * cover a decided hand and a tie, when the computer's cards are shown, an emptied rack that closes
 * the game, a close pressed during the closing pauses, and the handler called outside its phase.
 */
#include "chips/Chips.h"
#include "hand/EndButtons.h"
#include "hand/Showdown.h"

#include <gtest/gtest.h>

#include "HandFixture.h"

namespace poker::testing {
namespace {

// Every case goes through one helper, so each starts from redistributed chips whatever the
// previous case left.
struct Showdown : HandFixture {
  void showdown(const std::string& player, const std::string& poker, Table t = {900, 40, 40, 1}) {
    ReparteFichas(game);
    table(t);
    deal(player, poker);
    s.Jogosessao = "40";
    w.FraConfrontarJogos.Visible = true;
    w.FraConfrontarJogos.Enabled = true;
    start = now();
    CmdConfrontar_Click(game);
  }
  // The clock reading at the click; now() minus start is the time the showdown's pauses took.
  std::int64_t start = 0;
};

// The names under both speakers, the table's way and the closing melody.
TEST_F(Showdown, TheHigherScoreTakesTheTable) {
  struct Case {
    const char* name;
    const char *player, *poker;
    const char *playerName, *pokerName;
    int P, C;  // racks after the showdown
    bool tie;
  } cases[] = {
      {"two pair over two pair", "AC AD KC KD 2C", "QC QD JC JD 3D", "Par Duplo MAIOR", "Par Duplo",
       981, 999, false},
      {"a higher category takes no suffix", "7C 7D 7P KC 2D", "AC AD 9C 5P 3T", "TRIO", "Par", 981,
       999, false},
      {"nothing against nothing", "KC QD 9D 6P 3T", "AC KD 9C 7P 4T", "Nada", "Nada valor MAIOR",
       900, 1080, false},
      // Same pair and the same sum of ranks: the kickers do not count.
      {"equal scores are a tie", "9C 9D AC 5C 3T", "9P 9T KD 7D 2D", "Par IGUAIS", "Par IGUAIS",
       900, 999, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.PokerMao = true;
    showdown(c.player, c.poker);
    EXPECT_EQ(w.LabelPlayerCaption[1].Caption, c.playerName);
    EXPECT_EQ(w.LabelPokerCaption[1].Caption, c.pokerName);
    // A winner takes the 81 on the table (40 + 40 + 1): the player's 900 becomes 981, and the
    // computer's 999 becomes 1080.
    EXPECT_EQ(s.FichasPlayer, c.P);
    EXPECT_EQ(s.FichasPoker, c.C);
    EXPECT_EQ(s.JogoEmpatado, c.tie);
    // On a tie the 81 stays in play for the next hand instead of reaching a rack.
    EXPECT_EQ(s.FichasMesaPlayer + s.FichasMesaPoker + s.FichasCentro, c.tie ? 81 : 0);
    EXPECT_EQ(s.Jogosessao.trimmed(), "50");
    // A showdown that leaves chips in both racks takes 4000 ms of waits.
    EXPECT_EQ(now() - start, 4000);
    EXPECT_TRUE(w.FraMaisUma.Visible);
    EXPECT_FALSE(w.FraConfrontarJogos.Visible);
    EXPECT_EQ(chipFault(), "");
  }
}

TEST_F(Showdown, TheMessageAndSoundsOfEachOutcome) {
  struct Case {
    const char *player, *poker;
    const char* message;
    std::vector<std::string> sent;
    int shown;  // the computer's cards turned up, one effect each
  } cases[] = {
      {"AC AD KC KD 2C", "QC QD JC JD 3D",
       "Parabéns, Você Ganhou...\r\nAté que chegou finalmente tua vez de ganhar!\r\nContinuamos ?",
       {"Close MUSICAS\\TRILHAS\\INGAME2.WMA", "Play MUSICAS\\MELODIAS\\GANHEI.WAV"}, 0},
      {"QC QD JC JD 3D", "AC AD KC KD 2C",
       "Eu te Ganhei...Siiiiim!\r\nQue Peninha, Meu Garotão...!\r\nOutra Vez ?",
       {"Close MUSICAS\\TRILHAS\\INGAME2.WMA", "Play MUSICAS\\MELODIAS\\GANHEI.WAV"}, 5},
      {"9C 9D AC 5C 3T", "9P 9T KD 7D 2D",
       "Casquinhas!, Fico Tudo na MESA, eueeh!\r\nNa Proxima Mão, Quem vai levar esse "
       "bolão!\r\nVamos Mais Uma ?",
       {"Close MUSICAS\\TRILHAS\\INGAME2.WMA", "Play MUSICAS\\MELODIAS\\PASSOU.WAV"}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    s.Efeitos = true;
    s.Musica = true;
    s.Trilha = 2;
    s.PokerMao = false;
    // The timer runs before the click so that the check that it is off afterwards has something to
    // see stopped.
    w.Timer1.SetInterval(100);
    w.Timer1.SetEnabled(true);
    ReparteFichas(game);
    table({900, 40, 40, 1});
    deal(c.player, c.poker);
    s.Jogosessao = "40";
    // Cleared after the setup, so only the showdown's own commands are compared.
    platform.sound_.commands.clear();
    CmdConfrontar_Click(game);
    // The chips' own sounds aside.
    std::vector<std::string> sent;
    int shown = 0;
    for (const std::string& cmd : platform.sound_.commands) {
      // Only track and melody commands are kept; the card turns are counted separately below.
      if (cmd.find("EFEITOS") == std::string::npos) sent.push_back(cmd);
      if (cmd == "Play MUSICAS\\EFEITOS\\CARTASHOW.WAV") ++shown;
    }
    EXPECT_EQ(sent, c.sent);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(w.LabelPokerMensagem.Caption, c.message);
    EXPECT_FALSE(w.Timer1.Enabled());
  }
}

// The computer's cards are turned up when it holds the initiative or wins;
// a losing hand of nothing is hidden in 4 of 9 draws, and then the
// initiative is dropped.
TEST_F(Showdown, TheComputersCardsAreTurnedUpWhenItHoldsTheInitiative) {
  struct Case {
    const char* name;
    const char *player, *poker;
    bool pokerMao;
    float draw;
    bool shown, pokerMaoAfter;
  } cases[] = {
      {"loses with nothing, an even draw", "2C 2D 9P 6T 4C", "AC KD 9C 7P 3T", true, 4.5F / 9, true,
       true},
      {"loses with nothing, an odd draw", "2C 2D 9P 6T 4C", "AC KD 9C 7P 3T", true, 1.5F / 9, false,
       false},
      {"loses with a pair", "2C 2D 2P 6T 4C", "AC AD 9C 7P 3T", true, 1.5F / 9, true, true},
      {"loses without the initiative", "2C 2D 2P 6T 4C", "AC AD 9C 7P 3T", false, 0, false, false},
      {"wins without the initiative", "AC AD 9C 7P 3T", "2C 2D 2P 6T 4C", false, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.PokerMao = c.pokerMao;
    // Scripted for every case but taken only when the computer loses with nothing. By (t + 0.5) /
    // 9, 4.5/9 is the draw for temperament 4 and 1.5/9 is the draw for temperament 1.
    platform.random_.script({c.draw});
    const int drawn = platform.random_.drawn;
    showdown(c.player, c.poker);
    std::string faces;
    for (std::size_t k = 1; k <= 5; ++k) faces += (k > 1 ? " " : "") + s.CartasPoker[k].str();
    // Cards left face down show FRENTE in all five slots.
    EXPECT_EQ(cardRow(w.ToolbarPoker), c.shown ? faces : "FRENTE FRENTE FRENTE FRENTE FRENTE");
    EXPECT_EQ(s.PokerMao, c.pokerMaoAfter);
    // The draw is taken only for a losing hand of nothing, and not re-seeded.
    EXPECT_EQ(platform.random_.drawn - drawn, std::string(c.name).find("nothing") != std::string::npos ? 1 : 0);
  }
}

TEST_F(Showdown, ADecidedShowdownThatEmptiesARackEndsTheGame) {
  // The computer's rack ends at 0, which adds seven 750 ms pauses and then closes the game,
  // storing the seed with one settings write.
  showdown("AC AD KC KD 2C", "QC QD JC JD 3D", {10, 40, 1930, 0});
  EXPECT_EQ(s.FichasPoker, 0);
  EXPECT_EQ(w.LabelPokerMensagem.Caption.substr(0, 9), "Parabéns");
  EXPECT_FALSE(w.FraMaisUma.Visible);
  EXPECT_EQ(now() - start, 4000 + 7 * 750);
  EXPECT_TRUE(game.closed());
  EXPECT_NE(storedSeed(), "");
  EXPECT_EQ(platform.settings_.writes, 1);
}

TEST_F(Showdown, ClosingDuringTheLastPauseRunsTheClosingStepsOnce) {
  // The close falls at 6000 ms, inside the pauses that follow the first 4000; the clock stops
  // there and the settings are written only once.
  at(4000 + 2000, [this] { CmdSair_Click(game, 2); });
  showdown("QC QD JC JD 3D", "AC AD KC KD 2C", {0, 40, 40, 1900});
  EXPECT_EQ(s.FichasPlayer, 0);
  EXPECT_TRUE(game.closed());
  EXPECT_EQ(platform.settings_.writes, 1);
  EXPECT_EQ(now() - start, 6000);
}

TEST_F(Showdown, ATieWithAnEmptyRackGoesOn) {
  // The player's rack is 0, but a tie gives no chips to either side, so the next hand is offered.
  showdown("9C 9D AC 5C 3T", "9P 9T KD 7D 2D", {0, 40, 40, 1900});
  EXPECT_TRUE(s.JogoEmpatado);
  EXPECT_TRUE(w.FraMaisUma.Visible);
  EXPECT_FALSE(game.closed());
  EXPECT_EQ(now() - start, 4000);
}

TEST_F(Showdown, NothingHappensOutsideItsPhase) {
  for (const char* phase : {"30", "50"}) {
    ReparteFichas(game);
    table({900, 40, 40, 1});
    s.Jogosessao = phase;
    // Called directly rather than through the button; in phases 30 and 50 it moves no chip, keeps
    // the phase and lets no time pass.
    ConfrontarJogos(game);
    EXPECT_EQ(s.FichasMesaPlayer, 40);
    EXPECT_EQ(s.Jogosessao.trimmed(), phase);
    EXPECT_EQ(now(), 0);
  }
}

}  // namespace
}  // namespace poker::testing
