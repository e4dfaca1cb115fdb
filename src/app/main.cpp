#include <QApplication>
#include <QFont>

#include "app/PokerApp.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("PokerVORA"));
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
  return poker::runPokerVora(app);
}
