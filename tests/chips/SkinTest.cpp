// The player's rack in the real widgets, on the offscreen platform: clicks
// and keys on the stack widgets reach the chip handlers, and the widgets
// show what the handlers wrote.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "GameFixture.h"
#include "chips/ChipInput.h"
#include "chips/Chips.h"
#include "ui/MainWindowView.h"

namespace poker::testing {
namespace {

class RackSkin : public GameFixture {
 protected:
  // Deals 990 chips at 5.0 each with the limit at 150, then routes refreshes to the view. The
  // first refresh renders the widgets that the tests look up.
  RackSkin() {
    attachChipHandlers(game);
    s.NroFichas = 990;
    s.ValorFicha = 5.0F;
    s.ValorLimite = 150;
    ReparteFichas(game);
    s.Jogosessao = "10";
    w.Frm_Principal.Visible = true;
    game.onRefresh = [this] { view.render(); };
    game.refresh();
  }
  // The refresh hook captures this, so it is cleared before the fixture and its view go away.
  ~RackSkin() override { game.onRefresh = nullptr; }

  // A missing widget fails the test but still returns null to the caller.
  QWidget* widget(const Control& c) {
    QWidget* found = view.widgetOf(c);
    EXPECT_NE(found, nullptr);
    return found;
  }
  // Press then release at the same point. The release reports no buttons held, as a real click
  // does.
  static void click(QWidget* target, QPoint at) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(type, at, target->mapToGlobal(at), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(target, &e);
    }
  }
  static void press(QWidget* target, int key) {
    // Space carries a " " text; every other key is sent with empty text.
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Space ? " " : "");
    QApplication::sendEvent(target, &e);
  }
  QString text(const Label& l) { return static_cast<QLabel*>(widget(l))->text(); }

  ui::MainWindowView view{game};
};

TEST_F(RackSkin, AClickOnAStackPictureBetsAChipAndFocusesTheStack) {
  QWidget* five = widget(w.PicFichasPlayer[1]);
  click(five, five->rect().center());

  // One five from the 990 rack: 985 left and 5 on the table.
  EXPECT_EQ(s.FichasMesaPlayer, 5);
  EXPECT_EQ(w.PicturePlayerCoin[0].Tag, "5");
  EXPECT_TRUE(widget(w.PicturePlayerCoin[0])->isVisibleTo(&view));
  EXPECT_EQ(text(w.LabelPlayerFichas), "985 Fichas");
  EXPECT_EQ(text(w.LabelMesaFichas), "5 Fichas");
  EXPECT_EQ(w.ActiveControl, &w.PicFichasPlayer[1]);
  EXPECT_EQ(view.focusWidget(), five);
  // Stack 1's focus frames are entries 4 to 7.
  for (int k = 4; k < 8; ++k) EXPECT_TRUE(widget(w.FraFichasFocus[k])->isVisibleTo(&view)) << k;
}

TEST_F(RackSkin, KeysOnTheFocusedStackBetAndMoveTheFocus) {
  QWidget* one = widget(w.PicFichasPlayer[0]);
  click(one, one->rect().center());
  press(one, Qt::Key_Space);
  // The click bets one chip and Space bets a second.
  EXPECT_EQ(s.FichasMesaPlayer, 2);
  press(one, Qt::Key_Right);
  EXPECT_EQ(w.ActiveControl, &w.PicFichasPlayer[1]);
  EXPECT_EQ(view.focusWidget(), widget(w.PicFichasPlayer[1]));
  // Moving right hides stack 0's frames and shows stack 1's.
  EXPECT_FALSE(widget(w.FraFichasFocus[0])->isVisibleTo(&view));
  EXPECT_TRUE(widget(w.FraFichasFocus[4])->isVisibleTo(&view));
  // Tab goes through the game's tab order, not Qt's own.
  press(widget(w.PicFichasPlayer[1]), Qt::Key_Tab);
  EXPECT_EQ(w.ActiveControl, &w.PicFichasPlayer[2]);
  EXPECT_EQ(view.focusWidget(), widget(w.PicFichasPlayer[2]));
}

TEST_F(RackSkin, TheStackLabelAndTheRackButtonBetToo) {
  click(widget(w.LabelPlayerFichasPOT[2]), {3, 3});
  EXPECT_EQ(s.FichasMesaPlayer, 10);
  EXPECT_EQ(w.ActiveControl, nullptr);  // a label takes no focus
  EXPECT_TRUE(w.ToolbarPlayerCoins.Button(6).Pressed);

  // Rack button 8, the fifties: right of three stacks and four spacers.
  QWidget* rack = widget(w.ToolbarPlayerCoins);
  // Left edge of button 8; the click lands 10 pixels inside it and adds a fifty to the 10 already
  // bet, making 60.
  const int left = ui::px(3 * 1305 + 4 * 615);
  click(rack, {left + 10, rack->height() / 2});
  EXPECT_EQ(s.FichasMesaPlayer, 60);
}

}  // namespace
}  // namespace poker::testing
