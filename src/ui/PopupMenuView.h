#pragma once
// The main window's popup menu: built from the Screen's menu tree each time
// it opens, shown at the pointer, and the chosen item's handler run.
#include <QPoint>
#include <functional>

#include "state/Game.h"

class QMenu;
class QWidget;

namespace poker::ui {

class PopupMenuView {
 public:
  PopupMenuView(Game& game, QWidget* owner) : game_(game), owner_(owner) {}
  // When a mouse-down handler has asked for the popup: clears the request,
  // shows the menu at a point of the screen and waits for the choice.
  void openIfPending(QPoint at);
  // Closes the menu if it is open (the main window has closed under it).
  void dismiss();
  // Told of the menu as it comes up (the menu runs its own event loop).
  std::function<void(QMenu&)> onShown;

 private:
  Game& game_;
  QWidget* owner_;
  QMenu* open_ = nullptr;
};

}  // namespace poker::ui
