#pragma once
// The game's windows, redrawn together whenever the game refreshes: after
// every handler and before every wait. They live until the game is over, so
// no widget is ever deleted under a running handler.
#include "state/Game.h"
#include "ui/DialogWindows.h"
#include "ui/MainWindowView.h"
#include "ui/ShuffleWindowView.h"

namespace poker::ui {

class GameWindows {
 public:
  explicit GameWindows(Game& game);
  ~GameWindows();
  GameWindows(const GameWindows&) = delete;
  GameWindows& operator=(const GameWindows&) = delete;

  MainWindowView main;
  ShuffleWindowView shuffle;
  DialogWindows dialogs;

 private:
  Game& game_;
};

}  // namespace poker::ui
