#include "shell/SavedGame.h"

#include <string>
#include <utility>

#include "shell/CardBacks.h"
#include "shell/Menu.h"
#include "shell/NewGame.h"
#include "shell/SavedGameFormat.h"
#include "state/Game.h"
#include "talk/Sound.h"

namespace poker {

namespace {

constexpr const char* kSaveTitle = "Salvar a partida";
constexpr const char* kLoadTitle = "Carregar a partida";
constexpr const char* kFilter = "Partidas do PokerVORA (*.pokervora);;Todos os arquivos (*)";

// The menu marks and the table after the settings have been loaded.
void afterLoad(Game& g) {
  GameState& s = g.s;
  PopupMenu& m = g.ui.main.Menu;
  if (s.Limite) s.ValorLimite = kOpeningLimit;
  if (!s.Musica) {
    s.Trilha = 0;
    s.SomBarajando = 0;
  }
  markMenuFromSettings(g);
  getSoundReady(g);
  if (s.NomePlayer.empty()) s.NomePlayer = kNomePadrao;
  // The view items wait for the password again (which clears their marks);
  // the views themselves stay as they were.
  m.MnuVerBaralho.Enabled = false;
  m.MnuVerBaralho.Visible = false;
  m.MnuVerCartas.Enabled = false;
  m.MnuVerCartas.Visible = false;

  RefazMesa(g);
}

}  // namespace

void MnuSalvar_Click(Game& g) {
  g.s.Carregando = false;
  CommonDialogs& dialogs = g.platform.dialogs();
  const std::string path = dialogs.askSaveFile(kSaveTitle, kFilter);
  if (path.empty()) return;
  const std::string text = writeSavedGame(g.s.settings());
  std::string error;
  // Never write a file that could not be loaded again.
  if (!readSavedGame(text, g.s.settings(), error)) {
    dialogs.showMessage(kSaveTitle, "A partida não foi salva: " + error);
    return;
  }
  if (!g.platform.files().writeTextAtomically(path, text, error)) {
    dialogs.showMessage(kSaveTitle,
                        "Não foi possível salvar a partida em \"" + path + "\": " + error + ".");
  }
}

// The whole file is read and checked before the first setting changes: a
// cancelled or refused load leaves the game exactly as it was, Carregando
// included.
void MnuCarregar_Click(Game& g) {
  const Dynamic<bool> before = g.s.Carregando;
  g.s.Carregando = true;
  CommonDialogs& dialogs = g.platform.dialogs();
  const std::string path = dialogs.askOpenFile(kLoadTitle, kFilter);
  if (path.empty()) {
    // Said, so the player knows the game he sees is still the one he had.
    g.s.Carregando = before;
    dialogs.showMessage(kLoadTitle, "Carregamento cancelado: nenhuma configuração foi mudada.");
    return;
  }
  std::string error;
  std::optional<Settings> loaded;
  if (const auto text = g.platform.files().readText(path, kSavedGameMaxBytes, error)) {
    loaded = readSavedGame(*text, g.s.settings(), error);
  } else {
    error += ".";
  }
  if (!loaded) {
    g.s.Carregando = before;
    dialogs.showMessage(kLoadTitle,
                        "Não foi possível carregar a partida de \"" + path + "\": " + error);
    return;
  }
  g.s.settings() = std::move(*loaded);
  // The loaded design is drawn at once, so the backs match `Fundo`.
  InstallDesignPictures(g);
  afterLoad(g);
}

}  // namespace poker
