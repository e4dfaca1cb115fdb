// The yardstick: a Qt widgets program set up as the game's own main() sets
// itself up, that only shows an empty window and then waits. The probe
// (xmapwatch) watches it from outside exactly as it watches the game.
// With "--tick MS" an empty timer wakes it every MS milliseconds: the least
// an idle program with a clock of that pace can cost.
#include <QApplication>
#include <QFont>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("PokerVORA"));
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
  QWidget window;
  window.resize(663, 478);
  window.show();
  QTimer tick;
  if (argc > 2 && std::strcmp(argv[1], "--tick") == 0) {
    tick.setTimerType(Qt::PreciseTimer);  // as the game's clock
    tick.start(std::atoi(argv[2]));
  }
  return app.exec();
}
