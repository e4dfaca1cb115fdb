/*
 * Keeps each bound widget's geometry, Enabled and Visible in line with its Control, then runs the
 * drawing steps. render handles every control, while redraw handles only those of one control,
 * matched by the control's address.
 */
#include "ui/Binder.h"

#include "ui/Widgets.h"

namespace poker::ui {

void ScreenBinder::bind(QWidget* widget, const Control& model) {
  // A key goes to the widget with the focus first: the window's keys are
  // looked at before it sees them.
  widget->installEventFilter(keyFilter_);
  bound_.push_back({&model, widget, std::nullopt});
}

void ScreenBinder::draw(const Control& model, std::function<void()> step) {
  steps_.emplace_back(&model, std::move(step));
}

QWidget* ScreenBinder::widgetOf(const Control& model) const {
  for (const Bound& b : bound_)
    if (b.model == &model) return b.widget;
  // Null for a control never bound. For a control bound twice, the first binding is returned.
  return nullptr;
}

void ScreenBinder::render() {
  for (Bound& b : bound_) b.apply();
  for (const auto& [model, step] : steps_) step();
}

void ScreenBinder::redraw(const Control& model) {
  for (Bound& b : bound_)
    if (b.model == &model) b.apply();
  for (const auto& [control, step] : steps_)
    if (control == &model) step();
}

void ScreenBinder::Bound::apply() {
  const Control& m = *model;
  const Seen now{m.Left, m.Top, m.Width, m.Height, m.Visible, m.Enabled};
  // seen starts empty, so the first apply always reaches the widget. After that, an unchanged
  // control costs one comparison.
  if (seen == now) return;
  seen = now;
  const QRect r = pxRect(m);
  if (widget->geometry() != r) widget->setGeometry(r);
  if (widget->isEnabled() != m.Enabled) widget->setEnabled(m.Enabled);
  // Compares the widget's own flag rather than whether a hidden parent hides it.
  if (widget->isVisibleTo(widget->parentWidget()) != m.Visible) widget->setVisible(m.Visible);
}

}  // namespace poker::ui
