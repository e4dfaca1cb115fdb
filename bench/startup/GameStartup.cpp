// Starts the game, and ends as soon as its main window is on screen,
// printing how long that took. Run under /usr/bin/time -v beside BareWindow.
#include <QApplication>
#include <QFont>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "ProcessClock.h"
#include "app/PokerApp.h"
#include "ui/MainWindowView.h"

namespace {
// Tells when the first window of all (the shuffle window) reaches the screen.
class FirstWindow : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (!seen_ && e->type() == QEvent::Show && o->isWidgetType() &&
        static_cast<QWidget*>(o)->isWindow()) {
      seen_ = true;
      std::printf("game: first window shown after %.1f ms\n", millisecondsSinceProcessStart());
    }
    return false;
  }

 private:
  bool seen_ = false;
};
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
  FirstWindow first;
  app.installEventFilter(&first);
  return poker::runPokerVora(app, [](poker::ui::MainWindowView& view) {
    std::printf("game: main window shown after %.1f ms\n", millisecondsSinceProcessStart());
    std::fflush(stdout);
    view.close();
  });
}
