#include "state/Dialogs.h"

#include "state/ImageLists.h"

namespace poker {

namespace {

// Every text box of the dialogs takes at most this many characters.
constexpr int kTextMax = 15;

// The common width of the small dialogs' client areas, wide enough for the
// longest of their captions in a window manager's title bar, beside its
// icon and buttons.
constexpr int kClientWidth = 6240;
constexpr int kMargin = 120;
constexpr int kInnerWidth = kClientWidth - 2 * kMargin;
// A text box ends short of its frame's right end, where the frame's picture is.
constexpr int kTextBoxEnd = kInnerWidth - 1320;

void setClient(Form& form, std::string caption, int width, int height) {
  form.Caption = std::move(caption);
  form.Width = width + kFrameWidth;
  form.Height = height + kFrameHeight;
  form.Modal = true;
}

void place(Control& c, const Control* container, int left, int top, int width, int height) {
  c.Move(left, top, width, height);
  c.Container = container;
}

// The counting button with the value beside it, inside `frame`.
void layCounter(CountDialog& d, Frame& frame, int top, std::string button, std::string value) {
  place(frame, nullptr, kMargin, top, kInnerWidth, 720);
  place(d.Command1, &frame, kMargin, 225, 2640, 375);
  d.Command1.Caption = std::move(button);
  place(d.Label1, &frame, 3000, 270, kInnerWidth - 3120, 285);
  d.Label1.Caption = std::move(value);
}

// A counting dialog with a line of explanation above its counter.
void layCountWithLine(CountDialog& d, std::string caption, std::string line, std::string button,
                      std::string value, int copia) {
  setClient(d.form, std::move(caption), kClientWidth, 1620);
  place(d.Frame1, nullptr, kMargin, 60, kInnerWidth, 660);
  place(d.Label2, &d.Frame1, kMargin, 240, kInnerWidth - 2 * kMargin, 285);
  d.Label2.Caption = std::move(line);
  layCounter(d, d.Frame2, 780, std::move(button), std::move(value));
  d.Copia = copia;
}

// A text dialog: a line of explanation and the text box under it.
void layText(TextDialog& d, std::string caption, std::string line, std::string text) {
  setClient(d.form, std::move(caption), kClientWidth, 1140);
  place(d.Frame1, nullptr, kMargin, 60, kInnerWidth, 960);
  place(d.Label2, &d.Frame1, kMargin, 225, kInnerWidth - 2 * kMargin, 285);
  d.Label2.Caption = std::move(line);
  // 15 characters fit with room to spare.
  place(d.Text1, &d.Frame1, kMargin, 540, kTextBoxEnd - kMargin, 315);
  d.Text1.Text = std::move(text);
  d.Text1.MaxLength = kTextMax;
  d.Label1.Visible = false;  // only the chip value has a currency label
}

// A row of five card places: odd buttons are spacers, the even ones hold a
// picture, as in the main window's card rows.
void layCardPlaces(Toolbar& row, int top, const char* imageList) {
  constexpr int kCard = 1080;
  constexpr int kSpacer = 246;  // five places fill the 6630 twips exactly
  row.Move(0, top, 6630, 1620);
  row.ImageList = imageList;
  for (int k = 0; k < 5; ++k) {
    row.Buttons.push_back({.Width = kSpacer});
    row.Buttons.push_back({.Width = kCard});
  }
}

}  // namespace

Dialogs::Dialogs() {
  layCountWithLine(FrmNumerodeCartas, "   Numero de Cartas do Baralho",
                   "2 3 4 5 6 7 8 9 10 J Q K AS ", "Numero de Cartas", "52", 52);
  layCountWithLine(FrmNumerodeFichas, "   Numero de Fichas para cada Jogador",
                   "(15=1) (15=5) (15=10) (15=50)", "Numero de Fichas", "990", 990);

  setClient(FrmQuantasCartas.form, "  Quantas Cartas pode Trocar do Baralho ?", kClientWidth, 900);
  layCounter(FrmQuantasCartas, FrmQuantasCartas.Frame1, 60, "Quantas Cartas ?", "4");
  FrmQuantasCartas.Frame2.Visible = false;
  FrmQuantasCartas.Label2.Visible = false;
  FrmQuantasCartas.Copia = 4;

  layText(FrmValordaFicha, "  Valor da Ficha ? (em Reais)", "Valor da Ficha ?", "5,00");
  // "  R$" stands before the value.
  FrmValordaFicha.Label1.Visible = true;
  place(FrmValordaFicha.Label1, &FrmValordaFicha.Frame1, kMargin, 570, 600, 285);
  FrmValordaFicha.Label1.Caption = "  R$";
  place(FrmValordaFicha.Text1, &FrmValordaFicha.Frame1, 780, 540, kTextBoxEnd - 780, 315);

  layText(frmMeuNome, "   Meu NOME e ?", "Pelo Qual Nome Desejo Participar", "Challenger");
  layText(FrmTrapassa, "  Deseja Jogar Com TRAPASSA ?", "Então, Dê a Senha da Trapassa",
          "Eu Não Sei...");

  // The card-back chooser: its client area is 6630 x 3705; the preview row
  // and "OK" lie beyond its edges.
  CardBackChooser& c = FrmSelFundos;
  setClient(c.form, "  Seleccione o Fundo das Cartas, Clickando com o Mouse nele!", 6630, 3705);
  layCardPlaces(c.ToolbarCartas[1], 0, "ImageListReves");
  c.ToolbarCartas[0].Move(0, 1620, 6630, 420);
  c.Command2.Move(0, 1620, 6585, 420);
  c.Command2.Caption = "D e s f a z e r";
  layCardPlaces(c.ToolbarCartas[2], 2040, "ImageListReves");
  layCardPlaces(c.ToolbarCartas[3], 3660, "ImageListtESTE");
  for (int i = 1; i <= 5; ++i) {
    c.ToolbarCartas[1].Button(2 * i).Image = BackKey(2 * i - 1);
    c.ToolbarCartas[2].Button(2 * i).Image = BackKey(2 * (i + 5) - 1);
  }
  c.ResetPreview();
  c.Command1.Move(6840, 720, 555, 690);
  c.Command1.Caption = "OK";

  CreditsWindow& a = frmAbout;
  setClient(a.form, "  Creditos desta versão", 5880, 3120);
  a.Picture1.Move(240, 240, 1215, 1620);
  a.Picture1.Picture = "Creditos";
  a.LblTitle.Move(1695, 240, 3945, 420);
  a.LblTitle.Caption = "POKER (VORA)";
  a.LblDescription.Move(1695, 780, 3945, 540);
  a.LblDescription.Caption = "Tradicional Jogo de Cassino a Cinco Cartas";
  a.lblVersion.Move(1695, 1500, 3945, 285);
  a.lblVersion.Caption = "Versão";
  a.LblAuthor.Move(240, 2100, 5400, 780);
  a.LblAuthor.Caption = "Programação, arte visual, efeitos sonoros e música: equipe PokerVORA";
  a.Timer1.SetInterval(100);
}

void CardBackChooser::ResetPreview() {
  TesteFrente = BackKey(1);
  TesteDorso = BackKey(2);
  for (int i = 1; i <= 5; ++i) ToolbarCartas[3].Button(2 * i).Image = i % 2 == 1 ? "FRENTE" : "DORSO";
}

}  // namespace poker
