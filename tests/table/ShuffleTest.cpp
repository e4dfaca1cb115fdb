/*
 * Tests the deck shuffle and the helpers around it: Barajar's swaps under scripted random draws,
 * its bounds on the deck, the shuffling window's timing and animation, and dealing, face cycling
 * and hand sorting. The fixture builds the fixed 52-card order with MontaBaralho, and deck() reads
 * slots of s.Baraja, which start at 1. Some tests script each random value; the others take
 * whatever the platform's source gives. Callbacks set with at() look at the window while Barajar
 * runs the clock.
 */
#include "state/ImageLists.h"
#include "table/Closing.h"
#include "table/Shuffle.h"
#include "table/TableSetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "GameFixture.h"

namespace poker::testing {
namespace {

struct Shuffle : GameFixture {
  Shuffle() {
    attachHandlers(game);
    s.NroCartas = 52;
    MontaBaralho(game);
  }
  std::vector<std::string> deck(int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(s.Baraja[static_cast<std::size_t>(i)].str());
    return out;
  }
};

TEST_F(Shuffle, SwapsEachOfTheFirstKPositionsWithADrawnOne) {
  // k = 15 (r = 0), then every j = 52: the first fifteen cards pass through
  // the last slot one after the other.
  platform.random_.script({0.0F});
  // A draw of 0.9999 picks position 52 for every swap.
  for (int i = 0; i < 15; ++i) platform.random_.script({0.9999F});
  s.Seed = 4.0F;
  Barajar(game, 52);
  // The seed is applied once, before any draw.
  EXPECT_EQ(platform.random_.reseeds, std::vector<float>{4.0F});
  // One draw for k plus one for each of the 15 swaps.
  EXPECT_EQ(platform.random_.drawn, 16);
  EXPECT_EQ(deck(1, 4), (std::vector<std::string>{"2T", "AC", "AD", "AP"}));
  EXPECT_EQ(s.Baraja[15].str(), "JD");
  EXPECT_EQ(s.Baraja[52].str(), "JP");
  EXPECT_EQ(s.Baraja[16].str(), "JT");  // untouched
}

TEST_F(Shuffle, StaysAPermutationWithinTheDeck) {
  for (int size : {52, 36, 20}) {
    s.NroCartas = static_cast<std::uint8_t>(size);
    MontaBaralho(game);
    const auto before = deck(1, 52);
    // Fifty shuffles, so the order surely differs from the fixed one.
    for (int round = 0; round < 50; ++round) Barajar(game, size);
    auto inDeck = deck(1, size);
    auto expected = std::vector<std::string>(before.begin(), before.begin() + size);
    EXPECT_NE(inDeck, expected) << size;
    std::sort(inDeck.begin(), inDeck.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(inDeck, expected) << size;
    // Slots past the deck size keep their cards.
    EXPECT_EQ(deck(size + 1, 52), std::vector<std::string>(before.begin() + size, before.end()));
  }
}

// A deck size past the 52 slots of the deck draws no position outside them:
// the hands and everything else beside the deck stay as they were.
TEST_F(Shuffle, ASizePastTheDeckDrawsOnlyFromTheDeck) {
  // Marker values that any stray swap into the hands would overwrite.
  for (std::size_t k = 1; k <= 5; ++k) s.CartasPoker[k] = s.CartasPlayer[k] = "XX";
  for (int i = 0; i < 80; ++i) platform.random_.script({0.9999F});
  Barajar(game, 60);
  EXPECT_EQ(platform.random_.drawn, 1 + 52);  // k = 52, then one draw per swap
  auto inDeck = deck(1, 52);
  std::sort(inDeck.begin(), inDeck.end());
  std::vector<std::string> fixed(kImageListBarajas.begin(), kImageListBarajas.begin() + 52);
  std::sort(fixed.begin(), fixed.end());
  EXPECT_EQ(inDeck, fixed);
  for (std::size_t k = 1; k <= 5; ++k) {
    EXPECT_EQ(s.CartasPoker[k].str(), "XX") << k;
    EXPECT_EQ(s.CartasPlayer[k].str(), "XX") << k;
  }
}

TEST_F(Shuffle, ConsecutiveShufflesDiffer) {
  std::set<std::vector<std::string>> orders;
  for (int round = 0; round < 10; ++round) {
    Barajar(game, 52);
    orders.insert(deck(1, 52));
  }
  // A repeated order would shrink the set below 10.
  EXPECT_EQ(orders.size(), 10U);
}

TEST_F(Shuffle, TheWindowRunsTwoPassesOfThirtyOneTicks) {
  s.NroCartas = 20;
  std::vector<std::string> captions;
  // Samples the caption at 1 ms, after the first tick at 150, and just after the second pass
  // begins at 1650.
  at(1, [&] { captions.push_back(game.ui.shuffle.FrmBarajando.Caption); });
  at(150, [&] { captions.push_back(game.ui.shuffle.FrmBarajando.Caption); });
  at(1650, [&] { captions.push_back(game.ui.shuffle.FrmBarajando.Caption); });
  const auto start = now();
  Barajar(game, 20);
  EXPECT_EQ(now() - start, 3200);
  EXPECT_FALSE(game.ui.shuffle.FrmBarajando.Visible);
  EXPECT_FALSE(game.ui.shuffle.Timer1.Enabled());
  ASSERT_EQ(captions.size(), 3U);
  EXPECT_EQ(captions[0], "  B a r a l h a n d o   a s    2 0   c a r t a s");
  EXPECT_EQ(captions[1], captions[0] + " .");  // input at 150 comes before that tick
  EXPECT_EQ(captions[2], captions[0]);           // the second pass started afresh at 1600
  EXPECT_EQ(game.ui.shuffle.LabelBaralhando.Caption, "B a r a l h a n d o . . .");
}

TEST_F(Shuffle, TheOuterPilesMeetTheMiddleOne) {
  std::vector<int> lefts;
  // At 1599, the last moment of the first pass, the outer piles have each moved 3000 towards the
  // middle: 360 + 3000 = 3360 and 6615 − 3000 = 3615.
  at(1599, [&] {
    lefts = {game.ui.shuffle.PictureMaxo[2].Left, game.ui.shuffle.PictureMaxo[1].Left};
  });
  Barajar(game, 52);
  EXPECT_EQ(lefts, (std::vector<int>{360 + 3000, 6615 - 3000}));
  EXPECT_EQ(game.ui.shuffle.PictureMaxo[0].Left, 3465);
}

// Nothing may open once the main window has gone, neither before the shuffle
// nor half-way through it.
TEST_F(Shuffle, TheWindowNeverShowsOnceTheMainWindowHasClosed) {
  bool shownAfterClose = false;
  // Flags any refresh that shows the window after the main window has closed.
  game.onRefresh = [&] {
    shownAfterClose |= game.closed() && game.ui.shuffle.FrmBarajando.Visible;
  };
  at(now() + 800, [this] { closeMainWindow(game); });
  Barajar(game, 52);
  // Barajar stops at the moment of closing instead of running its full 3200 ms.
  EXPECT_EQ(now(), 800);
  EXPECT_FALSE(game.ui.shuffle.FrmBarajando.Visible);
  EXPECT_FALSE(game.ui.shuffle.Timer1.Enabled());
  // Cleared so that a second load of the window would show in its caption.
  game.ui.shuffle.FrmBarajando.Caption.clear();
  Barajar(game, 52);
  EXPECT_EQ(now(), 800);
  EXPECT_FALSE(game.ui.shuffle.FrmBarajando.Visible);
  EXPECT_EQ(game.ui.shuffle.FrmBarajando.Caption, "");  // not even loaded
  EXPECT_FALSE(shownAfterClose);
  // Removes the hook so that later tests refresh without it.
  game.onRefresh = nullptr;
}

TEST_F(Shuffle, ProximaCaraCyclesTwentySevenFaces) {
  struct Case {
    const char* tag;
    const char* picture;
    const char* next;
  } cases[] = {{"1", "Cara02", "2"}, {"26", "Cara27", "27"}, {"27", "Cara01", "1"},
               {"", "Cara01", "1"}};
  for (const Case& c : cases) {
    w.PicturePokerFace.Tag = c.tag;
    ProximaCara(game);
    EXPECT_EQ(w.PicturePokerFace.Picture, c.picture) << c.tag;
    EXPECT_EQ(w.PicturePokerFace.Tag, c.next) << c.tag;
  }
}

TEST_F(Shuffle, DealsInBlocksByTheHandNumber) {
  for (int hand : {2, 3}) {
    s.NroMao = hand;
    DarCartas(game);
    // An even hand number deals the computer's block first, an odd one the player's.
    const auto& first = hand % 2 == 0 ? s.CartasPoker : s.CartasPlayer;
    const auto& second = hand % 2 == 0 ? s.CartasPlayer : s.CartasPoker;
    EXPECT_EQ(first[1].str(), "AC");
    EXPECT_EQ(first[5].str(), "KC");
    EXPECT_EQ(second[1].str(), "KD");
    EXPECT_EQ(second[5].str(), "QD");
  }
}

TEST_F(Shuffle, OrdenaMaoSortsFromTheHighestCard) {
  const char* hand[] = {"KC", "AD", "2T", "KT", "AC"};
  for (std::size_t k = 1; k <= 5; ++k) s.CartasPlayer[k] = hand[k - 1];
  OrdenaMao(game, false);
  std::string sorted;
  for (std::size_t k = 1; k <= 5; ++k) sorted += s.CartasPlayer[k].str() + " ";
  // Highest rank first; equal ranks keep suit-letter order: AC before AD, KC before KT.
  EXPECT_EQ(sorted, "AC AD KC KT 2T ");
}

}  // namespace
}  // namespace poker::testing
