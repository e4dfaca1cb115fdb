// The popup menu through the real widgets: the right button opens it between
// hands on the four surfaces, and the chosen item runs its handler.
#include <gtest/gtest.h>

#include <QMenu>
#include <QtTest/QTest>

#include "SkinFixture.h"
#include "state/Focus.h"
#include "table/Wait.h"

namespace poker::testing {
namespace {

// One line per entry: ">" ends a submenu's caption, "[x]" / "[ ]" a toggle's
// mark, "(off)" a disabled item; a submenu's entries follow it, indented.
void describe(const QMenu& menu, std::vector<std::string>& out, const std::string& indent = "") {
  for (QAction* a : menu.actions()) {
    std::string line = indent + (a->isSeparator() ? "-" : a->text().toStdString());
    if (a->menu()) line += ">";
    if (a->isCheckable()) line += a->isChecked() ? " [x]" : " [ ]";
    if (!a->isEnabled()) line += " (off)";
    out.push_back(line);
    if (a->menu()) describe(*a->menu(), out, indent + "  ");
  }
}

QAction* actionNamed(const QMenu& menu, const char* caption) {
  for (QAction* a : menu.actions())
    if (a->text() == QString::fromUtf8(caption)) return a;
  return nullptr;
}

class PopupSkin : public SkinFixture {
 public:
  PopupSkin() {
    view().popup().onShown = [this](QMenu& menu) {
      ++opened;
      shownAsPopup = QApplication::activePopupWidget() == &menu;
      entries.clear();
      describe(menu, entries);
      if (choose) {
        choose(menu);
      } else {
        menu.close();
      }
    };
  }
  // Clicks an item of the open menu with a mouse button.
  void chooseWith(const char* caption, Qt::MouseButton button) {
    choose = [caption, button](QMenu& menu) {
      QAction* a = actionNamed(menu, caption);
      ASSERT_NE(a, nullptr) << caption;
      QTest::mouseClick(&menu, button, {}, menu.actionGeometry(a).center());
    };
  }

