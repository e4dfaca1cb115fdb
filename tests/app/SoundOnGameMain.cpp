// The program as a player runs it, but with sound effects and music on from
// its first hand (a player turns them on from the popup menu): its sound
// module loads, and as the first hand starts the first track plays from the
// MUSICAS folder in the current folder, as the popup menu's "Musica" starts
// it.
#include <QApplication>
#include <QFont>

#include "app/PokerApp.h"
#include "platform/qt/LazySoundDevice.h"
#include "platform/qt/QtPlatform.h"
#include "shell/Defaults.h"
#include "state/Game.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("PokerVORA"));
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
  poker::QtPlatform platform(poker::makeProgramSound);
  return poker::runPokerVora(app, platform, [](poker::Game& game, poker::ui::GameWindows&) {
    poker::IniciaPadroes(game);
    game.s.Efeitos = game.s.Musica = true;
    game.ui.main.Menu.MnuEfeitos.Checked = game.ui.main.Menu.MnuMusica.Checked = true;
    game.s.Carregando = true;  // the defaults above stand
    game.platform.sound().prepare();
    game.platform.sound().execute("Play MUSICAS\\TRILHAS\\INGAME1.MP3");
  });
}
