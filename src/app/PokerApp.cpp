#include "app/PokerApp.h"

#include <QEvent>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

#include "platform/qt/EndingSignals.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/LazySoundDevice.h"
#include "shell/GameStart.h"
#include "table/Closing.h"
#include "ui/GameWindows.h"

namespace poker {

namespace {
// Tells once when a widget is first shown.
class ShownWatcher : public QObject {
 public:
  ShownWatcher(QWidget* target, std::function<void()> onShown)
      : onShown_(std::move(onShown)) {
    target->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Show && onShown_) {
      auto call = std::move(onShown_);
      onShown_ = nullptr;
      QTimer::singleShot(0, this, call);
    }
    return false;
  }

 private:
  std::function<void()> onShown_;
};
}  // namespace

std::unique_ptr<QTranslator> installQtTranslations(QCoreApplication& app, const QLocale& locale) {
  // "qt_<language>" gathers the translations of every Qt module.
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !app.installTranslator(translator.get())) {
    return nullptr;
  }
  return translator;
}

int runPokerVora(QApplication& app, Platform& platform,
                 const std::function<void(Game&, ui::GameWindows&)>& onStarted) {
  app.setQuitOnLastWindowClosed(false);  // the game decides when it ends
  // Numbers follow the system's locale, and so do Qt's own windows.
  const auto translations = installQtTranslations(app, QLocale::system());
  Game game(platform);
  attachAllHandlers(game);
  ui::GameWindows windows(game);
  // A request to end from outside (kill, Ctrl+C, the terminal gone) closes
  // the game as its close box does.
  const EndingSignals ending([&game] { game.handle([&game] { closeMainWindow(game); }); });
  if (onStarted) onStarted(game, windows);

  Form_Initialize(game);
  game.refresh();
  if (game.closed()) return 0;
  return app.exec();
}

int runPokerVora(QApplication& app, const std::function<void(ui::MainWindowView&)>& onShown) {
  QtPlatform platform(makeProgramSound);
  std::unique_ptr<ShownWatcher> watcher;
  return runPokerVora(app, platform, [&](Game&, ui::GameWindows& windows) {
    if (!onShown) return;
    ui::MainWindowView& view = windows.main;
    watcher = std::make_unique<ShownWatcher>(&view, [&onShown, &view] { onShown(view); });
  });
}

}  // namespace poker