  int opened = 0;
  bool shownAsPopup = false;
  std::vector<std::string> entries;
  std::function<void(QMenu&)> choose;
};

struct Surface {
  const char* name;
  QWidget* (*widget)(PopupSkin&);
};
void PrintTo(const Surface& c, std::ostream* os) { *os << c.name; }

const Surface kSurfaces[] = {
    {"Window", [](PopupSkin& f) -> QWidget* { return &f.view(); }},
    {"Filler", [](PopupSkin& f) { return f.view().widgetOf(f.w.FrameToFiler[3]); }},
    {"PlayerRack", [](PopupSkin& f) { return f.view().widgetOf(f.w.ToolbarPlayerCoins); }},
    {"PlayerCards", [](PopupSkin& f) { return f.view().widgetOf(f.w.ToolbarPlayer); }},
};

class PopupSurfaces : public PopupSkin, public ::testing::WithParamInterface<Surface> {};

TEST_P(PopupSurfaces, OpenOnlyOnTheRightButtonBetweenHands) {
  QWidget* surface = GetParam().widget(*this);
  ASSERT_NE(surface, nullptr);

  press(surface, Qt::LeftButton);
  EXPECT_EQ(opened, 0) << "left button";
  for (const char* phase : {"10", "20", "30", "40"}) {
    s.Jogosessao = phase;
    press(surface, Qt::RightButton);
    EXPECT_EQ(opened, 0) << "phase " << phase;
  }
  s.Jogosessao = "50";
  press(surface, Qt::RightButton);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(shownAsPopup);
  EXPECT_FALSE(w.Menu.PopupPending);
}

INSTANTIATE_TEST_SUITE_P(FourSurfaces, PopupSurfaces, ::testing::ValuesIn(kSurfaces),
                         [](const auto& info) { return std::string(info.param.name); });

// A margin beside the table, with the deck view on or off, and a point of it
// in twips of the window.
struct Margin {
  const char* name;
  bool deckView;
  int x;
  int y;
};
void PrintTo(const Margin& c, std::ostream* os) { *os << c.name; }

class SideMargins : public PopupSkin, public ::testing::WithParamInterface<Margin> {};

// The right button on a margin beside the table reaches the widget there, as
// Qt sends it: the topmost one under the pointer, passed on to its parents.
TEST_P(SideMargins, OpenThePopupBetweenHandsOnly) {
  const Margin& c = GetParam();
  game.handle([this, &c] {
    s.VerBaralho = c.deckView;
    AjustaTelaBaralho(game);
  });
  const QPoint at(ui::px(c.x), ui::px(c.y));
  ASSERT_TRUE(view().rect().contains(at));
  QWidget* hit = view().childAt(at);
  ASSERT_NE(hit, nullptr);
  s.Jogosessao = "10";
  press(hit, Qt::RightButton, hit->mapFrom(&view(), at));
  EXPECT_EQ(opened, 0);
  s.Jogosessao = "50";
  press(hit, Qt::RightButton, hit->mapFrom(&view(), at));
  EXPECT_EQ(opened, 1);
}

INSTANTIATE_TEST_SUITE_P(DeckViewOnAndOff, SideMargins,
                         ::testing::Values(Margin{"LeftOfTheWideTable", true, 225, 5000},
                                           Margin{"RightOfTheWideTable", true, 11000, 5000},
                                           Margin{"BelowTheDeckRowOnTheRight", true, 11400, 1700},
                                           Margin{"LeftEdge", false, 5, 3000},
                                           Margin{"RightEdge", false, 9935, 3000}),
                         [](const auto& info) { return std::string(info.param.name); });

// A key pressed between hands or during one, with the focus on the next-hand
// button or on no control, and whether the popup opens. A key held down
// goes on with presses its keyboard repeats.
struct MenuKey {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers mods;
  const char* phase;
  bool focusOnButton;
  bool opens;
  int repeats = 0;
};
void PrintTo(const MenuKey& c, std::ostream* os) { *os << c.name; }

class MenuKeys : public PopupSkin, public ::testing::WithParamInterface<MenuKey> {
 public:
  MenuKeys() {
    QApplication::setActiveWindow(&view());
    view().popup().onShown = [this](QMenu& menu) {
      ++opened;
      shownAt = menu.pos();
      menu.close();
    };
  }
  QPoint shownAt;
};

// The context-menu key and Shift+F10 open the popup as the right button does,
// over the control that has the focus.
TEST_P(MenuKeys, OpenThePopupBetweenHands) {
  const MenuKey& c = GetParam();
  game.handle([this, &c] {
    s.Jogosessao = c.phase;
    w.FraMaisUma.Visible = w.FraMaisUma.Enabled = true;
    if (c.focusOnButton) SetFocus(game, w.CmdMaisUma);
  });
  QWidget* button = view().widgetOf(w.CmdMaisUma);
  ASSERT_EQ(QApplication::focusWidget() == button, c.focusOnButton);
  QWidget* target = QApplication::focusWidget();
  QTest::keyClick(target ? target : &view(), c.key, c.mods);
  for (int i = 0; i < c.repeats; ++i) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent repeated(type, c.key, c.mods, QString(), true);
      QApplication::sendEvent(target ? target : &view(), &repeated);
    }
  }
  EXPECT_EQ(opened, c.opens ? 1 : 0) << "the popup opens once, however long the key is held";
  EXPECT_FALSE(w.Menu.PopupPending);
  if (opened == 1 && c.focusOnButton) {
    const QRect across(button->mapToGlobal(QPoint(0, 0)), button->size());
    EXPECT_GE(shownAt.x(), across.left());
    EXPECT_LE(shownAt.x(), across.right());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MenuKeys,
    ::testing::Values(MenuKey{"MenuKey", Qt::Key_Menu, Qt::NoModifier, "50", true, true},
                      MenuKey{"ShiftF10", Qt::Key_F10, Qt::ShiftModifier, "50", true, true},
                      MenuKey{"MenuKeyNoFocus", Qt::Key_Menu, Qt::NoModifier, "50", false, true},
                      MenuKey{"ShiftF10NoFocus", Qt::Key_F10, Qt::ShiftModifier, "50", false, true},
                      MenuKey{"MenuKeyInAHand", Qt::Key_Menu, Qt::NoModifier, "20", true, false},
                      MenuKey{"ShiftF10InAHand", Qt::Key_F10, Qt::ShiftModifier, "10", true, false},
                      MenuKey{"F10", Qt::Key_F10, Qt::NoModifier, "50", true, false},
                      MenuKey{"CtrlF10", Qt::Key_F10, Qt::ControlModifier, "50", true, false},
                      MenuKey{"ShiftMenuKey", Qt::Key_Menu, Qt::ShiftModifier, "50", true, true},
                      MenuKey{"ShiftMenuKeyNoFocus", Qt::Key_Menu, Qt::ShiftModifier, "50", false, true},
                      MenuKey{"CtrlMenuKey", Qt::Key_Menu, Qt::ControlModifier, "50", true, false},
                      MenuKey{"MenuKeyHeldDown", Qt::Key_Menu, Qt::NoModifier, "50", true, true, 3},
                      MenuKey{"ShiftF10HeldDown", Qt::Key_F10, Qt::ShiftModifier, "50", false, true, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// A press on a control that is none of the four stays with it.
TEST_F(PopupSkin, OtherControlsOpenNothing) {
  for (const Control* c : std::initializer_list<const Control*>{
           &w.ToolbarPoker, &w.LabelPlayerMoney, &w.FraMesa, &w.PicFichasPlayer[1]}) {
    press(view().widgetOf(*c), Qt::RightButton);
  }
  EXPECT_EQ(opened, 0);
}

TEST_F(PopupSkin, ShowsTheTreeWithItsMarks) {
  game.handle([this] {
    w.Menu.MnuFullxCor.Checked = true;
    w.Menu.MnuMusica.Checked = false;
    w.Menu.MnuSalvar.Enabled = false;
  });
  press(&view(), Qt::RightButton);
  const std::vector<std::string> locked = {
      "Partida>", "  Nova", "  Carregar", "  Salvar (off)", "Configuração>",
      "  Numero de Cartas", "  Numero de Fichas", "  Quantas Cartas Troca", "  -",
      "  Valor da Ficha", "  Meu Nome", "  Mudar Fundo das Cartas", "-",
      std::string("Limite na Apertura") + (w.Menu.MnuLimite.Checked ? " [x]" : " [ ]"),
      "Full Mata Côr [x]",
      std::string("Trio Mata Escada") + (w.Menu.MnuTrioXEscada.Checked ? " [x]" : " [ ]"), "-",
      "Musica [ ]", std::string("Efeitos Sonoros") + (w.Menu.MnuEfeitos.Checked ? " [x]" : " [ ]"),
      "Trapassa", "-", "Creditos", "-", "Sair"};
  EXPECT_EQ(entries, locked);

  // Unlocked by the password: the two views show, one of them on.
  game.handle([this] {
    for (MenuItem* item : {&w.Menu.MnuVerBaralho, &w.Menu.MnuVerCartas}) item->Visible = item->Enabled = true;
    w.Menu.MnuVerCartas.Checked = true;
  });
  press(&view(), Qt::RightButton);
  const auto trapassa = std::find(entries.begin(), entries.end(), "Trapassa");
  ASSERT_NE(trapassa, entries.end());
  EXPECT_EQ(*(trapassa + 1), "Ver o Baralho [ ]");
  EXPECT_EQ(*(trapassa + 2), "Ver as Cartas [x]");
}

TEST_F(PopupSkin, EitherButtonChoosesAnItem) {
  const bool fullxCor = s.FullxCor;
  chooseWith("Full Mata Côr", Qt::LeftButton);
  press(&view(), Qt::RightButton);
  EXPECT_EQ(s.FullxCor, !fullxCor);
  EXPECT_EQ(w.Menu.MnuFullxCor.Checked, !fullxCor);

  chooseWith("Full Mata Côr", Qt::RightButton);
  press(&view(), Qt::RightButton);
  EXPECT_EQ(s.FullxCor, fullxCor);
  EXPECT_EQ(opened, 2);
}

// The pause before the program ends lets the menu open, and its item runs
// inside the pause, which still lasts its full time.
TEST_F(PopupSkin, OpensDuringTheWaitAndItsItemRunsThere) {
  const bool trio = s.TrioXEscada;
  chooseWith("Trio Mata Escada", Qt::LeftButton);
  bool ranInside = false;
  at(2000, [&] {
    press(&view(), Qt::RightButton);
    ranInside = s.TrioXEscada != trio;
  });
  const auto start = now();
  game.handle([this] { Espera(game, 7, 750); });
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(ranInside);
  EXPECT_GE(now() - start, 7 * 750);
}

// The main window closing under the open menu: the menu goes, no item runs,
// and nothing touches a widget that is gone.
TEST_F(PopupSkin, ClosingTheMainWindowUnderTheMenu) {
  const bool limite = s.Limite;
  choose = [this](QMenu&) { view().close(); };
  press(&view(), Qt::RightButton);
  EXPECT_TRUE(game.closed());
  EXPECT_EQ(s.Limite, limite);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  windows.reset();
  QCoreApplication::processEvents();
}

}  // namespace
}  // namespace poker::testing
