#pragma once
// Keeps the table's input away while a window of the game stands over it,
// as a modal window would, without being modal in Qt's sense: Qt drops a
// close that the window system sends to a window a modal one blocks, and
// the table's close box must end the game at any moment. While the guard is
// up the table takes no input (closes go through), and the table brought
// to the front hands the keys back to the window over it. The guard also
// shows and hides its window over the table.
#include <QObject>

class QWidget;

namespace poker::ui {

class TableGuard : public QObject {
 public:
  // window: the one over the table; table: the main window, or null.
  TableGuard(QWidget* window, QWidget* table);
  // Shows the window centred over the table, kept above it by the window
  // manager, with the guard up; centred on the screen while the table is
  // not shown.
  void show();
  // Hides the window and puts the guard down; with handBack the keys go
  // back to the table, with or without a window manager to hand them over.
  void hide(bool handBack);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void up();
  void down();
  QWidget* window_;
  QWidget* table_;
  bool up_ = false;
};

}  // namespace poker::ui
