// The real program in a real X server with a window manager: while the
// shuffle window or a setting's window is up, the window manager closes a
// window as a player would, and the program must end with the seed stored.
//   close_by_window_manager <when> <how> [delay ms]
//     when: start-up (the first shuffle, before the table is ever shown)
//           next-hand (the shuffle after a fold and "&Mais UMA")
//           dialog (between hands, a setting's window open: how is table)
//     how:  table   (wmctrl -c on the table's title)
//           shuffle (wmctrl -c on the shuffle window's title: its close box)
//           alt-f4  (Alt+F4 once the shuffle window holds the keys)
//     delay: after the shuffle window is on screen (default 300)
// Needs $DISPLAY with a window manager, wmctrl and xdotool.
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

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
      *reachedAny = !reached.empty();
    }
    return false;
  }
  std::string reached;
  // Shared with the thread that watches the close, which may outlive main.
  std::shared_ptr<std::atomic<bool>> reachedAny = std::make_shared<std::atomic<bool>>(false);
  bool shuffling = false;

 private:
  Game& game_;
  ui::GameWindows& windows_;
};

// Ends the test at once, saying why.
[[noreturn]] void fail(const std::string& why) {
  std::fprintf(stderr, "%s\n", why.c_str());
  std::_Exit(7);
}

// Ends the process unless it has ended by itself within the hang limit after
// the close was sent: a close that never reached a window is told as such,
// one that did and left the program running as a hang.
void watchTheClose(const std::string& sent, std::shared_ptr<const std::atomic<bool>> reached) {
  std::thread([sent, reached = std::move(reached)] {
    std::this_thread::sleep_for(testing::hangLimit(std::chrono::seconds(20)));
    const bool any = *reached;
    const std::string said = any ? "HUNG: still running long after the close\n"
                                 : "the close never reached a window: " + sent + "\n";
    (void)!::write(2, said.data(), said.size());
    std::_Exit(any ? 6 : 7);
  }).detach();
}

// The tools asked of the window manager, let finish before the test ends (a
// typed key is also released).
std::vector<std::unique_ptr<QProcess>>& tools() {
  static std::vector<std::unique_ptr<QProcess>> running;
  return running;
}

// Runs a tool that asks the window manager for something; a failure is told
// (the close it carried then never comes).
void askTheWindowManager(const QString& tool, const QStringList& args) {
  auto* p = tools().emplace_back(std::make_unique<QProcess>()).get();
  const QString line = tool + ' ' + args.join(' ');
  QObject::connect(p, &QProcess::finished, [p, line](int code, QProcess::ExitStatus status) {
    if (status != QProcess::NormalExit || code != 0)
      std::fprintf(stderr, "%s failed (exit %d): %s\n", qPrintable(line), code,
                   p->readAllStandardError().trimmed().constData());
  });
  QObject::connect(p, &QProcess::errorOccurred, [line](QProcess::ProcessError e) {
    if (e == QProcess::FailedToStart) fail(line.toStdString() + " did not start");
  });
  p->start(tool, args);
}

// Calls `then` once the window manager names `window` the active one
// (_NET_ACTIVE_WINDOW): a key sent before would go to whichever window held
// the keys then. A window that never gets them within the hang limit ends
// the test.
void whenActive(QWidget& window, const std::function<void()>& then) {
  const QString id = QString::number(window.winId());
  auto* ask = new QProcess(&window);
  auto since = std::make_shared<QElapsedTimer>();
  since->start();
  QObject::connect(ask, &QProcess::finished, &window, [ask, id, since, then] {
    const QString active = QString::fromUtf8(ask->readAllStandardOutput()).trimmed();
    if (active == id) return then();
    if (since->hasExpired(testing::hangLimit(std::chrono::seconds(60)).count()))
      fail("the window never got the keys: the active window is " +
           (active.isEmpty() ? std::string("none") : active.toStdString()) + ", not " + id.toStdString());
    QTimer::singleShot(50, ask, [ask] { ask->start("xdotool", {"getactivewindow"}); });
  });
  ask->start("xdotool", {"getactivewindow"});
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
  bool exposed = false;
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
      if (!up && wasShuffling && shuffles == target && !exposed)
        fail("the shuffle window was never on screen: the window manager had not mapped it when the shuffle ended");
      if (up && !wasShuffling && ++shuffles == target) {
        // Closed once the window manager has put it on screen, and a little after.
        auto* wait = new QTimer(&windows.shuffle);
        QObject::connect(wait, &QTimer::timeout, [&, wait] {
          QWindow* w = windows.shuffle.windowHandle();
          if (!w || !w->isExposed()) return;
          wait->stop();
          exposed = true;
          QTimer::singleShot(delayMs, &windows.shuffle, [&] {
            if (how == "alt-f4") {
              // As a player would: once the shuffle window holds the keys.
              whenActive(windows.shuffle, [&] {
                sent = true;
                watchTheClose("xdotool key alt+F4 with the shuffle window active", watch->reachedAny);
                askTheWindowManager("xdotool", {"key", "alt+F4"});
              });
              return;
            }
            const QString title = how == "table" ? QStringLiteral("PokerVORA - Jogo")
                                                 : QStringLiteral("B a r a l h a n d o");
            sent = true;
            watchTheClose("wmctrl -c " + title.toStdString(), watch->reachedAny);
            askTheWindowManager("wmctrl", {"-c", title});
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
            watchTheClose("wmctrl -c PokerVORA - Jogo, over a setting's window", watch->reachedAny);
            askTheWindowManager("wmctrl", {"-c", QStringLiteral("PokerVORA - Jogo")});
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

  for (auto& tool : tools()) tool->waitForFinished(int(testing::hangLimit(std::chrono::seconds(60)).count()));
  tools().clear();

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
