#include "chips/Chips.h"
#include "hand/HandStart.h"
#include "shell/GameStart.h"
#include "table/CardDisplay.h"
#include "table/TableSetup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "GameFixture.h"

namespace poker::testing {
namespace {

// A hand start waits 3.2 s for the shuffle window and 750 ms for each of the
// ten cards it draws.
constexpr std::int64_t kHandStart = 3200 + 10 * 750;

// The computer's opening turn waits 2 x 750 ms after it opens, 2 x 400 ms
// after it passes.
std::int64_t openingTurn(const GameState& s) { return s.FichasMesaPoker > 0 ? 1500 : 800; }

struct HandStart : GameFixture {
  HandStart() { attachHandlers(game); }
  std::string hand(bool poker) {
    std::string out;
    for (std::size_t k = 1; k <= 5; ++k) out += (poker ? s.CartasPoker : s.CartasPlayer)[k].str();
    return out;
  }
  std::string row(const Toolbar& t, int buttons) {
    std::string out;
    for (int k = 1; k <= buttons; ++k) out += t.Button(2 * k).Image + " ";
    return out;
  }
};

TEST_F(HandStart, TheFirstHandOpensWithTheComputersAnte) {
  Form_Initialize(game);
  EXPECT_EQ(now(), kHandStart + openingTurn(s));
  EXPECT_EQ(w.LabelManoMesa.Caption, "mão 1");
  EXPECT_EQ(s.NroMao, 2);
  EXPECT_TRUE(s.PokerMao);
  EXPECT_EQ(w.PictureMão.Picture, "SetaAcima");
  EXPECT_EQ(s.FichasPoker + s.FichasMesaPoker, 989);
  EXPECT_EQ(s.FichasPlayer, 990);
  EXPECT_EQ(s.FichasCentro, 1);
  EXPECT_TRUE(w.PictureCoin[0].Visible);
  EXPECT_EQ(w.PictureCoin[0].Tag, "1");
  EXPECT_FALSE(w.PictureCoin[1].Visible);
  EXPECT_EQ(s.Jogosessao.str(), "10");
  EXPECT_TRUE(w.Frm_Principal.Visible);
  EXPECT_EQ(w.PicturePokerFace.Picture, "Cara02");
  EXPECT_EQ(w.Frm_Principal.Width, 10050);
  // The computer holds the initiative: it opens or passes, then the player's
  // betting turn opens.
  EXPECT_NE(w.LabelPokerCaption[1].Caption + w.LabelPokerCaption[2].Caption, "");
  EXPECT_TRUE(w.FraApostaPlayer.Visible);
  EXPECT_EQ(s.Jogosessao.str(), "10");
}

TEST_F(HandStart, TheSecondHandGoesToThePlayer) {
  Form_Initialize(game);
  s.Jogosessao = "50";
  s.PokerAposta1 = 12;
  s.PlayerApostaFinal = 7;
  const auto start = now();
  NovaMao(game);
  EXPECT_EQ(now() - start, kHandStart);  // the player's turn does not wait
  EXPECT_EQ(w.LabelManoMesa.Caption, "mão 2");
  EXPECT_EQ(s.NroMao, 3);
  EXPECT_FALSE(s.PokerMao);
  EXPECT_EQ(w.PictureMão.Picture, "SetaAbaixo");
  EXPECT_EQ(s.FichasPlayer, 989);
  EXPECT_EQ(s.FichasCentro, 2);
  EXPECT_EQ(s.PokerAposta1, 0);
  EXPECT_EQ(s.PlayerApostaFinal, 0);
  EXPECT_EQ(w.LabelPlayerCaption[0].Caption, "Challenger");
  EXPECT_FALSE(w.LabelPlayerCaption[1].Caption.empty() && w.LabelPlayerCaption[2].Caption.empty());
  EXPECT_TRUE(w.FraApostaPlayer.Visible);
  EXPECT_EQ(w.PicturePokerFace.Picture, "Cara03");
}

TEST_F(HandStart, ATieIsReplayedWithoutAnteOrNewLabel) {
  Form_Initialize(game);
  // 20 tied chips each on the table.
  ReparteFichas(game);
  FichasToMesa(game, false, 20, true);
  FichasToMesa(game, true, 20, true);
  TrocaFichas(game, false, true);
  TrocaFichas(game, true, true);
  s.Jogosessao = "50";
  s.JogoEmpatado = true;
  s.PokerMao = true;  // the initiative is the computer's, yet it answers rather than opens
  const std::string before = hand(false);
  int centreAtShuffle = -1, pokerAtShuffle = -1;
  at(now() + 100, [&] {
    centreAtShuffle = s.FichasCentro;
    pokerAtShuffle = s.FichasPoker;
  });
  NovaMao(game);
  EXPECT_EQ(centreAtShuffle, 0);
  EXPECT_EQ(pokerAtShuffle, 970);
  EXPECT_EQ(w.LabelManoMesa.Caption, "mão 1");
  EXPECT_EQ(s.NroMao, 2);
  EXPECT_NE(hand(false), before);  // shuffled and dealt as usual
  // The computer answers the tied stakes first, at its second level (an
  // opening would have filled the first): it raises over them, and the
  // player's turn opens, or it folds and the player takes the table.
  EXPECT_EQ(s.PokerAposta1, 0);
  if (s.Jogosessao == "50") {
    EXPECT_EQ(s.FichasPlayer, 1010);
    EXPECT_EQ(w.LabelPokerMensagem.Caption, "Põe Ser, Mão Ruim, eueeh!\r\nVamos Mais Uma ?");
  } else {
    EXPECT_EQ(s.Jogosessao.str(), "10");
    EXPECT_GT(s.PokerAposta2, 0);
    EXPECT_GT(s.FichasMesaPoker, 20);
    EXPECT_TRUE(w.FraApostaPlayer.Visible);
  }
}

TEST_F(HandStart, AnEmptyRackEndsTheProgramAtOnce) {
  for (bool pokerEmpty : {false, true}) {
    TestPlatform p;
    Game g(p);
    attachHandlers(g);
    Form_Initialize(g);
    (pokerEmpty ? g.s.FichasPoker : g.s.FichasPlayer) = 0;
    g.s.Jogosessao = "50";
    const auto start = p.events_.now();
    EXPECT_THROW(NovaMao(g), ProgramEnded);
    EXPECT_TRUE(p.ended);
    EXPECT_EQ(g.ui.main.LabelManoMesa.Caption, "mão 1");
    EXPECT_EQ(g.s.NroMao, 2);
    EXPECT_EQ(p.events_.now(), start);  // no shuffle
    EXPECT_EQ(p.settings_.writes, 0);
  }
}

TEST_F(HandStart, TheComputersCardsShowFaceDownUnlessTheCheatIsOn) {
  Form_Initialize(game);
  EXPECT_EQ(row(w.ToolbarPoker, 5), "FRENTE FRENTE FRENTE FRENTE FRENTE ");
  EXPECT_EQ(row(w.ToolbarPlayer, 5), s.CartasPlayer[1].str() + " " + s.CartasPlayer[2].str() + " " +
                                         s.CartasPlayer[3].str() + " " + s.CartasPlayer[4].str() +
                                         " " + s.CartasPlayer[5].str() + " ");
  s.VerCartas = true;
  MostraCartas(game, true, true, false, false);
  std::string expected;
  for (std::size_t k = 1; k <= 5; ++k) expected += s.CartasPoker[k].str() + " ";
  EXPECT_EQ(row(w.ToolbarPoker, 5), expected);
  MostraCartas(game, true, true, false, true);
  EXPECT_EQ(row(w.ToolbarPoker, 5), "     ");
}

TEST_F(HandStart, TheDeckViewAddsTheNextNineCards) {
  s.Carregando = true;  // keep the settings below through the start-up
  s.NroCartas = 20;
  s.NroFichas = 990;
  s.ValorFicha = 5.0F;
  s.VerBaralho = true;
  Form_Initialize(game);
  EXPECT_EQ(now(), kHandStart + 9 * 500 + openingTurn(s));
  std::string expected;
  for (std::size_t k = 11; k <= 19; ++k) expected += s.Baraja[k].str() + " ";
  EXPECT_EQ(row(w.ToolbarBaraja, 9), expected);
  EXPECT_TRUE(w.ToolbarBaraja.Visible);
  EXPECT_EQ(w.Frm_Principal.Height, 9210);
}

TEST_F(HandStart, SoundsFollowTheEffectsFlag) {
  s.Carregando = true;
  s.NroCartas = 52;
  s.NroFichas = 990;
  s.ValorFicha = 5.0F;
  s.Efeitos = true;
  Form_Initialize(game);
  const auto& sent = platform.sound_.commands;
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "Play MUSICAS\\EFEITOS\\CARTASHOW.WAV"), 5);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "Play MUSICAS\\EFEITOS\\CARTAINI.WAV"), 5);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "Play MUSICAS\\MELODIAS\\BARAJANDO1.WAV"), 1);
  EXPECT_EQ(now(), kHandStart + openingTurn(s));  // the waits do not depend on the sound
}

