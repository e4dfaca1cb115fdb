// Starts the real program in a real X server, waits until its main window is
// on screen, closes it like the user would, and checks the seed was stored
// and that Qt's own windows speak the system's language when it is
// Portuguese (the test runs under LANGUAGE=pt_BR).
#include <QApplication>
#include <QFile>
#include <QLocale>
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
  bool translated = false;
  const int code = poker::runPokerVora(app, [&](poker::ui::MainWindowView& view) {
    shown = view.isVisible() && view.windowTitle().startsWith("PokerVORA");
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    translated = QLocale::system().uiLanguages().value(0).startsWith(QStringLiteral("pt"))
                     ? cancel == QStringLiteral("Cancelar")
                     : cancel == QStringLiteral("Cancel");
    QTimer::singleShot(200, &view, [&view] { view.close(); });
  });
  const bool stored = QFile::exists(config.path() + "/Dovrel/Dovrel.conf");
  std::printf("shown=%d exit=%d seed-stored=%d qt-translated=%d\n", shown, code, stored, translated);
  return shown && code == 0 && stored && translated ? 0 : 1;
}
