#pragma once
// One of the game's small modal windows, drawn from its Form and controls on
// the Screen: felt, brass and cream like the table. It shows while its Form
// is visible; its close box runs the window's closing handler, and so do
// Escape and Enter, as in any desktop dialog. It asks the window manager for
// a title bar with the close box alone: the window has one size and nothing
// to gain from a minimise or a maximise. The widget lives as long as the
// game's windows, so no handler ever outlives it.
#include <QWidget>
#include <functional>
#include <vector>

#include "state/Game.h"
#include "ui/Binder.h"
#include "ui/DialogTextBox.h"
#include "ui/TableGuard.h"
#include "ui/Widgets.h"
#include "ui/art/Art.h"

namespace poker::ui {

// How a dialog's label is written.
enum class LabelTone { Text, Value, Title };

class DialogView : public QWidget {
  Q_OBJECT
 public:
  DialogView(Game& game, Art& art, Form& form, const char* name, std::function<void()> onUnload,
             QWidget* over);

  // The controls, each inside the widget of its container (built first).
  FrameView* addFrame(const Frame& model);
  LabelView* addLabel(const Label& model, LabelTone tone);
  ButtonView* addButton(CommandButton& model, std::function<void()> onClick);
  QLineEdit* addTextBox(TextBox& model, bool password);
  ToolbarView* addToolbar(const Toolbar& model);
  PictureView* addPicture(const PictureBox& model);
  // A brass rule, in twips.
  void addRule(int left, int top, int width);

  void render();
  QWidget* widgetOf(const Control& model) const;
  // Escape closes the window as its close box does, and so does Enter,
  // unless the window gives Enter a step of its own: then Enter runs that
  // step, as a window's default button does, and a focused button still
  // presses itself.
  void setEnterStep(std::function<void()> step) { enterStep_ = std::move(step); }

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void paintEvent(QPaintEvent*) override;

 private:
  // Escape and Enter; true when the key was taken.
  bool windowKey(const QKeyEvent& e);

  QWidget* parentFor(const Control& model) const;

  Game& game_;
  Art& art_;
  Form& form_;
  std::function<void()> onUnload_;
  TableGuard guard_;
  ScreenBinder binder_;
  std::vector<QRect> rules_;  // twips
  std::function<void()> enterStep_;
};

}  // namespace poker::ui
