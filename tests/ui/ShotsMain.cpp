// Plays one hand of the real game on the virtual clock through the skin's
// widgets, and saves a picture of the main window at each stage the player
// sees: his betting turn, the exchange with two cards marked, the showdown
// frame, the end-of-hand message; then, between hands, the popup menu and
// every dialog. Usage: ui_shots <folder> [seed].
//
// ui_shots --table <file.png> [seed] saves just one picture, the one the
// README shows: the exchange, with the cards that pair nothing marked.
//
// ui_shots --deck-focus <folder> [seed] plays the first hand, turns the deck
// row on, and in the second hand moves the focus with the keys from the
// stacks and the cards, a picture after each key. Run on a real X server
// (QT_QPA_PLATFORM=xcb) it pictures the whole screen.
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "chips/Stacks.h"
#include "platform/test/TestPlatform.h"
#include "shell/CardBacks.h"
#include "shell/Cheat.h"
#include "shell/Credits.h"
#include "shell/SettingDialogs.h"
#include "shell/GameStart.h"
#include "table/TableSetup.h"
#include "ui/GameWindows.h"

namespace {

using namespace poker;

void click(QWidget* target) {
  const QPoint at = target->rect().center();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(type, at, target->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(target, &e);
  }
}

// The table with the popup open over it (and its "Configuração" submenu).
void menuShots(Game& game, ui::GameWindows& windows, testing::TestPlatform& platform,
               const QString& folder) {
  ui::MainWindowView& view = windows.main;
  view.popup().onShown = [&](QMenu& menu) {
    QMenu* sub = nullptr;
    for (QAction* a : menu.actions())
      if (a->menu() && a->text().startsWith(QStringLiteral("Config"))) sub = a->menu(), menu.setActiveAction(a);
    QImage table = view.grab().toImage();
    QPainter p(&table);
    const QPoint at = view.mapFromGlobal(menu.pos());
    p.drawPixmap(at, menu.grab());
    if (sub) {
      sub->popup(menu.pos() + menu.actionGeometry(menu.activeAction()).topRight());
      p.drawPixmap(view.mapFromGlobal(sub->pos()), sub->grab());
      sub->close();
    }
    p.end();
    table.save(folder + "/6-popup.png");
    menu.close();
  };
  const QPoint where(240, 150);
  QMouseEvent e(QEvent::MouseButtonPress, where, view.mapToGlobal(where), Qt::RightButton,
                Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(&view, &e);

  struct DialogShot {
    const char* name;
    void (*open)(Game&);
    Form* form;
  };
  Dialogs& d = game.ui.dialogs;
  const DialogShot dialogs[] = {
      {"7-numero-de-cartas", MnuNroCartas_Click, &d.FrmNumerodeCartas.form},
      {"7-numero-de-fichas", MnuNroFichas_Click, &d.FrmNumerodeFichas.form},
      {"7-quantas-cartas", MnuTroca_Click, &d.FrmQuantasCartas.form},
      {"7-valor-da-ficha", MnuVFicha_Click, &d.FrmValordaFicha.form},
      {"7-meu-nome", MnuNome_Click, &d.frmMeuNome.form},
      {"7-trapassa", MnuTrapassa_Click, &d.FrmTrapassa.form},
      {"7-fundos", MnuFundos_Click, &d.FrmSelFundos.form},
      {"7-creditos", MnuAbout_Click, &d.frmAbout.form},
  };
  for (const DialogShot& shot : dialogs) {
    ui::DialogView* v = windows.dialogs.windowOf(*shot.form);
    platform.events_.at(platform.events_.now() + 50, [&, v] {
      QApplication::setActiveWindow(v);
      v->grab().save(folder + "/" + shot.name + ".png");
      std::printf("%s\n", shot.name);
      v->close();
    });
    game.handle([&] { shot.open(game); });
  }
}

// The cards of the player's hand (0 to 4, as shown) that pair nothing, at
// most as many as the exchange allows; none when every card is unpaired.
std::vector<int> oddCards(const GameState& s) {
  std::map<char, int> ranks;
  for (int k = 1; k <= 5; ++k) ++ranks[s.CartasPlayer[static_cast<std::size_t>(k)].view()[0]];
  std::vector<int> odd;
  for (int k = 1; k <= 5; ++k)
    if (ranks[s.CartasPlayer[static_cast<std::size_t>(k)].view()[0]] == 1) odd.push_back(k - 1);
  if (odd.size() == 5) odd.clear();
  const auto allowed = static_cast<std::size_t>(s.QuantasCartas);
  if (odd.size() > allowed) odd.resize(allowed);
  return odd;
}

// A key as the keyboard brings it to the widget with the focus.
void type(QWidget& window, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
  const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent e(type, key, mods, text);
    QApplication::sendEvent(to, &e);
  }
}

// The window system's own time to draw what changed.
void settle() {
  QEventLoop loop;
  QTimer::singleShot(150, &loop, &QEventLoop::quit);
  loop.exec();
}

// The betting turn of the deck view's hand: the focus from the stacks on,
// past the deck row, and Space on the last chip of the 50 stack.
void deckBettingShots(Game& game, ui::MainWindowView& view, const std::function<void(const char*)>& shot) {
  MainWindow& w = game.ui.main;
  shot("d01-betting");
  for (int k = 0; k < 4 && w.ActiveControl != &w.PicFichasPlayer[3]; ++k) type(view, Qt::Key_Tab);
  shot("d02-on-the-50-stack");
  type(view, Qt::Key_Right);
  shot("d03-right-from-the-50-stack");
  type(view, Qt::Key_Backtab, Qt::ShiftModifier);
  shot("d04-shift-tab-back");
  // A picture only: the 50 stack keeps one chip, so that Space bets the last.
  const Denominacao& fifty = kDenominacoes[3];
  game.s.FichasPlayer -= (readStack(w.ToolbarPlayerCoins, fifty.button) - 1) * fifty.value;
  game.handle([&] { writeStack(w.ToolbarPlayerCoins, fifty, 1); });
  type(view, Qt::Key_Space);
  shot("d05-space-on-the-last-50");
}

// The exchange of the deck view's hand: the focus from the first card on.
void deckExchangeShots(ui::MainWindowView& view, const std::function<void(const char*)>& shot) {
  shot("d06-exchange");
  type(view, Qt::Key_Left);
  shot("d07-left-from-the-first-card");
  type(view, Qt::Key_Tab);
  shot("d08-tab-back-to-the-cards");
  type(view, Qt::Key_Up);
  shot("d09-up-from-the-first-card");
  type(view, Qt::Key_Tab);
  type(view, Qt::Key_Tab);
  shot("d10-tab-twice");
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
  // "--table <file.png>": the one picture of the exchange, then stop.
  const bool tableOnly = argc > 2 && std::strcmp(argv[1], "--table") == 0;
  const bool deckFocus = argc > 2 && std::strcmp(argv[1], "--deck-focus") == 0;
  const int args = tableOnly || deckFocus ? 2 : 1;
  const QString target = argc > args ? QString::fromLocal8Bit(argv[args]) : QStringLiteral(".");
  const QString folder = tableOnly ? QFileInfo(target).absolutePath() : target;
  QDir().mkpath(folder);

  testing::TestPlatform platform;
  if (argc > args + 1) {
    // Different deals for different seeds: stir the fallback generator.
    for (int i = 0; i < std::atoi(argv[args + 1]); ++i) platform.random_.reseed(static_cast<float>(i));
  }
  Game game(platform);
  attachHandlers(game);
  ui::GameWindows windows(game);
  ui::MainWindowView& view = windows.main;
  MainWindow& w = game.ui.main;
  const auto widget = [&](const Control& c) { return view.widgetOf(c); };
  const auto press = [&](CommandButton& b) { static_cast<QPushButton*>(widget(b))->click(); };
  const auto shot = [&](const char* name) {
    if (tableOnly) return;
    view.render();
    const QString path = folder + "/" + name + ".png";
    if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
      settle();
      QGuiApplication::primaryScreen()->grabWindow(0).save(path);
    } else {
      view.grab().save(path);
    }
    std::printf("%s: phase %s\n", qPrintable(path), game.s.Jogosessao.str().c_str());
  };

