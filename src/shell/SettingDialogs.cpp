#include "shell/SettingDialogs.h"

#include <cmath>
#include <string>
#include <string_view>

#include "chips/Chips.h"
#include "shell/Modal.h"
#include "shell/PlayerName.h"
#include "state/Game.h"
#include "state/Types.h"
#include "table/TableSetup.h"

namespace poker {

namespace {

constexpr const char* kValorPattern = "#,##0.00";

}  // namespace

// ---- the menu items

void MnuNroCartas_Click(Game& g) {
  FrmNumerodeCartas_Form_Activate(g);
  ShowModal(g, g.ui.dialogs.FrmNumerodeCartas.form);
  if (g.closed()) return;
  MontaBaralho(g);
}

void MnuNroFichas_Click(Game& g) {
  FrmNumerodeFichas_Form_Activate(g);
  ShowModal(g, g.ui.dialogs.FrmNumerodeFichas.form);
  if (g.closed()) return;
  // A new chip count deals at once only before the second hand has started.
  if (g.s.NroMao == 2) ReparteFichas(g);
}

void MnuTroca_Click(Game& g) {
  FrmQuantasCartas_Form_Activate(g);
  ShowModal(g, g.ui.dialogs.FrmQuantasCartas.form);
}

void MnuVFicha_Click(Game& g) {
  FrmValordaFicha_Form_Load(g);
  ShowModal(g, g.ui.dialogs.FrmValordaFicha.form);
  if (g.closed()) return;
  // Like the chip count, a chip value counts only before the second hand.
  if (g.s.NroMao != 2) g.s.ValorFicha = kValorFichaPadrao;
  AtualizaLabels(g);
}

void MnuNome_Click(Game& g) {
  frmMeuNome_Form_Load(g);
  ShowModal(g, g.ui.dialogs.frmMeuNome.form);
  if (g.closed()) return;
  g.ui.main.LabelPlayerCaption[0].Caption = g.s.NomePlayer;
}

// ---- deck size: the sizes of kDeckSizes in turn

void FrmNumerodeCartas_Form_Activate(Game& g) {
  g.ui.dialogs.FrmNumerodeCartas.Copia = g.s.NroCartas;
  MostraNumeroCartas(g, g.ui.dialogs.FrmNumerodeCartas.Copia);
}

void FrmNumerodeCartas_Command1_Click(Game& g) {
  int& copia = g.ui.dialogs.FrmNumerodeCartas.Copia;
  copia = kDeckSizes.after(copia);
  MostraNumeroCartas(g, copia);
}

void FrmNumerodeCartas_Form_Unload(Game& g) {
  CountDialog& d = g.ui.dialogs.FrmNumerodeCartas;
  g.s.NroCartas = static_cast<std::uint8_t>(d.Copia);
  d.form.Visible = false;
}

void MostraNumeroCartas(Game& g, int n) {
  // The ranks a deck of n cards holds, from its lowest up to the ace.
  static constexpr std::string_view kRanks = "2 3 4 5 6 7 8 9 10 J Q K AS ";
  if (!kDeckSizes.holds(n)) return;
  CountDialog& d = g.ui.dialogs.FrmNumerodeCartas;
  d.Label1.Caption = std::to_string(n);
  // Each four cards fewer drop the lowest rank: one digit and its blank.
  d.Label2.Caption =
      std::string(kRanks.substr(static_cast<std::size_t>(kDeckSizes.highest() - n) / 2));
}

// ---- chips per player: the counts of kChipCounts in turn

void FrmNumerodeFichas_Form_Activate(Game& g) {
  g.ui.dialogs.FrmNumerodeFichas.Copia = g.s.NroFichas;
  MostraNumeroFichas(g, g.ui.dialogs.FrmNumerodeFichas.Copia);
}

void FrmNumerodeFichas_Command1_Click(Game& g) {
  int& copia = g.ui.dialogs.FrmNumerodeFichas.Copia;
  copia = kChipCounts.after(copia);
  MostraNumeroFichas(g, copia);
}

void FrmNumerodeFichas_Form_Unload(Game& g) {
  CountDialog& d = g.ui.dialogs.FrmNumerodeFichas;
  g.s.NroFichas = d.Copia;
  d.form.Visible = false;
}

void MostraNumeroFichas(Game& g, int n) {
  if (!kChipCounts.holds(n)) return;
  // Four stacks of equal height: 1, 5, 10 and 50.
  const std::string each = std::to_string(n / 66);
  CountDialog& d = g.ui.dialogs.FrmNumerodeFichas;
  d.Label1.Caption = std::to_string(n);
  d.Label2.Caption = "(" + each + "=1) (" + each + "=5) (" + each + "=10) (" + each + "=50)";
}

// ---- cards the player may exchange: the counts of kExchangeCounts in turn

void FrmQuantasCartas_Form_Activate(Game& g) {
  g.ui.dialogs.FrmQuantasCartas.Copia = g.s.QuantasCartas;
  MostraQuantasCartas(g, g.ui.dialogs.FrmQuantasCartas.Copia);
}

void FrmQuantasCartas_Command1_Click(Game& g) {
  int& copia = g.ui.dialogs.FrmQuantasCartas.Copia;
  copia = kExchangeCounts.after(copia);
  MostraQuantasCartas(g, copia);
}

void FrmQuantasCartas_Form_Unload(Game& g) {
  CountDialog& d = g.ui.dialogs.FrmQuantasCartas;
  g.s.QuantasCartas = static_cast<std::uint8_t>(d.Copia);
  d.form.Visible = false;
}

void MostraQuantasCartas(Game& g, int n) {
  g.ui.dialogs.FrmQuantasCartas.Label1.Caption = std::to_string(n);
}

// ---- chip value

void FrmValordaFicha_Form_Load(Game& g) {
  g.ui.dialogs.FrmValordaFicha.Text1.Text =
      g.platform.numbers().format(g.s.ValorFicha, kValorPattern);
}

void FrmValordaFicha_Form_Unload(Game& g) {
  TextDialog& d = g.ui.dialogs.FrmValordaFicha;
  const std::string& text = d.Text1.Text;
  NumberFormat& numbers = g.platform.numbers();
  double value = kValorFichaPadrao;
  if (std::fabs(g.s.ValorFicha) >= 1000 && text == numbers.format(g.s.ValorFicha, kValorPattern)) {
    // A value of a thousand or more, its text untouched: read back, it would
    // stop at its thousands separator, so the value stays as it was.
    value = g.s.ValorFicha;
  } else if (numbers.isNumeric(text)) {
    // A decimal comma and a decimal point read alike; the reading stops at
    // the second separator, so "1.000,00" reads as 1.
    std::string dotted = text;
    for (char& c : dotted)
      if (c == ',') c = '.';
    value = leadingNumber(dotted);
  }
  const auto single = static_cast<float>(value);
  g.s.ValorFicha = chipValueShowable(single) ? single : kValorFichaPadrao;
  d.form.Visible = false;
}

// ---- player's name

void frmMeuNome_Form_Load(Game& g) { g.ui.dialogs.frmMeuNome.Text1.Text = g.s.NomePlayer; }

void frmMeuNome_Form_Unload(Game& g) {
  TextDialog& d = g.ui.dialogs.frmMeuNome;
  g.s.NomePlayer = nameFromText(d.Text1.Text);
  d.form.Visible = false;
}

}  // namespace poker
