// The real program in a real X server with a window manager: while the
// shuffle window or a setting's window is up, the window manager closes a
// window as a player would, and the program must end with the seed stored.
//   close_by_window_manager <when> <how> [delay ms]
//     when: start-up (the first shuffle, before the table is ever shown)
//           next-hand (the shuffle after a fold and "&Mais UMA")
//           dialog (between hands, a setting's window open: how is table)
//     how:  table   (wmctrl -c on the table's title)
//           shuffle (wmctrl -c on the shuffle window's title: its close box)
//           alt-f4  (Alt+F4 to the window that holds the keys)
//     delay: after the shuffle window is on screen (default 300)
// Needs $DISPLAY with a window manager, wmctrl and xdotool.
#include <QApplication>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <string>

#include "HangLimit.h"
#include "app/PokerApp.h"
#include "hand/EndButtons.h"
#include "shell/SettingDialogs.h"
#include "platform/qt/LazySoundDevice.h"
#include "platform/qt/QtPlatform.h"
#include "state/Focus.h"
#include "ui/GameWindows.h"

namespace {

using namespace poker;

// Notes which window a close reaches and whether the deck was being shuffled.
class CloseWatch : public QObject {
 public:
  CloseWatch(Game& game, ui::GameWindows& windows) : game_(game), windows_(windows) {}
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Close && reached.empty()) {
      if (watched == &windows_.main || watched == windows_.main.windowHandle()) reached = "table";
      if (watched == &windows_.shuffle || watched == windows_.shuffle.windowHandle()) reached = "shuffle";
      if (!reached.empty()) shuffling = game_.ui.shuffle.FrmBarajando.Visible && !game_.closed();
    }
    return false;
  }
  std::string reached;
  bool shuffling = false;

 private:
  Game& game_;
  ui::GameWindows& windows_;
};

// Ends the process when the program is still running long after the close.
void endIfHung() {
  testing::exitUnlessEndedWithin(std::chrono::seconds(10), "HUNG: still running long after the close\n", 6);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s start-up|next-hand|dialog table|shuffle|alt-f4 [delay ms]\n", argv[0]);
    return 2;
  }
  const bool atStartUp = std::strcmp(argv[1], "start-up") == 0;
  const bool overADialog = std::strcmp(argv[1], "dialog") == 0;
  const std::string how = argv[2];
  const int delayMs = argc > 3 ? std::atoi(argv[3]) : 300;
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  QApplication app(argc, argv);
  QtPlatform platform(makeProgramSound);

  bool tableShown = false;
  bool sent = false;
  int shuffles = 0;
  const int target = atStartUp ? 1 : overADialog ? 99 : 2;
  bool dialogOpened = false;
  bool dialogUp = false;
  std::unique_ptr<CloseWatch> watch;
  QTimer player;
  const int code = runPokerVora(app, platform, [&](Game& game, ui::GameWindows& windows) {
    watch = std::make_unique<CloseWatch>(game, windows);
    app.installEventFilter(watch.get());
    const auto draw = game.onRefresh;
    bool wasShuffling = false;
    game.onRefresh = [&, draw, wasShuffling]() mutable {
      if (draw) draw();
      tableShown = tableShown || windows.main.isVisible();
      const bool up = windows.shuffle.isVisible();
      if (up && !wasShuffling && ++shuffles == target) {
        // Closed once the window manager has put it on screen, and a little after.
        auto* wait = new QTimer(&windows.shuffle);
        QObject::connect(wait, &QTimer::timeout, [&, wait] {
          QWindow* w = windows.shuffle.windowHandle();
          if (!w || !w->isExposed()) return;
          wait->stop();
          QTimer::singleShot(delayMs, &windows.shuffle, [&] {
            const QString title = how == "table" ? QStringLiteral("PokerVORA - Jogo")
                                                 : QStringLiteral("B a r a l h a n d o");
            sent = true;
            endIfHung();
            if (how == "alt-f4")
              QProcess::startDetached("xdotool", {"key", "alt+F4"});
            else
              QProcess::startDetached("wmctrl", {"-c", title});
          });
        });
        wait->start(20);
      }
      wasShuffling = up;
    };
    // The player folds his first hand and asks for the next one, or opens
    // a setting's window between hands, over which the table is closed.
    QObject::connect(&player, &QTimer::timeout, [&] {
      if (game.closed() || shuffles >= target || dialogOpened) return;
      MainWindow& w = game.ui.main;
      if (canTakeFocus(w.CmdSair[0])) {
        game.handle([&] { CmdSair_Click(game, 0); });
      } else if (canTakeFocus(w.CmdMaisUma) && overADialog) {
        dialogOpened = true;
        auto* wait = new QTimer(&windows.main);
        QObject::connect(wait, &QTimer::timeout, [&, wait] {
          QWidget* dialog = nullptr;
          for (QWidget* t : QApplication::topLevelWidgets())
            if (t != &windows.main && t != &windows.shuffle && t->isVisible() && t->windowHandle() &&
                t->windowHandle()->isExposed() && t->objectName().startsWith("Frm"))
              dialog = t;
          if (!dialog) return;
          wait->stop();
          dialogUp = true;
          QTimer::singleShot(delayMs, &windows.main, [&] {
            sent = true;
            endIfHung();
            QProcess::startDetached("wmctrl", {"-c", QStringLiteral("PokerVORA - Jogo")});
          });
        });
        wait->start(20);
        game.handle([&] { MnuNroCartas_Click(game); });  // returns when the window goes
      } else if (canTakeFocus(w.CmdMaisUma)) {
        game.handle([&] { CmdMaisUma_Click(game); });
      }
    });
    player.start(100);
  });

  QSettings store(config.path() + "/Dovrel/Dovrel.conf", QSettings::IniFormat);
  bool number = false;
  const double seed = store.value("Ramdomize/Seed").toString().toDouble(&number);
  const bool stored = number && seed > 0 && seed <= 1;
  std::printf("close sent=%d reached=%s during-shuffle=%d table-shown=%d exit=%d seed-stored=%d\n",
              sent, watch->reached.c_str(), watch->shuffling, tableShown, code, stored);
  const std::string expected = how == "table" ? "table" : "shuffle";
  const bool ok = sent && watch->reached == expected && watch->shuffling != overADialog &&
                  code == 0 && stored && (!atStartUp || !tableShown) && dialogUp == overADialog;
  return ok ? 0 : 1;
}
