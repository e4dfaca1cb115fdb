#pragma once
// The game's small modal windows: the five one-setting dialogs, the cheat
// password, the card-back chooser and the credits. Each is shown by its menu
// item and hidden by its own closing handler.
#include <array>
#include <string>

#include "state/Controls.h"

namespace poker {

// A dialog that steps one setting through a cycle with its button; Copia is
// the working copy written back when the window closes.
struct CountDialog {
  Form form;
  Frame Frame1;
  Frame Frame2;
  Label Label1;
  Label Label2;
  CommandButton Command1;
  int Copia = 0;
};

// A dialog that reads its text box when it closes.
struct TextDialog {
  Form form;
  Frame Frame1;
  TextBox Text1;
  Label Label1;
  Label Label2;
};

// The card-back chooser: two rows of five designs, the undo strip, the
// preview row and its "OK" (both beyond the client area).
struct CardBackChooser {
  Form form;
  std::array<Toolbar, 4> ToolbarCartas;
  CommandButton Command1;  // "OK"
  CommandButton Command2;  // "D e s f a z e r"
  int FundoEscolhido = 0;
  // The two pictures the preview's image list holds under "FRENTE" and
  // "DORSO": picture keys of the card-back designs ("Fundo01" ... "Fundo20").
  std::string TesteFrente = "Fundo01";
  std::string TesteDorso = "Fundo02";

  // The preview row as the window is designed: design 1 under both keys.
  void ResetPreview();
};

struct CreditsWindow {
  Form form;
  PictureBox Picture1;
  Label LblTitle;
  Label LblDescription;
  Label lblVersion;
  Label LblAuthor;
  Timer Timer1;
  int ContaCreditos = 0;
};

struct Dialogs {
  Dialogs();
  // Controls point at the frames that hold them: a copy would point at the original's.
  Dialogs(const Dialogs&) = delete;
  Dialogs& operator=(const Dialogs&) = delete;
  CountDialog FrmNumerodeCartas;
  CountDialog FrmNumerodeFichas;
  CountDialog FrmQuantasCartas;
  TextDialog FrmValordaFicha;
  TextDialog frmMeuNome;
  TextDialog FrmTrapassa;
  CardBackChooser FrmSelFundos;
  CreditsWindow frmAbout;
};

}  // namespace poker
