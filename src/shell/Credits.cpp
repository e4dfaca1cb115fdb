#include "shell/Credits.h"

#include <string>

#include "shell/Modal.h"
#include "state/Game.h"
#include "talk/Sound.h"

namespace poker {

namespace {

// The credits music restarts after this many ticks of 100 ms.
constexpr int kCreditosTicks = 3100;

bool creditsMusic(const Game& g) { return g.s.Efeitos && g.s.Musica; }

}  // namespace

void MnuAbout_Click(Game& g) {
  frmAbout_Form_Load(g);
  ShowModal(g, g.ui.dialogs.frmAbout.form);
  // Also when the main window closed under it: no tick outlives the window.
  g.ui.dialogs.frmAbout.Timer1.SetEnabled(false);
}

void frmAbout_Form_Load(Game& g) {
  CreditsWindow& a = g.ui.dialogs.frmAbout;
  if (g.s.Efeitos || g.s.Musica) TocaMusica(g, "TRILHAS", "All", "CLOSE");
  if (creditsMusic(g)) TocaMusica(g, "MELODIAS", "DALICENCA", "PLAY");
  a.ContaCreditos = 0;
  a.Timer1.SetInterval(100);
  a.Timer1.SetEnabled(true);
  a.form.Caption = "  Creditos desta versão";
  // Built from the designed caption each time, never from the last showing.
  static const std::string designed = Dialogs().frmAbout.lblVersion.Caption;
  const ProgramVersion v = g.platform.version();
  a.lblVersion.Caption = designed + " " + std::to_string(v.major) + "." + std::to_string(v.minor) +
                         "." + std::to_string(v.revision);
}

void frmAbout_Timer1_Timer(Game& g) {
  CreditsWindow& a = g.ui.dialogs.frmAbout;
  ++a.ContaCreditos;
  if (a.ContaCreditos > kCreditosTicks) {
    if (creditsMusic(g)) TocaMusica(g, "MELODIAS", "DALICENCA", "PLAY");
    a.ContaCreditos = 0;
  }
}

void frmAbout_Form_Unload(Game& g) {
  CreditsWindow& a = g.ui.dialogs.frmAbout;
  a.Timer1.SetEnabled(false);
  if (creditsMusic(g)) TocaMusica(g, "MELODIAS", "DALICENCA", "CLOSE");
  a.form.Visible = false;
}

}  // namespace poker
