// The windows that stand over the table, the shuffle and the dialogs: where
// they stand, and who has the keys while they are up and after they go.
#include <gtest/gtest.h>

#include <QScreen>
#include <QtTest/QTest>

#include "HangLimit.h"
#include "SkinFixture.h"
#include "shell/SettingDialogs.h"

namespace poker::testing {
namespace {

// A window not active by then never will be.
const int kActivated = static_cast<int>(hangLimit(std::chrono::seconds(20)).count());

// The table brought forward by the window system, as a click on it would.
struct TableActivated : QObject {
  explicit TableActivated(QWidget& table) : table(table) { table.installEventFilter(this); }
  ~TableActivated() override { table.removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    activated = activated || e->type() == QEvent::WindowActivate;
    return false;
  }
  QWidget& table;
  bool activated = false;
};

struct OverCase {
  const char* name;
  bool tableShown;                                   // as the window comes up
  void (*open)(Game&);                               // runs until the window has gone
  QWidget& (*window)(ui::GameWindows&, Dialogs&);    // the window over the table
};
void PrintTo(const OverCase& c, std::ostream* os) { *os << c.name; }

void shuffle(Game& g) { Barajar(g, 52); }
QWidget& shuffleWindow(ui::GameWindows& w, Dialogs&) { return w.shuffle; }
QWidget& deckDialog(ui::GameWindows& w, Dialogs& d) { return *w.dialogs.windowOf(d.FrmNumerodeCartas.form); }

const OverCase kOverCases[] = {
    {"StartUpShuffle", false, shuffle, shuffleWindow},
    {"NextHandShuffle", true, shuffle, shuffleWindow},
    {"Dialog", true, MnuNroCartas_Click, deckDialog},
};

class OverTheTable : public SkinFixture, public ::testing::WithParamInterface<OverCase> {
 public:
  OverTheTable() {
    // Away from the screen's middle, so that a window centred on the
    // screen and one centred on the table stand apart.
    view().move(31, 17);
    w.Frm_Principal.Visible = GetParam().tableShown;
    game.refresh();
  }
  QWidget& over() { return GetParam().window(*windows, dialogs()); }
  // Runs the case's window; `inside` runs while it is up.
  void whileUp(const std::function<void()>& inside) {
    bool ran = false;
    at(now() + 100, [&] {
      ran = true;
      ASSERT_TRUE(over().isVisible());
      inside();
      if (GetParam().open == MnuNroCartas_Click) over().close();
    });
    game.handle([&] { GetParam().open(game); });
    EXPECT_TRUE(ran);
    EXPECT_FALSE(over().isVisible());
  }
};

// Centre on centre, over the table when the table is shown, else in the
// middle of the screen. The guard centres the window as it is drawn; the
// frame the window system puts round it may shift it by up to half the
// frame's size, and halving an odd size by a pixel.
TEST_P(OverTheTable, StandsCentredOverTheTableOrTheScreen) {
  ASSERT_EQ(view().isVisible(), GetParam().tableShown);
  QPoint centre, expected;
  int frame = 0;
  whileUp([&] {
    centre = over().frameGeometry().center();
    const QSize margins = over().frameGeometry().size() - over().size();
    frame = (margins.width() + margins.height()) / 2;
    expected = GetParam().tableShown ? view().frameGeometry().center()
                                     : QGuiApplication::primaryScreen()->availableGeometry().center();
  });
  EXPECT_LE((centre - expected).manhattanLength(), frame + 2)
      << "centre at " << centre.x() << "," << centre.y() << ", expected " << expected.x() << ","
      << expected.y();
}

// While the window is up it has the keys, and takes them back when the
// player brings the table forward; once it has gone the table has them.
TEST_P(OverTheTable, HoldsTheKeysAndHandsThemBackToTheTable) {
  const bool table = GetParam().tableShown;
  bool heldAtOpen = false, tableCameForward = false, heldAfterTable = false;
  whileUp([&] {
    heldAtOpen = QTest::qWaitFor([&] { return QApplication::activeWindow() == &over(); }, kActivated);
    if (!table) return;
    TableActivated seen(view());
    view().activateWindow();
    heldAfterTable = QTest::qWaitFor(
        [&] { return seen.activated && QApplication::activeWindow() == &over(); }, kActivated);
    tableCameForward = seen.activated;
  });
  EXPECT_TRUE(heldAtOpen);
  if (!table) return;
  EXPECT_TRUE(tableCameForward);
  EXPECT_TRUE(heldAfterTable);
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &view(); }, kActivated))
      << "the table has not the keys back";
}

INSTANTIATE_TEST_SUITE_P(Windows, OverTheTable, ::testing::ValuesIn(kOverCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace poker::testing
