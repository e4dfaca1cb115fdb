// Starts the game, and ends as soon as its main window is on screen,
// printing how long that took. Run under /usr/bin/time -v beside BareWindow.
#include <QApplication>
#include <QFont>
#include <QTimer>
#include <cstdio>

#include "ProcessClock.h"
#include "app/PokerApp.h"
#include "ui/MainWindowView.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
  return poker::runPokerVora(app, [](poker::ui::MainWindowView& view) {
    std::printf("game: main window shown after %.1f ms\n", millisecondsSinceProcessStart());
    std::fflush(stdout);
    view.close();
  });
}