// The sounds of a hand start, effects and music on: the next track, the
// ante's chip and the labels, the track paused for the shuffle tune and
// played again, then the cards as they are drawn.
TEST_F(HandStart, AHandStartSoundsInOrder) {
  s.Carregando = true;
  s.NroCartas = 52;
  s.NroFichas = 990;
  s.ValorFicha = 5.0F;
  s.Efeitos = true;
  s.Musica = true;
  Form_Initialize(game);
  s.Jogosessao = "50";
  auto& sent = platform.sound_.commands;
  sent.clear();
  const std::string tune =
      "MUSICAS\\MELODIAS\\BARAJANDO" + std::to_string(s.SomBarajando) + ".WAV";
  NovaMao(game);
  std::vector<std::string> expected = {
      "Play MUSICAS\\TRILHAS\\INGAME2.WMA",  "Play MUSICAS\\EFEITOS\\FICHAS_1.WAV",
      "Play MUSICAS\\EFEITOS\\FICHAS_1.WAV", "Play MUSICAS\\EFEITOS\\LALUZ.WAV",
      "Pause MUSICAS\\TRILHAS\\INGAME2.WMA", "Play " + tune,
      "Close " + tune,                         "Play MUSICAS\\TRILHAS\\INGAME2.WMA"};
  expected.insert(expected.end(), 5, "Play MUSICAS\\EFEITOS\\CARTASHOW.WAV");
  expected.insert(expected.end(), 5, "Play MUSICAS\\EFEITOS\\CARTAINI.WAV");
  EXPECT_EQ(sent, expected);
  EXPECT_EQ(s.Trilha, 2);
}

