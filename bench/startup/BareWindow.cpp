// The yardstick: a Qt widgets program that only shows an empty window.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "ProcessClock.h"

class Probe : public QWidget {
 protected:
  void showEvent(QShowEvent*) override {
    QTimer::singleShot(0, this, [] {
      std::printf("bare: window shown after %.1f ms\n", millisecondsSinceProcessStart());
      std::fflush(stdout);
      QApplication::quit();
    });
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Probe window;
  window.resize(663, 478);
  window.show();
  return app.exec();
}
