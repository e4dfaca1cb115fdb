// What the player sees of the keyboard focus: the focused button turns wine
// red inside a gold ring, the focused card has a gold pointer beside it, and
// nothing stands beside the other cards.
#include <gtest/gtest.h>

#include <QImage>

#include "SkinFixture.h"
#include "chips/Stacks.h"
#include "state/Focus.h"
#include "table/CardDisplay.h"
#include "table/Exchange.h"
#include "table/PlayerTurn.h"
#include "table/TableSetup.h"

namespace poker::testing {
namespace {

bool isGold(const QColor& c) { return c.red() > 180 && c.green() > 140 && c.blue() < 120; }
bool isWine(const QColor& c) { return c.red() > 2 * c.green() && c.red() > 2 * c.blue(); }
std::string hex(const QColor& c) { return c.name().toStdString(); }

class FocusMarks : public SkinFixture {
 public:
  FocusMarks() { QApplication::setActiveWindow(&view()); }

  // A pixel of the whole window, at a point of a control's widget.
  QColor seen(const Control& c, QPoint at) {
    QWidget* widget = view().widgetOf(c);
    EXPECT_NE(widget, nullptr);
    return view().grab().toImage().pixelColor(widget->mapTo(&view(), at));
  }
  // The midpoints of the four sides of a control's widget, one pixel out:
  // left, right, top, bottom.
  std::vector<QColor> around(const Control& c) {
    const QRect r = view().widgetOf(c)->rect();
    const int midX = r.center().x(), midY = r.center().y();
    return {seen(c, {r.left() - 1, midY}), seen(c, {r.right() + 1, midY}),
            seen(c, {midX, r.top() - 1}), seen(c, {midX, r.bottom() + 1})};
  }
  // The face of a button, left of its caption.
  QColor face(const CommandButton& b) { return seen(b, {3, view().widgetOf(b)->height() / 2}); }