  try {
    Form_Initialize(game);
    game.refresh();
    // As on a desktop: the table has the keys, so the focus shows.
    QApplication::setActiveWindow(&view);
    bool betShot = false;
    int deckHand = 0;  // 1: the deck view's betting turn is next; 2: its exchange
    for (int step = 0; step < 60 && !game.closed(); ++step) {
      if (deckHand == 1 && w.FraApostaPlayer.Visible) {
        deckBettingShots(game, view, shot);
        deckHand = 2;
        press(w.CmdAcabei[0]);
      } else if (deckHand == 2 && w.FraPedeCartasPlayer.Visible) {
        deckExchangeShots(view, shot);
        return 0;
      } else if (deckHand == 2 && !w.FraApostaPlayer.Visible) {
        std::fprintf(stderr, "the deck view's hand never reached the exchange: try another seed\n");
        return 1;
      } else if (deckFocus && deckHand == 0 && w.FraMaisUma.Visible) {
        game.s.VerBaralho = true;
        game.handle([&] { AjustaTelaBaralho(game); });
        deckHand = 1;
        press(w.CmdMaisUma);
      } else if (w.FraApostaPlayer.Visible) {
        if (game.s.FichasMesaPoker > game.s.FichasMesaPlayer) {
          if (!betShot) shot("1-betting"), betShot = true;
          press(w.CmdPago);
        } else {
          click(widget(w.PicFichasPlayer[1]));
          if (!betShot) shot("1-betting"), betShot = true;
          press(w.CmdAcabei[0]);
        }
      } else if (w.FraPedeCartasPlayer.Visible && tableOnly) {
        for (int k : oddCards(game.s)) click(widget(w.PicCartasPlayer[static_cast<std::size_t>(k)]));
        view.render();
        if (!view.grab().save(target)) {
          std::fprintf(stderr, "could not write %s\n", qPrintable(target));
          return 1;
        }
        std::printf("%s: the exchange, %d cards marked\n", qPrintable(target), int(game.s.CartasSelecionadas));
        return 0;
      } else if (w.FraPedeCartasPlayer.Visible) {
        click(widget(w.PicCartasPlayer[1]));
        click(widget(w.PicCartasPlayer[3]));
        shot("2-exchange");
        press(w.CmdAcabei[1]);
        shot("2b-after-draw");
      } else if (w.FraConfrontarJogos.Visible) {
        shot("3-showdown");
        press(w.CmdConfrontar);
      } else if (w.FraMaisUma.Visible) {
        shot("4-end-of-hand");
        // The deck view widens the window around the table.
        game.s.VerBaralho = true;
        game.handle([&] { AjustaTelaBaralho(game); });
        shot("5-deck-view");
        game.s.VerBaralho = false;
        game.handle([&] { AjustaTelaBaralho(game); });
        menuShots(game, windows, platform, folder);
        break;
      } else {
        shot("stuck");
        break;
      }
    }
    if (tableOnly) {
      std::fprintf(stderr, "this deal never reached the exchange: try another seed\n");
      return 1;
    }
  } catch (const testing::ProgramEnded&) {
    std::printf("the program ended\n");
    return tableOnly ? 1 : 0;
  } catch (const std::exception& e) {
    std::printf("stopped: %s\n", e.what());
    return tableOnly ? 1 : 0;
  }
  return 0;
}
