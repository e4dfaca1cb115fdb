/*
 * Centres a window over the table, or over the screen when the table is not shown, and has the
 * window system keep it above the table. While the guard is up, an application-wide event filter
 * drops the table's input; up and down keep that filter installed at most once.
 */
#include "ui/TableGuard.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace poker::ui {

TableGuard::TableGuard(QWidget* window, QWidget* table) : window_(window), table_(table) {}

void TableGuard::show() {
  const bool overTable = table_ && table_->isVisible();
  const QRect area = overTable ? table_->frameGeometry() : QGuiApplication::primaryScreen()->availableGeometry();
  window_->move(area.center() - window_->rect().center());
  if (overTable) {
    // winId creates the native window, so windowHandle is not null and the transient parent can be
    // set.
    window_->winId();
    if (window_->windowHandle() && table_->windowHandle())
      window_->windowHandle()->setTransientParent(table_->windowHandle());
  }
  up();
  window_->show();
}

void TableGuard::hide(bool handBack) {
  down();
  window_->hide();
  if (handBack && table_ && table_->isVisible()) table_->activateWindow();
}

void TableGuard::up() {
  if (up_) return;
  up_ = true;
  qApp->installEventFilter(this);
}

void TableGuard::down() {
  if (!up_) return;
  up_ = false;
  qApp->removeEventFilter(this);
}

bool TableGuard::eventFilter(QObject* watched, QEvent* e) {
  if (!table_ || !window_->isVisible()) return false;  // installed only while up
  // The table itself, its QWindow, or any widget inside it counts as the table.
  const bool table = watched == table_ || watched == table_->windowHandle() ||
                     (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == table_);
  if (!table) return false;
  // The table being activated hands the keys back to the window over it, after the activation
  // finishes.
  if (e->type() == QEvent::WindowActivate && watched == table_) {
    QTimer::singleShot(0, window_, [w = window_] {
      if (!w->isVisible()) return;
      w->raise();
      w->activateWindow();
    });
    return false;
  }
  // Blocked: input, leave, drag and drop, and shortcuts; a close or a paint passes through.
  switch (e->type()) {
    case QEvent::Leave:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
    case QEvent::Shortcut:
      return true;
    default:
      return e->isInputEvent();
  }
}

}  // namespace poker::ui