  // Where the control with the focus shows its gold mark, as the player
  // sees it: the ring round a button, the bars round a stack, the pointer
  // beside a card. Empty when it has none (or nothing has the focus).
  std::string unmarkedFocus() {
    const Control* active = w.ActiveControl;
    if (!active) return "no control has the focus";
    if (QApplication::focusWidget() != view().widgetOf(*active)) return "Qt's focus is elsewhere";
    const auto middle = [this](const Control& c) {
      const QWidget* widget = view().widgetOf(c);
      return seen(c, widget->rect().center());
    };
    for (std::size_t i = 0; i < 4; ++i)
      if (active == &w.PicFichasPlayer[i])
        return isGold(middle(w.FraFichasFocus[4 * i])) ? "" : "a stack without its bars";
    for (std::size_t i = 0; i < 5; ++i)
      if (active == &w.PicCartasPlayer[i])
        return isGold(middle(w.PicCartasPlayer[i])) ? "" : "a card without its pointer";
    for (const CommandButton* b : {&w.CmdPago, &w.CmdTudo, &w.CmdDesfazer[0], &w.CmdSair[0],
                                   &w.CmdAcabei[0], &w.CmdDesfazer[1], &w.CmdSair[1], &w.CmdAcabei[1]}) {
      if (active != b) continue;
      for (const QColor& c : around(*b))
        if (!isGold(c)) return "a button without its ring: " + b->Caption;
      return "";
    }
    return active == &w.ToolbarBaraja ? "the deck row" : "a control that draws no mark";
  }
  // A key as the keyboard brings it, to the widget with the focus.
  void press(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key);
  }
};

TEST_F(FocusMarks, TheFocusedButtonTurnsWineInAGoldRing) {
  game.handle([this] {
    w.FraMaisUma.Visible = w.FraMaisUma.Enabled = true;
    SetFocus(game, w.CmdMaisUma);
  });
  ASSERT_EQ(QApplication::focusWidget(), view().widgetOf(w.CmdMaisUma));
  for (const QColor& c : around(w.CmdMaisUma)) EXPECT_TRUE(isGold(c)) << hex(c);
  EXPECT_TRUE(isWine(face(w.CmdMaisUma))) << hex(face(w.CmdMaisUma));
  EXPECT_FALSE(isWine(face(w.CmdSair[2]))) << hex(face(w.CmdSair[2]));
  // The two buttons share the narrow gap between them; the other sides of
  // the button without the focus show the felt.
  const std::vector<QColor> other = around(w.CmdSair[2]);
  for (int side : {1, 2, 3}) EXPECT_EQ(hex(other[side]), hex(ui::kTableColour)) << side;

  game.handle([this] { SetFocus(game, w.CmdSair[2]); });
  for (const QColor& c : around(w.CmdSair[2])) EXPECT_TRUE(isGold(c)) << hex(c);
  EXPECT_TRUE(isWine(face(w.CmdSair[2])));
  EXPECT_FALSE(isWine(face(w.CmdMaisUma)));
  const std::vector<QColor> left = around(w.CmdMaisUma);
  for (int side : {0, 2, 3}) EXPECT_EQ(hex(left[side]), hex(ui::kTableColour)) << side;
}

// In the exchange the focused card has a gold pointer beside it; beside the
// other cards the felt stays bare.
TEST_F(FocusMarks, OnlyTheFocusedCardIsMarkedBesideIt) {
  game.handle([this] {
    DarCartas(game);
    MostraCartas(game, false, true, false, false);
    s.Jogosessao = "20";
    PedeCartasPlayer(game);
  });
  ASSERT_EQ(w.ActiveControl, &w.PicCartasPlayer[0]);
  const auto middle = [](const PictureBox& pic) {
    return QPoint(ui::px(pic.Width) / 2, ui::px(pic.Height) / 2);
  };
  const QColor pointer = seen(w.PicCartasPlayer[0], middle(w.PicCartasPlayer[0]));
  EXPECT_TRUE(isGold(pointer)) << hex(pointer);
  for (std::size_t i = 1; i < 5; ++i) {
    ASSERT_TRUE(view().widgetOf(w.PicCartasPlayer[i])->isVisibleTo(&view()));
    EXPECT_EQ(hex(seen(w.PicCartasPlayer[i], middle(w.PicCartasPlayer[i]))), hex(ui::kTableColour))
        << i;
  }
}

// With the deck row shown, the keys that move the focus on from a stack or
// a card always leave it where the gold mark shows.
TEST_F(FocusMarks, WithTheDeckShownTheFocusIsAlwaysMarked) {
  game.handle([this] {
    s.VerBaralho = true;
    AjustaTelaBaralho(game);
    s.Jogosessao = "30";
    s.FichasPlayer = 0;
    const int counts[] = {1, 0, 2, 1};  // of 1, 5, 10 and 50 chips
    for (const Denominacao& d : kDenominacoes) {
      writeStack(w.ToolbarPlayerCoins, d, counts[d.overlay]);
      s.FichasPlayer += counts[d.overlay] * d.value;
    }
    VezPlayer(game);
    SetFocus(game, w.PicFichasPlayer[3]);
  });
  ASSERT_TRUE(view().widgetOf(w.ToolbarBaraja)->isVisible());
  EXPECT_EQ(unmarkedFocus(), "") << "on the 50 stack";
  const std::pair<const char*, Qt::Key> betting[] = {
      {"Right from the 50 stack", Qt::Key_Right}, {"Shift+Tab from the first button", Qt::Key_Backtab},
      {"Down from the 50 stack", Qt::Key_Down},   {"Shift+Tab again", Qt::Key_Backtab},
      {"Tab from the 50 stack", Qt::Key_Tab},     {"Shift+Tab once more", Qt::Key_Backtab},
      // The last chip of the 50 stack: the stack goes, the focus moves on.
      {"Space on the last 50", Qt::Key_Space},
  };
  for (const auto& [how, key] : betting) {
    press(key);
    EXPECT_EQ(unmarkedFocus(), "") << how;
  }
  EXPECT_FALSE(w.PicFichasPlayer[3].Enabled) << "the 50 was bet";

  game.handle([this] {
    s.Jogosessao = "20";
    PedeCartasPlayer(game);
  });
  ASSERT_EQ(w.ActiveControl, &w.PicCartasPlayer[0]);
  const std::pair<const char*, Qt::Key> exchange[] = {
      {"Left from the first card", Qt::Key_Left},
      {"Tab back to the first card", Qt::Key_Tab},
      {"Up from the first card", Qt::Key_Up},
  };
  for (const auto& [how, key] : exchange) {
    press(key);
    EXPECT_EQ(unmarkedFocus(), "") << how;
  }
}

}  // namespace
}  // namespace poker::testing
