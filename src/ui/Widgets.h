#pragma once
// Small widgets that draw one kind of Screen control.
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <functional>

class QPainter;
class QMouseEvent;

#include "state/Controls.h"
#include "ui/art/Art.h"

namespace poker::ui {

constexpr int kTwipsPerPixel = 15;
inline int px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }
inline QRect pxRect(const Control& c) {
  return {px(c.Left), px(c.Top), px(c.Left + c.Width) - px(c.Left), px(c.Top + c.Height) - px(c.Top)};
}

// The key codes and shift bits the game's key handlers take (Left 37, Up 38,
// Right 39, Down 40, Enter 13, Space 32; Shift 1, Ctrl 2, Alt 4), from a Qt
// key event; 0 for a key the game has no code for.
int keyCodeOf(const QKeyEvent& e);
int shiftOf(const QKeyEvent& e);
// The character a key types (Enter 13, Space 32), or 0.
int keyAsciiOf(const QKeyEvent& e);

// A mouse-down as the game's handlers take it: the button (1 left, 2 right,
// 4 middle), the shift bits and the position in twips within the control.
struct MouseDown {
  int button = 0;
  int shift = 0;
  float x = 0;
  float y = 0;
};
MouseDown mouseDownOf(const QMouseEvent& e);

// A frame: a plain fill on the main window; on a dialog a panel of darker
// felt with a brass rim and, where the owner asks, a small picture at its
// right end that keeps clear of the buttons and text boxes on it.
class FrameView : public QFrame {
  Q_OBJECT
 public:
  FrameView(Art& art, QWidget* parent) : QFrame(parent), art_(art) {}
  bool panel = false;
  std::string decoration;  // picture key, "" for none
  std::function<void(const QMouseEvent&)> onMouseDown;
  // Where the decoration goes, in the frame's pixels (empty: no room).
  QRect decorationRect() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  Art& art_;
};

// The gold of the keyboard focus: the bars around a stack or a card, the
// ring around a button, the pointer beside a card.
inline const QColor kFocusColour{0xF2, 0xCE, 0x4A};

// A picture box: the picture of its key, scaled to the box. It takes the
// keyboard focus only when the game gives it.
class PictureView : public QWidget {
  Q_OBJECT
 public:
  PictureView(Art& art, QWidget* parent);
  void setKey(const std::string& key);
  // A picture box without a picture shows nothing, or, while it has the
  // focus, a gold pointer toward the card at its right.
  void setPointer(bool on);
  std::function<void(Qt::MouseButton)> onPress;
  std::function<void()> onClick;  // the left button pressed and released on it
  std::function<void(int keyCode, int shift)> onKeyDown;
  std::function<void(int key)> onKeyPress;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  Art& art_;
  std::string key_;
  bool pointer_ = false;
};

// A label that can be clicked. A press on it stays with it: it does not
// reach (nor focus) the picture the label lies on.
class LabelView : public QLabel {
  Q_OBJECT
 public:
  explicit LabelView(QWidget* parent) : QLabel(parent) {}
  std::function<void()> onClick;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
};

// The gold ring around the button that has the focus: it lies on the
// button's parent, just outside the button, and takes no input.
class FocusRing : public QWidget {
  Q_OBJECT
 public:
  explicit FocusRing(QWidget* parent);
  static constexpr int kWidth = 2;  // pixels outside the button
  void surround(const QWidget& button);

 protected:
  void paintEvent(QPaintEvent*) override;
};

// A command button. Enter works it like Space; the arrow keys do not move
// the focus (Tab does, through the game's focus order). While it has the
// focus a gold ring surrounds it.
class ButtonView : public QPushButton {
  Q_OBJECT
 public:
  explicit ButtonView(QWidget* parent);
  ~ButtonView() override;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void paintEvent(QPaintEvent*) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  // Shows the ring around the button while it has the focus and can be seen.
  void placeRing();
  QPointer<FocusRing> ring_;
};

// A toolbar: its buttons side by side from the left, each with the picture
// of its image key; pressed buttons look pushed in, disabled ones greyed. A
// button clicked with the mouse looks pushed in while the button is held.
class ToolbarView : public QWidget {
  Q_OBJECT
 public:
  ToolbarView(Art& art, const Toolbar& model, QWidget* parent);
  // Repaints when a button differs from what was last drawn.
  void sync();
  // Disabled buttons drawn as cards marked for exchange, not as greyed.
  bool showMarks = false;
  std::function<void(int index)> onButtonClick;
  std::function<void(const QMouseEvent&)> onMouseDown;
  // The picture a button's image key stands for ("FRENTE" and "DORSO" stand
  // for the card-back design in use); none given: the key itself.
  std::function<std::string(const std::string&)> mapKey;
  // A gold ring around one button's picture, for the keyboard focus (0: none).
  void setFocusMark(int index);
  int focusMark() const { return focusMark_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  int buttonAt(QPoint pos) const;
  void paintMarkedCard(QPainter& p, const QRect& r, const QPixmap& pic);
  static void paintFocusMark(QPainter& p, const QRect& card);
  QRect buttonRect(int index) const;
  Art& art_;
  const Toolbar& model_;
  std::vector<ToolbarButton> drawn_;
  int held_ = 0;  // the button under the held left mouse button, 0 for none
  int focusMark_ = 0;
};

}  // namespace poker::ui
