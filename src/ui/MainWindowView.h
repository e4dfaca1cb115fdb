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
  // Brings every widget in line with the Screen, the keyboard focus too.
  void render();
  // The widget that draws a control (nullptr for one it does not draw).
  QWidget* widgetOf(const Control& model) const;

 protected:
  void closeEvent(QCloseEvent* e) override;
  // Tab and Shift+Tab move the game's focus, not Qt's.
  bool focusNextPrevChild(bool next) override;

 private:
  QFrame* makeFrame(QWidget* parent, const Frame& model, bool felt);
  LabelView* makeLabel(QWidget* parent, const Label& model, const char* role);
  QPushButton* makeButton(QWidget* parent, CommandButton& model, std::function<void()> onClick);
  PictureView* makePicture(QWidget* parent, const PictureBox& model);
  ToolbarView* makeToolbar(QWidget* parent, const Toolbar& model);
  void bindGeometry(QWidget* widget, const Control& model);
  void mirrorFocus();
  void wirePlayerStacks(ToolbarView* rack, const std::vector<PictureView*>& pics,
                        const std::vector<LabelView*>& labels);

  void buildRackBand(QWidget* parent, bool poker);
  void buildCardBand(QWidget* parent, bool poker);
  void buildTableBand(QWidget* parent);
  void buildButtonFrames(QWidget* parent);

  Game& game_;
  Art art_;
  std::vector<std::function<void()>> appliers_;
  std::vector<std::pair<const Control*, QWidget*>> widgets_;
};

}  // namespace poker::ui
