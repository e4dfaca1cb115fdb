// What the player sees of the keyboard focus: the focused button turns wine
// red inside a gold ring, the focused card has a gold pointer beside it, and
// nothing stands beside the other cards.
#include <gtest/gtest.h>

#include <QImage>

#include "SkinFixture.h"
#include "state/Focus.h"
#include "table/CardDisplay.h"
#include "table/Exchange.h"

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

}  // namespace
}  // namespace poker::testing