// The music clock runs through every hand, whatever the sound settings; the
// track moves on only with effects and music both on, and wraps to the
// first after the third.
TEST_F(HandStart, TheMusicClockRunsWhateverTheSound) {
  struct Case {
    bool effects, music;
    int before, track;
  } cases[] = {{false, false, 0, 0}, {true, false, 0, 0}, {false, true, 0, 0},
               {true, true, 0, 1},   {true, true, 2, 3},  {true, true, 3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.effects) + std::to_string(c.music) + std::to_string(c.before));
    TestPlatform p;
    Game g(p);
    attachHandlers(g);
    g.s.Carregando = true;
    g.s.NroCartas = 52;
    g.s.NroFichas = 990;
    g.s.ValorFicha = 5.0F;
    g.s.Efeitos = c.effects;
    g.s.Musica = c.music;
    g.s.Trilha = static_cast<std::uint8_t>(c.before);
    Form_Initialize(g);
    EXPECT_EQ(g.s.Trilha, c.track);
    const auto isTrack = [](const std::string& cmd) {
      return cmd.find("TRILHAS") != std::string::npos;
    };
    const auto tracks = std::count_if(p.sound_.commands.begin(), p.sound_.commands.end(), isTrack);
    // Played, paused for the shuffle and played again; paused for the
    // computer's jingle and played again.
    EXPECT_EQ(tracks, c.track == 0 ? 0 : 5);
    EXPECT_TRUE(g.ui.main.Timer1.Enabled());
    EXPECT_EQ(g.ui.main.Timer1.Interval(), 100);
    EXPECT_EQ(g.s.MusicTime, p.events_.now() / 100);
  }
}

// The bet registers of the last hand stand through the shuffle and the deal.
TEST_F(HandStart, TheBetRegistersAreZeroedOnlyAfterTheCardsAreDrawn) {
  Form_Initialize(game);
  s.Jogosessao = "50";
  s.PokerAposta3 = 20;
  s.PlayerAposta2 = 15;
  std::vector<int> seen;
  const auto look = [&] { seen.push_back(s.PokerAposta3 + s.PlayerAposta2); };
  at(now() + 100, look);               // the shuffle window
  at(now() + kHandStart - 100, look);  // the last card's pause
  NovaMao(game);
  EXPECT_EQ(seen, (std::vector<int>{35, 35}));
  EXPECT_EQ(s.PokerAposta3 + s.PlayerAposta2, 0);
}

}  // namespace
}  // namespace poker::testing
