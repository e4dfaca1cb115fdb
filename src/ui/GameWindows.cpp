#include "ui/GameWindows.h"

namespace poker::ui {

GameWindows::GameWindows(Game& game) : main(game), shuffle(game, &main), dialogs(game, &main), game_(game) {
  game_.onRefresh = [this] {
    main.render();
    shuffle.render();
    dialogs.render();
  };
  // Only the main window's diagnostic line follows a quiet clock.
  game_.onRedraw = [this](const Control& c) { main.redraw(c); };
}

GameWindows::~GameWindows() {
  game_.onRefresh = nullptr;
  game_.onRedraw = nullptr;
}

}  // namespace poker::ui
