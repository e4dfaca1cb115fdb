#pragma once
// The game's windows on the offscreen platform, between two hands (phase
// "50"), with the virtual clock of the test platform behind every wait.
#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

#include "GameFixture.h"
#include "chips/Chips.h"
#include "shell/Defaults.h"
#include "shell/GameStart.h"
#include "table/Shuffle.h"
#include "table/TableSetup.h"
#include "ui/GameWindows.h"

namespace poker::testing {

class SkinFixture : public GameFixture {
 public:
  using GameFixture::game;
  using GameFixture::s;
  using GameFixture::w;

  SkinFixture() {
    attachAllHandlers(game);
    IniciaPadroes(game);
    MontaBaralho(game);
    ReparteFichas(game);
    AjustaTelaBaralho(game);
    s.NroMao = 1;
    s.Jogosessao = "50";
    w.Frm_Principal.Visible = true;
    windows = std::make_unique<ui::GameWindows>(game);
    game.refresh();
  }
  ~SkinFixture() override { windows.reset(); }

  ui::MainWindowView& view() { return windows->main; }
  Dialogs& dialogs() { return game.ui.dialogs; }
  ui::DialogView& window(const Form& form) { return *windows->dialogs.windowOf(form); }

  // A mouse button pressed and released on a widget, the event passed on
  // to its parents as Qt passes it.
  static void press(QWidget* target, Qt::MouseButton button, QPoint at = {2, 2}) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(type, at, target->mapToGlobal(at), button,
                    type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(target, &e);
    }
  }

  std::unique_ptr<ui::GameWindows> windows;
};

// The clicks and keys that reach the table's widgets, behind whatever keeps
// input from it, while it lives.
struct TableInputSeen : QObject {
  explicit TableInputSeen(QWidget& table) : table(table) { qApp->installEventFilter(this); }
  ~TableInputSeen() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* to, QEvent* e) override {
    const auto* w = qobject_cast<QWidget*>(to);
    if (w && w->window() == &table) {
      click = click || e->type() == QEvent::MouseButtonPress;
      key = key || e->type() == QEvent::KeyPress;
    }
    return false;
  }
  QWidget& table;
  bool click = false, key = false;
};

// A click in the table's corner and a Tab, as the window system brings them.
inline void clickAndType(QWidget& table) {
  QTest::mouseClick(table.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::keyClick(table.windowHandle(), Qt::Key_Tab);
}

}  // namespace poker::testing
