#pragma once
// The bond between a window's controls on the Screen and the widgets that
// draw them, the same for the main window and the dialogs: which widget draws
// a control, its geometry, Enabled and Visible kept in line, and the steps
// that draw each control's text or picture.
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "state/Controls.h"

namespace poker::ui {

// The Screen's texts are UTF-8.
inline QString text(const std::string& s) { return QString::fromStdString(s); }

class ScreenBinder {
 public:
  // keyFilter: the window, which sees every key before the focused widget does.
  explicit ScreenBinder(QObject* keyFilter) : keyFilter_(keyFilter) {}

  // A widget now draws a control.
  void bind(QWidget* widget, const Control& model);
  // A step that draws what a control shows beyond its place: its text, its
  // picture. Steps run after every control is in place, in the order added.
  void draw(const Control& model, std::function<void()> step);

  // The widget that draws a control (nullptr for one the window does not draw).
  QWidget* widgetOf(const Control& model) const;
  // Brings every widget in line with its control.
  void render();
  // Brings one control in line: its place, then its steps.
  void redraw(const Control& model);

 private:
  // Touches the widget only when its control changed since it last looked:
  // the music clock redraws ten times a second, and nearly all of the window
  // stands still meanwhile.
  struct Bound {
    const Control* model;
    QWidget* widget;
    struct Seen {
      int left, top, width, height;
      bool visible, enabled;
      bool operator==(const Seen&) const = default;
    };
    std::optional<Seen> seen;
    void apply();
  };

  QObject* keyFilter_;
  // Kept by value: a plain loop over these costs far less per refresh than
  // as many calls through std::function.
  std::vector<Bound> bound_;
  std::vector<std::pair<const Control*, std::function<void()>>> steps_;
};

}  // namespace poker::ui
