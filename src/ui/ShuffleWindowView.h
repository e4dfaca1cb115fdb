#pragma once
// The shuffle window: three face-down piles moving together while the deck
// is shuffled. While it shows, the main window takes no input, and a close
// of either window ends the game.
#include <QWidget>
#include <array>
#include <future>
#include <string>

#include "state/Game.h"
#include "ui/TableGuard.h"
#include "ui/Widgets.h"
#include "ui/art/Art.h"

class QLabel;

namespace poker::ui {

class ShuffleWindowView : public QWidget {
  Q_OBJECT
 public:
  ShuffleWindowView(Game& game, QWidget* over);
  void render();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void paintEvent(QPaintEvent*) override;

 private:
  Game& game_;
  TableGuard guard_;
  Art art_;
  std::array<PictureView*, 3> piles_{};
  QLabel* label_ = nullptr;
  // The texts as last shown: the shuffle clock refreshes twenty times a second.
  std::string shownLabel_{"\x01"}, shownCaption_{"\x01"};
  std::future<void> fontsLoaded_;  // waited for when the window goes
};

}  // namespace poker::ui
