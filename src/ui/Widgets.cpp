#include "ui/Widgets.h"

#include <QMouseEvent>
#include <QPainter>

namespace poker::ui {

PictureView::PictureView(Art& art, QWidget* parent) : QWidget(parent), art_(art) {}

void PictureView::setKey(const std::string& key) {
  if (key == key_) return;
  key_ = key;
  update();
}

void PictureView::paintEvent(QPaintEvent*) {
  if (key_.empty()) return;
  QPainter p(this);
  p.drawPixmap(0, 0, art_.picture(key_, size()));
}

void PictureView::mousePressEvent(QMouseEvent* e) {
  if (onPress) onPress(e->button());
}

ToolbarView::ToolbarView(Art& art, const Toolbar& model, QWidget* parent)
    : QWidget(parent), art_(art), model_(model) {}

void ToolbarView::sync() {
  const auto same = [](const ToolbarButton& a, const ToolbarButton& b) {
    return a.Image == b.Image && a.Enabled == b.Enabled && a.Pressed == b.Pressed &&
           a.Visible == b.Visible && a.Width == b.Width;
  };
  if (drawn_.size() == model_.Buttons.size() &&
      std::equal(drawn_.begin(), drawn_.end(), model_.Buttons.begin(), same)) {
    return;
  }
  drawn_ = model_.Buttons;
  update();
}

QRect ToolbarView::buttonRect(int index) const {
  int left = 0;
  for (int i = 1; i < index; ++i) left += model_.Button(i).Width;
  const ToolbarButton& b = model_.Button(index);
  return {px(left), 0, px(left + b.Width) - px(left), height()};
}

int ToolbarView::buttonAt(QPoint pos) const {
  for (int i = 1; i <= static_cast<int>(model_.Buttons.size()); ++i)
    if (model_.Button(i).Visible && buttonRect(i).contains(pos)) return i;
  return 0;
}

void ToolbarView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  for (int i = 1; i <= static_cast<int>(drawn_.size()); ++i) {
    const ToolbarButton& b = drawn_[static_cast<std::size_t>(i - 1)];
    if (!b.Visible || b.Image.empty()) continue;
    QRect r = buttonRect(i).adjusted(2, 2, -2, -2);
    if (b.Pressed) r.translate(1, 2);
    QPixmap pic = art_.picture(b.Image, r.size());
    if (!b.Enabled) {
      p.setOpacity(0.45);
    }
    p.drawPixmap(r.topLeft(), pic);
    p.setOpacity(1.0);
  }
}

void ToolbarView::mousePressEvent(QMouseEvent* e) {
  if (onMouseDown) onMouseDown(e->button());
  if (e->button() != Qt::LeftButton || !isEnabled()) return;
  const int index = buttonAt(e->position().toPoint());
  if (index > 0 && model_.Button(index).Enabled && onButtonClick) onButtonClick(index);
}

}  // namespace poker::ui
