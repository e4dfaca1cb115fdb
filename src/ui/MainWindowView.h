#pragma once
// The main window: draws the Screen's main window and forwards the input to
// the game's handlers. It keeps no game state of its own.
#include <QWidget>
#include <functional>
#include <vector>

#include "state/Game.h"
#include "ui/Widgets.h"
#include "ui/art/Art.h"

class QLabel;
class QPushButton;
class QFrame;

namespace poker::ui {

class MainWindowView : public QWidget {
  Q_OBJECT
 public:
  explicit MainWindowView(Game& game);
  ~MainWindowView() override;
  // Brings every widget in line with the Screen.
  void render();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  QFrame* makeFrame(QWidget* parent, const Frame& model, bool felt);
  QLabel* makeLabel(QWidget* parent, const Label& model, const char* role);
  QPushButton* makeButton(QWidget* parent, const CommandButton& model,
                          std::function<void()> onClick);
  PictureView* makePicture(QWidget* parent, const PictureBox& model);
  ToolbarView* makeToolbar(QWidget* parent, const Toolbar& model);
  void bindGeometry(QWidget* widget, const Control& model);

  void buildRackBand(QWidget* parent, bool poker);
  void buildCardBand(QWidget* parent, bool poker);
  void buildTableBand(QWidget* parent);
  void buildButtonFrames(QWidget* parent);

  Game& game_;
  Art art_;
  std::vector<std::function<void()>> appliers_;
};

}  // namespace poker::ui
