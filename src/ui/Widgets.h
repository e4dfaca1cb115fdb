#pragma once
// Small widgets that draw one kind of Screen control.
#include <QWidget>
#include <functional>

#include "state/Controls.h"
#include "ui/art/Art.h"

namespace poker::ui {

constexpr int kTwipsPerPixel = 15;
inline int px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }
inline QRect pxRect(const Control& c) {
  return {px(c.Left), px(c.Top), px(c.Left + c.Width) - px(c.Left), px(c.Top + c.Height) - px(c.Top)};
}

// A picture box: the picture of its key, scaled to the box.
class PictureView : public QWidget {
  Q_OBJECT
 public:
  PictureView(Art& art, QWidget* parent);
  void setKey(const std::string& key);
  std::function<void(Qt::MouseButton)> onPress;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  Art& art_;
  std::string key_;
};

// A toolbar: its buttons side by side from the left, each with the picture
// of its image key; pressed buttons look pushed in, disabled ones greyed.
class ToolbarView : public QWidget {
  Q_OBJECT
 public:
  ToolbarView(Art& art, const Toolbar& model, QWidget* parent);
  // Repaints when a button differs from what was last drawn.
  void sync();
  std::function<void(int index)> onButtonClick;
  std::function<void(Qt::MouseButton)> onMouseDown;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  int buttonAt(QPoint pos) const;
  QRect buttonRect(int index) const;
  Art& art_;
  const Toolbar& model_;
  std::vector<ToolbarButton> drawn_;
};

}  // namespace poker::ui
