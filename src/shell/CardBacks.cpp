#include "shell/CardBacks.h"

#include <string>

#include "shell/Modal.h"
#include "state/Game.h"
#include "state/ImageLists.h"

namespace poker {

namespace {

Toolbar& row(Game& g, int index) {
  return g.ui.dialogs.FrmSelFundos.ToolbarCartas[static_cast<std::size_t>(index)];
}

// The ten designs, each on its own button, and no choice yet.
void showDesigns(Game& g) {
  for (int i = 1; i <= 10; ++i) {
    if (i <= 5) {
      row(g, 1).Button(2 * i).Image = BackKey(2 * i - 1);
    } else {
      row(g, 2).Button(2 * (i - 5)).Image = BackKey(2 * i - 1);
    }
  }
  g.ui.dialogs.FrmSelFundos.FundoEscolhido = 0;
}

}  // namespace

void MnuFundos_Click(Game& g) {
  // A new window each time: its preview row shows the designed pictures.
  g.ui.dialogs.FrmSelFundos.ResetPreview();
  FrmSelFundos_Form_Activate(g);
  ShowModal(g, g.ui.dialogs.FrmSelFundos.form);
  if (g.closed()) return;
  // The design goes into the main window's pictures, chosen or not.
  InstallDesignPictures(g);
  MainWindow& w = g.ui.main;
  for (int b = 2; b <= 10; b += 2) {
    w.ToolbarPlayer.Button(b).Image = "FRENTE";
    w.ToolbarPoker.Button(b).Image = "FRENTE";
  }
}

void InstallDesignPictures(Game& g) {
  g.ui.main.BarajasFrente = BackKey(g.s.Fundo);
  g.ui.main.BarajasDorso = BackKey(g.s.Fundo + 1);
}

void FrmSelFundos_Form_Activate(Game& g) { showDesigns(g); }

void FrmSelFundos_Command2_Click(Game& g) { showDesigns(g); }

void FrmSelFundos_ToolbarCartas_ButtonClick(Game& g, int Index, int Button) {
  CardBackChooser& c = g.ui.dialogs.FrmSelFundos;
  if (c.FundoEscolhido != 0) return;
  if (Index != 1 && Index != 2) return;
  if (Button < 2 || Button > 10 || Button % 2 != 0) return;
  c.FundoEscolhido = (Button - 1) + (Index - 1) * 10;
  // The whole window shows the chosen design.
  for (int r = 1; r <= 2; ++r) {
    for (int b = 2; b <= 10; b += 2) row(g, r).Button(b).Image = BackKey(c.FundoEscolhido);
  }
}

void FrmSelFundos_Command1_Click(Game& g) {
  CardBackChooser& c = g.ui.dialogs.FrmSelFundos;
  if (c.FundoEscolhido == 0) return;
  c.TesteFrente = BackKey(c.FundoEscolhido);
  c.TesteDorso = BackKey(c.FundoEscolhido + 1);
  Toolbar& preview = row(g, 3);
  for (int b = 2; b <= 10; b += 2) preview.Button(b).Image = b % 4 == 2 ? "FRENTE" : "DORSO";
}

void FrmSelFundos_Form_Unload(Game& g) {
  CardBackChooser& c = g.ui.dialogs.FrmSelFundos;
  g.s.Fundo =
      static_cast<std::uint8_t>(c.FundoEscolhido == 0 ? kCardBacks.first : c.FundoEscolhido);
  c.form.Visible = false;
}

}  // namespace poker
