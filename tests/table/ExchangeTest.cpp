// The player's exchange: opening it, marking cards by mouse and keyboard,
// the focus on the cards, and the draw from the deck with its pauses.
#include "state/Focus.h"
#include "table/CardDisplay.h"
#include "table/Exchange.h"
#include "table/TableSetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "GameFixture.h"

namespace poker::testing {
namespace {

using Cards = std::vector<std::string>;

// Each test starts from a 52-card deck in its fixed order, the hand 9C 7D 5P 4T 2C drawn on the
// table, the betting frame visible and usable, and session "20", in which the exchange opens.
class Exchange : public GameFixture {
 protected:
  Exchange() {
    attachHandlers(game);
    s.NroCartas = 52;
    MontaBaralho(game);  // the fixed order: 11 QP, 12 QT, 13 JC, 14 JD, 15 JP
    s.NomePlayer = "Challenger";
    // The most cards the player may mark; MarksUpToTheLimit sets it per case.
    s.QuantasCartas = 4;
    const char* hand[] = {"9C", "7D", "5P", "4T", "2C"};
    for (std::size_t k = 1; k <= 5; ++k) s.CartasPlayer[k] = hand[k - 1];
    MostraCartas(game, false, true, false, false);
    w.FraApostaPlayer.Visible = w.FraApostaPlayer.Enabled = true;
    for (PictureBox& pic : w.PicFichasPlayer) pic.Enabled = true;
    s.TrocaPlayerEncerrada = true;  // as the last exchange left it
    // A stale count and a closed marking from an earlier exchange, so the opening test can see
    // both reset.
    s.CartasSelecionadas = 3;
    s.Jogosessao = "20";
  }
  // Runs the opening as a handled event, the way input reaches the game.
  void open() { game.handle([this] { PedeCartasPlayer(game); }); }
  // Takes a picture index 0 to 4, one less than the card slot it marks.
  void click(int pic) { game.handle([&] { PicCartasPlayer_Click(game, pic); }); }
  // The card slots (1 to 5) marked for exchange.
  std::vector<int> marked() {
    std::vector<int> out;
    for (int k = 1; k <= 5; ++k) {
      // Slot k belongs to toolbar button 2k and to picture k-1; for example, clicking picture 2
      // disables button 6 and hides picture 2, which reads as slot 3 marked.
      const bool isMarked = !w.ToolbarPlayer.Button(2 * k).Enabled;
      // Every call also checks that a marked card's picture is hidden and an unmarked one shown.
      EXPECT_EQ(w.PicCartasPlayer[static_cast<std::size_t>(k - 1)].Visible, !isMarked) << k;
      if (isMarked) out.push_back(k);
    }
    return out;
  }
  Cards hand() {
    Cards out;
    // The hand is indexed from 1 to 5.
    for (std::size_t k = 1; k <= 5; ++k) out.push_back(s.CartasPlayer[k].str());
    return out;
  }
  Cards shown() {
    Cards out;
    // Reads what the buttons show, which can differ from the hand while the draw is still
    // unfolding.
    for (int k = 1; k <= 5; ++k) out.push_back(w.ToolbarPlayer.Button(2 * k).Image);
    return out;
  }
  int sounds(const std::string& name) {
    // The command must match exactly, backslashes included; std::count counts every repeat.
    const std::string command = "Play MUSICAS\\EFEITOS\\" + name + ".WAV";
    return static_cast<int>(std::count(platform.sound_.commands.begin(),
                                       platform.sound_.commands.end(), command));
  }
};

TEST_F(Exchange, OpeningPutsTheBettingAwayAndFocusesTheFirstCard) {
  open();
  EXPECT_FALSE(w.FraApostaPlayer.Visible);
  EXPECT_FALSE(w.FraApostaPlayer.Enabled);
  for (const PictureBox& pic : w.PicFichasPlayer) EXPECT_FALSE(pic.Enabled);
  EXPECT_TRUE(w.FraPedeCartasPlayer.Visible);
  EXPECT_TRUE(w.FraPedeCartasPlayer.Enabled);
  EXPECT_EQ(w.CmdDesfazer[1].Caption, "&DesFazer");
  EXPECT_EQ(w.CmdSair[1].Caption, "&EMBORA...");
  EXPECT_EQ(w.CmdAcabei[1].Caption, "&Acabei");
  EXPECT_EQ(marked(), std::vector<int>{});
  // The lowest card is shown first; the ring of "&Acabei" takes the focus on
  // to the first card.
  EXPECT_EQ(w.ActiveControl, &w.PicCartasPlayer[0]);
  EXPECT_FALSE(s.AcabeiComFoco);
  // The focus frame has four pieces per card: 0 to 3 for the first card, 16 onwards for the fifth.
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(w.FraCartasFocus[k].Visible) << k;
  EXPECT_FALSE(w.FraCartasFocus[16].Visible);
  // 0xC0C000 is the focused card's background and -1 the plain one, as the arrow test also checks.
  EXPECT_EQ(w.PicCartasPlayer[0].BackColor, 0xC0C000);
  EXPECT_EQ(w.PicCartasPlayer[4].BackColor, -1);
  EXPECT_EQ(w.LabelPlayerCaption[1].Caption, "Sua Vez");
  // Opening reopens the marking and zeroes the stale count of 3.
  EXPECT_FALSE(s.TrocaPlayerEncerrada);
  EXPECT_EQ(s.CartasSelecionadas, 0);
}

TEST_F(Exchange, OpensOnlyInTheExchangePhase) {
  // None of these is "20", so the betting frame must stay and the marking stay closed.
  for (const char* phase : {"13", "30", "50"}) {
    s.Jogosessao = phase;
    open();
    EXPECT_TRUE(w.FraApostaPlayer.Visible) << phase;
    EXPECT_FALSE(w.FraPedeCartasPlayer.Visible) << phase;
    EXPECT_TRUE(s.TrocaPlayerEncerrada) << phase;
  }
}

// With limit 4, clicking all five pictures marks slots 1 to 4 and refuses the fifth; clicks 4 then
// 1 come back in slot order as {2, 5}; limit 0 refuses every mark.
TEST_F(Exchange, MarksUpToTheLimit) {
  struct Case {
    int limit;
    std::vector<int> clicks;  // card pictures 0 to 4
    std::vector<int> marked;  // card slots 1 to 5
  } cases[] = {
      {4, {0, 1, 2, 3, 4}, {1, 2, 3, 4}},
      {4, {4, 1}, {2, 5}},
      {2, {0, 1, 2}, {1, 2}},
      {0, {0, 3}, {}},
  };
  s.Efeitos = true;
  for (const Case& c : cases) {
    s.QuantasCartas = static_cast<std::uint8_t>(c.limit);
    // Cleared per case so each case counts only its own clicks.
    platform.sound_.commands.clear();
    open();
    for (int pic : c.clicks) click(pic);
    EXPECT_EQ(marked(), c.marked) << c.limit;
    EXPECT_EQ(s.CartasSelecionadas, static_cast<int>(c.marked.size())) << c.limit;
    // Every click sounds, also the one whose mark was taken back.
    EXPECT_EQ(sounds("CARTASEL"), static_cast<int>(c.clicks.size())) << c.limit;
    // The buttons are re-enabled by hand so that the next case starts with nothing marked.
    for (int k = 2; k <= 10; k += 2) w.ToolbarPlayer.Button(k).Enabled = true;
  }
}

TEST_F(Exchange, AMarkTakenBackLeavesTheCountAsItWas) {
  open();
  // Button 6 is slot 3; the second click on it takes the mark back.
  game.handle([this] { ToolbarPlayer_ButtonClick(game, 6); });
  EXPECT_EQ(marked(), std::vector<int>{3});
  game.handle([this] { ToolbarPlayer_ButtonClick(game, 6); });
  EXPECT_EQ(marked(), std::vector<int>{});
  EXPECT_EQ(s.CartasSelecionadas, 0);
}

TEST_F(Exchange, SpaceAndEnterMarkTheCardWithAShortPressedLook) {
  struct Case {
    int key;
    bool marks;
  } cases[] = {{32, true}, {13, true}, {'a', false}, {27, false}};
  for (const Case& c : cases) {
    open();
    const auto start = now();
    // Picture 1 is slot 2, so the mark and the pressed look both land on button 4.
    game.handle([&] { PicCartasPlayer_KeyPress(game, 1, c.key); });
    EXPECT_EQ(marked(), c.marks ? std::vector<int>{2} : std::vector<int>{}) << c.key;
    EXPECT_EQ(w.ToolbarPlayer.Button(4).Pressed, c.marks) << c.key;
    // Runs the scheduled events for 100 ms, by which time the pressed look must have lifted.
    platform.events_.runUntil(start + 100);
    EXPECT_FALSE(w.ToolbarPlayer.Button(4).Pressed) << c.key;
    w.ToolbarPlayer.Button(4).Enabled = true;
  }
}

// The arrows move the focus as Tab and Shift+Tab do; a marked card's
// picture is hidden, so they skip it.
TEST_F(Exchange, ArrowKeysMoveTheFocusOverTheUnmarkedCards) {
  open();
  // Marks slot 3, which hides picture 2, so the arrows must step over it.
  click(2);
  struct Case {
    int from, key, to;
  } cases[] = {{0, 39, 1}, {1, 40, 3}, {3, 37, 1}, {1, 38, 0}, {3, 39, 4}, {4, 65, 4}};
  for (const Case& c : cases) {
    game.handle([&] { SetFocus(game, w.PicCartasPlayer[static_cast<std::size_t>(c.from)]); });
    game.handle([&] { PicCartasPlayer_KeyDown(game, c.from, c.key, 0); });
    EXPECT_EQ(w.ActiveControl, &w.PicCartasPlayer[static_cast<std::size_t>(c.to)])
        << c.from << " " << c.key;
    for (int i = 0; i < 5; ++i) {
      const bool focused = i == c.to;
      // Only the focused card shows its first frame piece and the coloured background.
      EXPECT_EQ(w.FraCartasFocus[static_cast<std::size_t>(4 * i)].Visible, focused) << i;
      EXPECT_EQ(w.PicCartasPlayer[static_cast<std::size_t>(i)].BackColor,
                focused ? 0xC0C000 : -1) << i;
    }
  }
}

TEST_F(Exchange, CardInputIsInertOnceTheMarkingIsClosedOrOutsideTheExchange) {
  s.Efeitos = true;
  open();
  click(0);
  struct Case {
    const char* phase;
    bool closed;
  } cases[] = {{"20", true}, {"30", false}, {"13", false}, {"40", false}};
  for (const Case& c : cases) {
    s.Jogosessao = c.phase;
    s.TrocaPlayerEncerrada = c.closed;
    platform.sound_.commands.clear();
    game.handle([this] { SetFocus(game, w.PicCartasPlayer[2]); });
    // Even taking the focus draws no frame once input is inert.
    EXPECT_FALSE(w.FraCartasFocus[8].Visible) << c.phase;
    // Every path of card input in one event; each would otherwise mark, unmark, press or move the
    // focus, and several would sound.
    game.handle([this] {
      PicCartasPlayer_Click(game, 1);
      PicCartasPlayer_KeyPress(game, 2, 32);
      ToolbarPlayer_ButtonClick(game, 10);
      SelecionaCarta(game, 1 * 2);
      PicCartasPlayer_KeyDown(game, 2, 39, 0);
    });
    EXPECT_EQ(marked(), std::vector<int>{1}) << c.phase;
    EXPECT_EQ(s.CartasSelecionadas, 1) << c.phase;
    EXPECT_FALSE(w.ToolbarPlayer.Button(4).Pressed) << c.phase;
    EXPECT_EQ(w.ActiveControl, &w.PicCartasPlayer[2]) << c.phase;
    EXPECT_TRUE(platform.sound_.commands.empty()) << c.phase;
    // Losing the focus always tidies the picture.
    w.PicCartasPlayer[2].BackColor = 0xC0C000;
    // Moving the focus away resets the background to -1 even while input is inert.
    game.handle([this] { SetFocus(game, w.PicCartasPlayer[3]); });
    EXPECT_EQ(w.PicCartasPlayer[2].BackColor, -1) << c.phase;
  }
}

// Cards 1 to 10 were dealt. The first to draw takes 11 on; when the
// computer drew first the player starts after every card it was allowed.
TEST_F(Exchange, DrawsFromTheDeckAfterTheFirstDrawer) {
  struct Case {
    const char* who;
    bool pokerMao;
    int trocaPoker;
    std::vector<int> clicks;
    Cards after;
  } cases[] = {
      {"player first", false, 3, {1, 4}, {"QP", "QT", "9C", "5P", "4T"}},
      {"computer first, allowed 3", true, 3, {0}, {"JD", "7D", "5P", "4T", "2C"}},
      {"computer first, allowed none", true, 0, {0, 1}, {"QP", "QT", "5P", "4T", "2C"}},
      {"computer first, allowed 5", true, 5, {3, 4, 2}, {"JT", "DC", "DD", "9C", "7D"}},
  };
  for (const Case& c : cases) {
    const char* dealt[] = {"9C", "7D", "5P", "4T", "2C"};
    for (std::size_t k = 1; k <= 5; ++k) s.CartasPlayer[k] = dealt[k - 1];
    s.PokerMao = c.pokerMao;
    s.TrocaPoker = static_cast<std::uint8_t>(c.trocaPoker);
    open();
    for (int pic : c.clicks) click(pic);
    // The draw is run with the marking closed, as every test here sets before TrocaCartasPlayer.
    s.TrocaPlayerEncerrada = true;
    // Called outside handle: it runs the clock through its own pauses.
    TrocaCartasPlayer(game);
    EXPECT_EQ(hand(), c.after) << c.who;
    EXPECT_EQ(shown(), c.after) << c.who;
    // TrocaPlayer holds how many cards the player drew.
    EXPECT_EQ(s.TrocaPlayer, static_cast<int>(c.clicks.size())) << c.who;
    // Every card button is usable again after the draw.
    for (int k = 2; k <= 10; k += 2) EXPECT_TRUE(w.ToolbarPlayer.Button(k).Enabled) << c.who;
  }
}

TEST_F(Exchange, EachCardTakesASecondThenTwoSecondsAndThreeQuarters) {
  s.Efeitos = true;
  for (int cards : {0, 1, 3}) {
    open();
    for (int pic = 0; pic < cards; ++pic) click(pic);
    s.TrocaPlayerEncerrada = true;
    platform.sound_.commands.clear();
    const auto start = now();
    TrocaCartasPlayer(game);
    // For example, 3 cards take 3 × 1000 + 2000 + 750 = 5750 ms; no card still takes 2750.
    EXPECT_EQ(now() - start, cards * 1000 + 2000 + 750) << cards;
    EXPECT_EQ(sounds("CARTAMESA"), cards) << cards;
  }
}

// Each card turns up after its own second; the caption follows the last,
// and the sorted hand comes after two seconds more.
TEST_F(Exchange, TheDrawUnfoldsOnTheClock) {
  open();
  click(0);
  click(4);
  s.TrocaPlayerEncerrada = true;
  std::map<int, std::pair<Cards, std::string>> seen;
  const auto start = now();
  for (int t : {500, 1500, 2500, 4500}) {
    // Each sample runs at its clock time while TrocaCartasPlayer is still waiting, so it records
    // the table mid-draw.
    at(start + t, [&, t] { seen[t] = {shown(), w.LabelPlayerCaption[2].Caption}; });
  }
  TrocaCartasPlayer(game);
  EXPECT_EQ(seen[500].first, (Cards{"9C", "7D", "5P", "4T", "2C"}));
  // The first card, QP, has turned up by 1500 in slot 1; at 2500 the second, QT, is in slot 5 and
  // the caption names both.
  EXPECT_EQ(seen[1500].first, (Cards{"QP", "7D", "5P", "4T", "2C"}));
  EXPECT_EQ(seen[2500].first, (Cards{"QP", "7D", "5P", "4T", "QT"}));
  EXPECT_EQ(seen[2500].second, "Eu Vou ter que pedir 2 Cartinhas do Baralho");
  // By 4500 the hand is sorted with the drawn cards at the front.
  EXPECT_EQ(seen[4500].first, (Cards{"QP", "QT", "7D", "5P", "4T"}));
}

TEST_F(Exchange, NoCardAskedForSaysSoAndRedrawsTheHand) {
  s.QuantasCartas = 0;
  open();
  // Refused, since the limit is 0, so no card is drawn.
  click(2);
  s.TrocaPlayerEncerrada = true;
  // Cleared so that the hand shown afterwards proves the hand was drawn again.
  w.ToolbarPlayer.Button(2).Image.clear();
  const auto start = now();
  TrocaCartasPlayer(game);
  EXPECT_EQ(now() - start, 2750);
  EXPECT_EQ(s.TrocaPlayer, 0);
  EXPECT_EQ(w.LabelPlayerCaption[2].Caption, "Não Peço Cartas...");
  EXPECT_EQ(shown(), (Cards{"9C", "7D", "5P", "4T", "2C"}));
}

TEST_F(Exchange, DrawsOnlyInTheExchangePhase) {
  open();
  click(0);
  s.Jogosessao = "30";
  const auto start = now();
  TrocaCartasPlayer(game);
  // Outside "20" the draw returns at once: the clock does not move and the hand stays.
  EXPECT_EQ(now(), start);
  EXPECT_EQ(hand(), (Cards{"9C", "7D", "5P", "4T", "2C"}));
}

}  // namespace
}  // namespace poker::testing
