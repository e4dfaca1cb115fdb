// The yardstick: a Qt widgets program set up as the game's own main() sets
// itself up, that only shows an empty window and then waits. The probe
// (xmapwatch) watches it from outside exactly as it watches the game.
#include <QApplication>
#include <QFont>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("PokerVORA"));
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
  QWidget window;
  window.resize(663, 478);
  window.show();
  return app.exec();
}
