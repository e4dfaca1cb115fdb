#include "shell/Cheat.h"

#include <string>

#include "shell/Modal.h"
#include "state/Game.h"
#include "table/TableSetup.h"

namespace poker {

namespace {

// The password lives in the user's settings so it can be changed without a
// new build; the two trailing blanks of the default are part of it.
const char* const kDefaultSenha = "BolaDeCristal  ";

std::string senhaDaTrapassa(Game& g) {
  std::string senha = g.platform.settings().read("Dovrel", "Trapassa", "Senha");
  return senha.empty() ? kDefaultSenha : senha;
}

void liberaItem(MenuItem& item) {
  item.Visible = true;
  item.Enabled = true;
  item.Checked = false;
}

void travaItem(MenuItem& item) {
  item.Checked = false;
  item.Enabled = false;
  item.Visible = false;
}

}  // namespace

void MnuTrapassa_Click(Game& g) {
  FrmTrapassa_Form_Initialize(g);
  ShowModal(g, g.ui.dialogs.FrmTrapassa.form);
  if (g.closed()) return;
  GameState& s = g.s;
  const PopupMenu& m = g.ui.main.Menu;
  const bool locked = !m.MnuVerBaralho.Visible || !m.MnuVerCartas.Visible;
  // The right password clears both marks: a view left on would show with no
  // mark at its item, so it goes off as well.
  const bool unmarkedView =
      (s.VerBaralho && !m.MnuVerBaralho.Checked) || (s.VerCartas && !m.MnuVerCartas.Checked);
  if (locked || unmarkedView) {
    s.VerBaralho = false;
    s.VerCartas = false;
    AjustaTelaBaralho(g);
  }
}

void FrmTrapassa_Form_Initialize(Game& g) {
  g.ui.dialogs.FrmTrapassa.Text1.Text = "Eu Não Sei...";
}

void FrmTrapassa_Form_Unload(Game& g) {
  TextDialog& d = g.ui.dialogs.FrmTrapassa;
  PopupMenu& m = g.ui.main.Menu;
  if (d.Text1.Text == senhaDaTrapassa(g)) {
    liberaItem(m.MnuVerBaralho);
    liberaItem(m.MnuVerCartas);
  } else {
    travaItem(m.MnuVerBaralho);
    travaItem(m.MnuVerCartas);
  }
  d.form.Visible = false;
}

void MnuVerBaralho_Click(Game& g) {
  MenuItem& item = g.ui.main.Menu.MnuVerBaralho;
  item.Checked = !item.Checked;
  g.s.VerBaralho = item.Checked;
  AjustaTelaBaralho(g);
}

void MnuVerCartas_Click(Game& g) {
  MenuItem& item = g.ui.main.Menu.MnuVerCartas;
  item.Checked = !item.Checked;
  // Drawn face up or down at the next display of the computer's cards.
  g.s.VerCartas = item.Checked;
}

}  // namespace poker
