#include "state/Screen.h"

#include <initializer_list>

namespace poker {

namespace {

constexpr int kRackSpacer = 615;   // under the stack's small picture box
constexpr int kRackStack = 1305;   // the stack itself
constexpr int kCardSpacer = 290;   // under the card's focus picture
constexpr int kCard = 1080;

void hideAll(auto& controls) {
  for (auto& c : controls) c.Visible = false;
}

// A rack: stacks on buttons 2, 4, 6, 8 keyed "F01", "F05", "F10", "F50".
void layRack(Toolbar& rack, int top, std::array<PictureBox, 4>& pics,
             std::array<Label, 4>& labels) {
  rack.Move(0, top, 11610, 705);
  rack.ImageList = "ImageListPotes";
  static const char* const keys[] = {"F01", "F05", "F10", "F50"};
  for (int i = 0; i < 4; ++i) {
    rack.Buttons.push_back({.Width = kRackSpacer});
    rack.Buttons.push_back({.Key = keys[i], .Width = kRackStack});
    pics[i].Move(1920 * i, 50, 615, 615);
    labels[i].Move(120, 120, 345, 375);
  }
}

void layCardRow(Toolbar& row, int top, int cards, int spacer = kCardSpacer) {
  row.Move(0, top, 11610, 1590);
  row.ImageList = "ImageListBarajas";
  for (int k = 0; k < cards; ++k) {
    row.Buttons.push_back({.Width = spacer});
    row.Buttons.push_back({.Width = kCard});
  }
}

void layFace(Frame& frame, PictureBox& face, int faceSize, std::array<Label, 3>& captions) {
  frame.Move(6920, 0, 2985, 1680);
  face.Move(90, 45, faceSize, faceSize);
  captions[0].Move(855, 45, 2085, 285);
  captions[1].Move(720, 450, 2220, 285);
  captions[2].Move(135, 765, 2715, 780);
}

// Four thin bars framing a rectangle: left, right, top, bottom.
void layFocusBars(Frame* bars, int left, int top, int width, int height) {
  bars[0].Move(left, top, 50, height);
  bars[1].Move(left + width - 50, top, 50, height);
  bars[2].Move(left, top, width, 50);
  bars[3].Move(left, top + height - 50, width, 50);
  for (int i = 0; i < 4; ++i) bars[i].Visible = false;
}

}  // namespace

std::vector<PopupMenu::Entry> PopupMenu::Tree() {
  return {{&MnuPartida, 1},      {&MnuNova, 2},        {&MnuCarregar, 2},   {&MnuSalvar, 2},
          {&MnuConfiguração, 1}, {&MnuNroCartas, 2},   {&MnuNroFichas, 2},  {&MnuTroca, 2},
          {&L1, 2},              {&MnuVFicha, 2},      {&MnuNome, 2},       {&MnuFundos, 2},
          {&L2, 1},              {&MnuLimite, 1},      {&MnuFullxCor, 1},   {&MnuTrioXEscada, 1},
          {&L3, 1},              {&MnuMusica, 1},      {&MnuEfeitos, 1},    {&MnuTrapassa, 1},
          {&MnuVerBaralho, 1},   {&MnuVerCartas, 1},   {&L4, 1},            {&MnuAbout, 1},
          {&L5, 1},              {&MnuSair, 1}};
}

MainWindow::MainWindow() {
  Frm_Principal.Caption =
      "PokerVORA - Jogo de Poker (Tradicional jogo de cassino a Cinco Cartas)";
  Frm_Principal.Width = 10050;
  Frm_Principal.Height = 7650;
  FraPrincipal.Move(0, 0, 9915, 7785);

  // Computer's rack.
  layRack(ToolbarPokerCoins, 0, PicFichasPoker, LabelPokerFichasPOT);
  FraPokerMoney.Move(7750, 0, 2150, 735);
  LabelPokerFichas.Move(360, 45, 1500, 240);
  LabelPokerMoney.Move(135, 315, 1995, 285);

  // Computer's cards and face.
  layCardRow(ToolbarPoker, 720, 5);
  layFace(FraPokerFace, PicturePokerFace, 555, LabelPokerCaption);
  PicturePokerFace.Picture = "Cara01";
  PicturePokerFace.Tag = "1";

  // The table.
  ToolbarMesa.Move(0, 2325, 11610, 1530);
  FraMesa.Move(45, 0, 9850, 1550);
  FraPokerCoins.Move(1845, 0, 6540, 555);
  FraCoins.Move(1845, 630, 6540, 285);
  FraPlayerCoins.Move(1845, 990, 6585, 555);
  for (int i = 0; i < 120; ++i) {
    PicturePokerCoin[i].Move(45 + 270 * (i / 5), 45 + 90 * (i % 5), 240, 90);
    PicturePlayerCoin[i].Move(45 + 270 * (i / 5), 405 - 90 * (i % 5), 240, 90);
  }
  for (int i = 0; i < 48; ++i) PictureCoin[i].Move(45 + 270 * (i / 2), 45 + 90 * (i % 2), 240, 90);
  hideAll(PicturePokerCoin);
  hideAll(PicturePlayerCoin);
  hideAll(PictureCoin);
  PictureMão.Move(1170, 225, 195, 150);
  LabelManoMesa.Move(180, 135, 1005, 285);
  LabelMesa.Move(270, 540, 1230, 240);
  LabelMesa.Caption = "Mesa";
  LabelMesaFichas.Move(225, 855, 1590, 240);
  LabelMesaMoney.Move(225, 1125, 1590, 285);
  LabelPokerMesaTotalCoims.Move(8595, 45, 1230, 240);
  LabelPlayerMesaTotalCoims.Move(8595, 1215, 1230, 240);

  // Player's cards, their focus pictures and bars, and face.
  layCardRow(ToolbarPlayer, 3840, 5);
  static const int cardPicLeft[] = {50, 1400, 2760, 4150, 5520};
  for (int k = 0; k < 5; ++k) {
    PicCartasPlayer[k].Move(cardPicLeft[k], 120, 135, 255);
    PicCartasPlayer[k].Visible = false;
    PicCartasPlayer[k].TabStop = true;
    const int cardLeft = kCardSpacer + (kCardSpacer + kCard) * k;
    layFocusBars(&FraCartasFocus[4 * k], cardLeft - 30, 15, kCard + 60, 1560);
  }
  layFace(FraPlayerFace, PicturePlayerFace, 540, LabelPlayerCaption);

  // Player's rack.
  layRack(ToolbarPlayerCoins, 5490, PicFichasPlayer, LabelPlayerFichasPOT);
  for (int i = 0; i < 4; ++i) {
    PicFichasPlayer[i].TabStop = true;
    layFocusBars(&FraFichasFocus[4 * i], 1920 * i + kRackSpacer - 15, 0, 1335, 735);
  }
  FraPlayerMoney.Move(7750, 0, 2150, 735);
  LabelPlayerFichas.Move(360, 45, 1500, 240);
  LabelPlayerMoney.Move(110, 315, 1995, 285);

  // Button frames, all hidden until a phase shows one.
  FraApostaPlayer.Move(735, 6570, 6810, 330);
  CmdPago.Move(45, 45, 1275, 225);
  CmdPago.Caption = "&P A G O";
  CmdTudo.Move(1350, 45, 1860, 225);
  CmdTudo.Caption = "Aposto &TUDO";
  CmdDesfazer[0].Move(3240, 45, 1365, 225);
  CmdSair[0].Move(4635, 45, 1365, 225);
  CmdAcabei[0].Move(6030, 45, 735, 225);
  FraPedeCartasPlayer.Move(2565, 6570, 3615, 330);
  CmdDesfazer[1].Move(45, 45, 1365, 225);
  CmdSair[1].Move(1440, 45, 1365, 225);
  CmdAcabei[1].Move(2835, 45, 735, 225);
  for (auto& b : CmdDesfazer) b.Caption = "&DesFazer";
  for (auto& b : CmdAcabei) b.Caption = "&Acabei";
  CmdSair[0].Caption = CmdSair[1].Caption = "&EMBORA...";
  FraMaisUma.Move(3060, 6570, 2985, 330);
  CmdMaisUma.Move(45, 45, 1455, 225);
  CmdSair[2].Move(1530, 45, 1365, 225);
  FraConfrontarJogos.Move(3240, 6570, 2130, 330);
  CmdConfrontar.Move(45, 45, 1995, 225);
  for (Frame* f : {&FraApostaPlayer, &FraPedeCartasPlayer, &FraMaisUma, &FraConfrontarJogos}) {
    f->Visible = false;
  }

  FraPokerMensagem.Move(7005, 1410, 2850, 2130);
  FraPokerMensagem.Visible = false;
  PicturePokerMensagem.Move(0, 0, 2850, 2130);
  PicturePokerMensagem.Picture = "Mensagem";
  LabelPokerMensagem.Move(135, 495, 2580, 1545);

  // Nine cards fit the widened window only a little closer together.
  layCardRow(ToolbarBaraja, 0, 9, 200);
  ToolbarBaraja.Visible = false;
  LblMusicTime.Move(0, 0, 1185, 465);

  // The margins beside the table frame: the wide pair shows with the deck
  // view, the narrow pair without it.
  FrameFromLeft[0].Move(0, 0, 450, 9210);
  FrameFromLeft[1].Move(0, 0, 20, 7650);
  FrameFromRight[0].Move(10365, 0, 1335, 9210);
  FrameFromRight[1].Move(9935, 0, 115, 7650);

  // Filler frames: the table's background between the bands and below them,
  // and the whole of each margin. They take the right click between hands,
  // so the felt opens the popup wherever no control covers it.
  static const int fillerBands[][4] = {
      {0, 705, 9915, 15},     {0, 2310, 9915, 15},    {0, 3855, 9915, 15},
      {0, 6195, 9915, 375},   {0, 6570, 735, 330},    {7545, 6570, 2370, 330},
      {0, 6900, 9915, 885},   {9895, 0, 20, 7785},    {7680, 0, 70, 705},
      {7680, 5490, 70, 705},  {0, 2325, 45, 1530},    {6850, 720, 70, 1590},
      {6850, 3840, 70, 1590}, {0, 0, 1335, 9210},     {0, 0, 115, 7650},
      {0, 0, 450, 9210},      {0, 5430, 9915, 60},    {0, 0, 20, 7650},
      {9895, 2325, 20, 1530}};
  for (int i = 0; i < 19; ++i) {
    const auto& b = fillerBands[i];
    FrameToFiler[i].Move(b[0], b[1], b[2], b[3]);
    FrameToFiler[i].Container = &FraPrincipal;
  }
  FrameToFiler[13].Container = &FrameFromRight[0];
  FrameToFiler[14].Container = &FrameFromRight[1];
  FrameToFiler[15].Container = &FrameFromLeft[0];
  FrameToFiler[17].Container = &FrameFromLeft[1];

  TimerKeyPot.SetInterval(100);
  TimerKeyPot.SetEnabled(true);

  TabOrder = {&PicFichasPlayer[0], &PicFichasPlayer[1], &PicFichasPlayer[2],
              &PicFichasPlayer[3], &ToolbarBaraja,      &CmdPago,
              &CmdTudo,            &CmdDesfazer[0],     &CmdSair[0],
              &CmdAcabei[0],       &PicCartasPlayer[0], &PicCartasPlayer[1],
              &PicCartasPlayer[2], &PicCartasPlayer[3], &PicCartasPlayer[4],
              &CmdDesfazer[1],     &CmdSair[1],         &CmdAcabei[1],
              &CmdMaisUma,         &CmdSair[2],         &CmdConfrontar};
  // The deck row is there to be looked at: it answers no key and draws no
  // focus mark, so Tab, the arrows and a stack or card put away pass it by.
  // Its place in the order stays, for the controls around it.
  ToolbarBaraja.TabStop = false;

  // What holds what, as far as the keyboard focus needs to know.
  const auto hold = [](const Control& container, std::initializer_list<Control*> controls) {
    for (Control* c : controls) c->Container = &container;
  };
  hold(FraPrincipal, {&ToolbarPokerCoins, &ToolbarPoker, &ToolbarMesa, &ToolbarPlayer,
                      &ToolbarPlayerCoins, &FraApostaPlayer, &FraPedeCartasPlayer, &FraMaisUma,
                      &FraConfrontarJogos, &FraPokerMensagem});
  for (std::size_t i = 0; i < 4; ++i) {
    hold(ToolbarPokerCoins, {&PicFichasPoker[i]});
    hold(PicFichasPoker[i], {&LabelPokerFichasPOT[i]});
    hold(ToolbarPlayerCoins, {&PicFichasPlayer[i]});
    hold(PicFichasPlayer[i], {&LabelPlayerFichasPOT[i]});
  }
  for (Frame& bar : FraFichasFocus) bar.Container = &ToolbarPlayerCoins;
  for (PictureBox& pic : PicCartasPlayer) pic.Container = &ToolbarPlayer;
  for (Frame& bar : FraCartasFocus) bar.Container = &ToolbarPlayer;
  hold(FraApostaPlayer, {&CmdPago, &CmdTudo, &CmdDesfazer[0], &CmdSair[0], &CmdAcabei[0]});
  hold(FraPedeCartasPlayer, {&CmdDesfazer[1], &CmdSair[1], &CmdAcabei[1]});
  hold(FraMaisUma, {&CmdMaisUma, &CmdSair[2]});
  hold(FraConfrontarJogos, {&CmdConfrontar});
}

ShuffleWindow::ShuffleWindow() {
  // Outer size for a client area of 8040 x 2910.
  FrmBarajando.Width = 8040 + kFrameWidth;
  FrmBarajando.Height = 2910 + kFrameHeight;
  FrmBarajando.Modal = true;
  for (std::size_t i = 0; i < 3; ++i) PictureMaxo[i].Move(kPileLeft[i], 540, 1140, 1500);
  LabelBaralhando.Move(405, 2340, 7305, 330);
  Timer1.SetEnabled(true);
}

}  // namespace poker
