#pragma once
// The main window: draws the Screen's main window and forwards the input to
// the game's handlers. It keeps no game state of its own.
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "state/Game.h"
#include "ui/Binder.h"
#include "ui/PopupMenuView.h"
#include "ui/Widgets.h"
#include "ui/art/Art.h"

class QLabel;
class QPushButton;
class QFrame;
class QKeyEvent;

namespace poker::ui {

class MainWindowView : public QWidget {
  Q_OBJECT
 public:
  explicit MainWindowView(Game& game);
  ~MainWindowView() override;
  // Brings every widget in line with the Screen, the keyboard focus too.
  void render();
  // Brings one control in line after a tick that changed nothing else.
  void redraw(const Control& model);
  // The widget that draws a control (nullptr for one it does not draw).
  QWidget* widgetOf(const Control& model) const;
  // The popup menu that the right button opens between hands.
  PopupMenuView& popup() { return popup_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  // Tab and Shift+Tab move the game's focus, not Qt's.
  bool focusNextPrevChild(bool next) override;
  // The buttons' access keys: Alt+letter anywhere in the window, the bare
  // letter while a button holds the focus; the keyboard's right click.
  bool eventFilter(QObject* watched, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  // The window's own surface, where no control covers it.
  void mousePressEvent(QMouseEvent* e) override;

 private:
  FrameView* makeFrame(QWidget* parent, const Frame& model, bool felt);
  // onlyWhenSeen: the text follows the model only while the label can be seen.
  LabelView* makeLabel(QWidget* parent, const Label& model, const char* role,
                       bool onlyWhenSeen = false);
  QPushButton* makeButton(QWidget* parent, CommandButton& model, std::function<void()> onClick);
  PictureView* makePicture(QWidget* parent, const PictureBox& model);
  ToolbarView* makeToolbar(QWidget* parent, const Toolbar& model);
  void bindGeometry(QWidget* widget, const Control& model);
  // Runs a surface's mouse-down handler, then shows the popup if it asked.
  void mouseDown(const QMouseEvent& e, const std::function<void(const MouseDown&)>& handler);
  void mirrorFocus();
  bool accessKey(const QKeyEvent& e);
  bool menuKey(const QKeyEvent& e);
  void wirePlayerStacks(ToolbarView* rack, const std::vector<PictureView*>& pics,
                        const std::vector<LabelView*>& labels);
  void wirePlayerCards(ToolbarView* row, const std::vector<PictureView*>& pics);

  void buildRackBand(QWidget* parent, bool poker);
  void buildCardBand(QWidget* parent, bool poker);
  void buildTableBand(QWidget* parent);
  void buildButtonFrames(QWidget* parent);

  Game& game_;
  Art art_;
  PopupMenuView popup_;
  // Geometry, Enabled and Visible of every control, applied before the
  // texts and pictures (a label's text may wait while it is covered).
  ScreenBinder binder_;
  bool quietRedraw_ = false;  // in redraw(): one control, nothing else moved
  // The command buttons in the window's tab order, with what a click runs.
  struct Command {
    CommandButton* model;
    QPushButton* widget;
    std::function<void()> onClick;
  };
  std::vector<Command> commands_;
  bool rendering_ = false;
  std::string shownCaption_{"\x01"};  // none shown yet
};

}  // namespace poker::ui
