#include "ui/MainWindowView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "GameFixture.h"
#include "SkinFixture.h"
#include "platform/qt/QtPlatform.h"
#include "shell/Defaults.h"
#include "shell/GameStart.h"
#include "table/Shuffle.h"
#include "table/TableSetup.h"
#include "table/Wait.h"
#include "ui/GameWindows.h"

namespace poker::testing {
namespace {

struct Skin : GameFixture {
  Skin() { attachHandlers(game); }
};

TEST_F(Skin, DrawsTheMainWindowFromTheScreen) {
  ui::MainWindowView view(game);
  game.onRefresh = [&] { view.render(); };
  Form_Initialize(game);
  game.refresh();
  EXPECT_TRUE(view.isVisible());
  EXPECT_EQ(view.windowTitle().toStdString(),
            "PokerVORA - Jogo de Poker (Tradicional jogo de cassino a Cinco Cartas)");
  EXPECT_EQ(view.size(), QSize(663, 478));  // 9945 x 7170 twips

  s.VerBaralho = true;
  AjustaTelaBaralho(game);
  game.refresh();
  EXPECT_EQ(view.size(), QSize(773, 582));  // 11595 x 8730 twips

  w.LabelPlayerFichas.Caption = "990 Fichas";
  game.refresh();
  bool found = false;
  for (QLabel* l : view.findChildren<QLabel*>()) found |= l->text() == "990 Fichas";
  EXPECT_TRUE(found);
  game.onRefresh = nullptr;
}

TEST_F(Skin, PaintsTheTableColour) {
  ui::MainWindowView view(game);
  Form_Initialize(game);
  view.render();
  const QImage shot = view.grab().toImage();
  // The table band's felt, between the chip piles and the labels.
  const QRgb felt = shot.pixel(ui::px(45 + 1000), ui::px(2325 + 700));
  EXPECT_EQ(QColor(felt), ui::kTableColour);
}

// The music clock ticks ten times a second all game long: its ticks redraw
// the diagnostic line and nothing else of the window.
TEST_F(Skin, AMusicTickRedrawsOnlyTheDiagnosticLine) {
  ui::GameWindows windows(game);
  Form_Initialize(game);
  s.VerBaralho = true;  // the deck view leaves the diagnostic line uncovered
  AjustaTelaBaralho(game);
  game.refresh();
  auto* line = qobject_cast<QLabel*>(windows.main.widgetOf(w.LblMusicTime));
  auto* chips = qobject_cast<QLabel*>(windows.main.widgetOf(w.LabelPlayerFichas));
  ASSERT_TRUE(line && chips);
  const QString before = chips->text();

  w.LabelPlayerFichas.Caption = "777 Fichas";  // changed outside any handler
  platform.events_.runUntil(now() + 350);
  EXPECT_EQ(line->text().toStdString(), w.LblMusicTime.Caption);
  EXPECT_NE(line->text().toStdString().find("MusicTime = " + std::to_string(s.MusicTime)),
            std::string::npos);
  EXPECT_EQ(chips->text(), before);

  game.refresh();
  EXPECT_EQ(chips->text(), "777 Fichas");
}

// Closing the real window in the middle of a wait: the wait ends, the closing
// steps run once, and nothing touches a widget that is gone.
TEST(RealWindow, ClosingDuringAWaitEndsItCleanly) {
  QtPlatform platform(std::make_unique<RecordingSoundDevice>());
  Game game(platform);
  attachHandlers(game);
  IniciaPadroes(game);
  auto view = std::make_unique<ui::MainWindowView>(game);
  game.onRefresh = [&] { view->render(); };
  game.ui.main.Frm_Principal.Visible = true;
  game.refresh();
  ASSERT_TRUE(view->isVisible());

  QTimer::singleShot(300, view.get(), [&] { view->close(); });
  game.handle([&] { Espera(game, 4, 1000); });
  // The wait returned with its ticks not yet used up.
  EXPECT_GT(game.s.ContaEspera, 0);
  EXPECT_TRUE(game.closed());
  EXPECT_FALSE(view->isVisible());
  game.onRefresh = nullptr;
  view.reset();
  QCoreApplication::processEvents();
}

}  // namespace
}  // namespace poker::testing

namespace poker::testing {
namespace {

// The game's windows on the real event loop, before its first hand.
struct RealTable {
  RealTable() : game(platform) {
    attachHandlers(game);
    IniciaPadroes(game);
    MontaBaralho(game);
    windowsMade = std::make_unique<ui::GameWindows>(game);
  }
  QtPlatform platform{std::make_unique<RecordingSoundDevice>()};
  Game game;
  std::unique_ptr<ui::GameWindows> windowsMade;
};

TEST(RealShuffleWindow, OpensAndClosesByItself) {
  RealTable t;
  Game& game = t.game;
  ui::ShuffleWindowView& shuffle = t.windowsMade->shuffle;
  bool shownDuring = false;
  QTimer::singleShot(1000, &shuffle, [&] { shownDuring = shuffle.isVisible(); });
  QElapsedTimer clock;
  clock.start();
  game.handle([&] { Barajar(game, 52); });
  EXPECT_TRUE(shownDuring);
  EXPECT_FALSE(shuffle.isVisible());
  EXPECT_GE(clock.elapsed(), 3200) << "closed before its two passes ran";
  EXPECT_EQ(shuffle.windowTitle().toStdString(),
            "  B a r a l h a n d o   a s    5 2   c a r t a s");
}

// While the deck is shuffled the table takes no clicks and no keys (as the
// window system delivers them to its window); they reach it again once the
// shuffle window has gone.
TEST(RealShuffleWindow, TheTableTakesNoInputUntilTheShuffleEnds) {
  RealTable t;
  Game& game = t.game;
  ui::GameWindows& windows = *t.windowsMade;
  game.ui.main.Frm_Principal.Visible = true;
  game.refresh();
  ui::MainWindowView& table = windows.main;
  ASSERT_TRUE(table.isVisible());

  TableInputSeen seen(table);
  bool clickDuring = true, keyDuring = true;
  QTimer::singleShot(1000, &windows.shuffle, [&] {
    clickAndType(table);
    clickDuring = seen.click;
    keyDuring = seen.key;
  });
  game.handle([&] { Barajar(game, 52); });
  EXPECT_FALSE(clickDuring);
  EXPECT_FALSE(keyDuring);
  clickAndType(table);
  EXPECT_TRUE(seen.click);
  EXPECT_TRUE(seen.key);
}

}  // namespace
}  // namespace poker::testing
