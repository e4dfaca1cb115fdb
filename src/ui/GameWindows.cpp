#include "ui/GameWindows.h"

namespace poker::ui {

GameWindows::GameWindows(Game& game) : main(game), shuffle(game, &main), dialogs(game, &main), game_(game) {
  game_.onRefresh = [this] {
    main.render();
    shuffle.render();
    dialogs.render();
  };
}

GameWindows::~GameWindows() { game_.onRefresh = nullptr; }

}  // namespace poker::ui
