#pragma once
// The card-back chooser's ten designs from the keyboard. Its two rows of
// designs are one stop of the focus: the first row holds the focus for
// both, the arrows move a gold mark among the ten designs, and Space
// chooses the marked one as a click on it does. A click moves the mark too.
#include <QObject>
#include <functional>

#include "ui/Widgets.h"

namespace poker::ui {

class DesignPicker : public QObject {
  Q_OBJECT
 public:
  // choose(row, button): the row's place among the chooser's rows (1 for the
  // top one, 2 for the other) and the clicked button, as a click gives them.
  DesignPicker(ToolbarView& top, ToolbarView& bottom, std::function<void(int row, int button)> choose,
               QObject* parent);
  // The marked design, 1 to 10 in reading order.
  int marked() const { return design_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void clicked(int row, int button);
  bool key(int key);
  void showMark();

  ToolbarView& top_;
  ToolbarView& bottom_;
  std::function<void(int, int)> choose_;
  int design_ = 1;
};

}  // namespace poker::ui
