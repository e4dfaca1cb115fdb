#include "shell/Menu.h"

#include "state/Game.h"
#include "state/Phase.h"
#include "talk/Sound.h"

namespace poker {

namespace {

constexpr int kRightButton = 2;

// The one body of the four surfaces: the popup only between hands, and only
// for the right button alone. The skin shows it at the pointer.
void popupOnRightClick(Game& g, int Button) {
  if (isBetweenHands(g.s) && Button == kRightButton) g.ui.main.Menu.PopupPending = true;
}

// A toggle keeps its state in its check mark: flip it and read it back.
bool flip(MenuItem& item) {
  item.Checked = !item.Checked;
  return item.Checked;
}

}  // namespace

void Form_MouseDown(Game& g, int Button, int /*Shift*/, float /*X*/, float /*Y*/) {
  popupOnRightClick(g, Button);
}

void FrameToFiler_MouseDown(Game& g, int /*Index*/, int Button, int /*Shift*/, float /*X*/,
                            float /*Y*/) {
  popupOnRightClick(g, Button);
}

void ToolbarPlayerCoins_MouseDown(Game& g, int Button, int /*Shift*/, float /*X*/, float /*Y*/) {
  popupOnRightClick(g, Button);
}

void ToolbarPlayer_MouseDown(Game& g, int Button, int /*Shift*/, float /*X*/, float /*Y*/) {
  popupOnRightClick(g, Button);
}

void MnuLimite_Click(Game& g) {
  GameState& s = g.s;
  if (flip(g.ui.main.Menu.MnuLimite)) {
    s.Limite = true;
    s.ValorLimite = kOpeningLimit;
  } else {
    s.Limite = false;
    s.ValorLimite = s.NroFichas;
  }
}

void MnuFullxCor_Click(Game& g) { g.s.FullxCor = flip(g.ui.main.Menu.MnuFullxCor); }

void MnuTrioXEscada_Click(Game& g) { g.s.TrioXEscada = flip(g.ui.main.Menu.MnuTrioXEscada); }

void MnuMusica_Click(Game& g) {
  GameState& s = g.s;
  if (flip(g.ui.main.Menu.MnuMusica)) {
    s.Musica = true;
    s.Trilha = 0;
  } else {
    s.Musica = false;
    // Tracks play only with effects on: without them nothing is open.
    if (s.Efeitos) stopMusic(g, true);
  }
}

void MnuEfeitos_Click(Game& g) {
  GameState& s = g.s;
  if (flip(g.ui.main.Menu.MnuEfeitos)) {
    s.Efeitos = true;
    s.SomBarajando = 0;
    getSoundReady(g);
  } else {
    s.Efeitos = false;
  }
}

void MnuSair_Click(Game& g) {
  if (g.s.Efeitos || g.s.Musica) stopMusic(g, true);
  // No closing steps: the stored seed stays as it was.
  g.platform.endProgramNow();
}

void markMenuFromSettings(Game& g) {
  const GameState& s = g.s;
  PopupMenu& m = g.ui.main.Menu;
  m.MnuLimite.Checked = s.Limite;
  m.MnuFullxCor.Checked = s.FullxCor;
  m.MnuTrioXEscada.Checked = s.TrioXEscada;
  m.MnuMusica.Checked = s.Musica;
  m.MnuEfeitos.Checked = s.Efeitos;
}

}  // namespace poker
