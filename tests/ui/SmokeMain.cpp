// Starts the real program in a real X server, waits until its main window is
// on screen, closes it like the user would, and checks the seed was stored.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "app/PokerApp.h"
#include "ui/MainWindowView.h"

int main(int argc, char** argv) {
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  QApplication app(argc, argv);
  bool shown = false;
  const int code = poker::runPokerVora(app, [&](poker::ui::MainWindowView& view) {
    shown = view.isVisible() && view.windowTitle().startsWith("PokerVORA");
    QTimer::singleShot(200, &view, [&view] { view.close(); });
  });
  const bool stored = QFile::exists(config.path() + "/Dovrel/Dovrel.conf");
  std::printf("shown=%d exit=%d seed-stored=%d\n", shown, code, stored);
  return shown && code == 0 && stored ? 0 : 1;
}
