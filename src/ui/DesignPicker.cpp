#include "ui/DesignPicker.h"

#include <QKeyEvent>
#include <algorithm>

namespace poker::ui {

namespace {
constexpr int kPerRow = 5;
// The designs sit on the even buttons: design k of a row on button 2k.
int buttonOf(int design) { return 2 * ((design - 1) % kPerRow + 1); }
int rowOf(int design) { return design <= kPerRow ? 1 : 2; }
}  // namespace

DesignPicker::DesignPicker(ToolbarView& top, ToolbarView& bottom,
                           std::function<void(int row, int button)> choose, QObject* parent)
    : QObject(parent), top_(top), bottom_(bottom), choose_(std::move(choose)) {
  top_.setFocusPolicy(Qt::StrongFocus);
  // A click on the second row gives the focus to the first, which answers
  // the keys for both; Tab passes the second row by.
  bottom_.setFocusPolicy(Qt::ClickFocus);
  bottom_.setFocusProxy(&top_);
  top_.onButtonClick = [this](int button) { clicked(1, button); };
  bottom_.onButtonClick = [this](int button) { clicked(2, button); };
  top_.installEventFilter(this);
}

void DesignPicker::clicked(int row, int button) {
  if (button % 2 == 0) {
    design_ = (row - 1) * kPerRow + button / 2;
    showMark();
  }
  choose_(row, button);
}

bool DesignPicker::key(int key) {
  int next = design_;
  switch (key) {
    case Qt::Key_Left: next = std::max(1, design_ - 1); break;
    case Qt::Key_Right: next = std::min(2 * kPerRow, design_ + 1); break;
    case Qt::Key_Up: next = design_ > kPerRow ? design_ - kPerRow : design_; break;
    case Qt::Key_Down: next = design_ <= kPerRow ? design_ + kPerRow : design_; break;
    case Qt::Key_Space:
      choose_(rowOf(design_), buttonOf(design_));
      return true;
    default: return false;
  }
  design_ = next;
  showMark();
  return true;
}

bool DesignPicker::eventFilter(QObject* watched, QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress: {
      const auto& k = static_cast<const QKeyEvent&>(*e);
      const Qt::KeyboardModifiers mods = k.modifiers() & ~Qt::KeypadModifier;
      if (mods == Qt::NoModifier && key(k.key())) return true;
      break;
    }
    case QEvent::Show:
      // Every showing of the chooser starts afresh, at the first design.
      design_ = 1;
      top_.setFocus(Qt::OtherFocusReason);
      showMark();
      break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      showMark();
      break;
    default: break;
  }
  return QObject::eventFilter(watched, e);
}

void DesignPicker::showMark() {
  const bool on = top_.hasFocus();
  top_.setFocusMark(on && rowOf(design_) == 1 ? buttonOf(design_) : 0);
  bottom_.setFocusMark(on && rowOf(design_) == 2 ? buttonOf(design_) : 0);
}

}  // namespace poker::ui
