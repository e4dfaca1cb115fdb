#pragma once
// The state of every control of the game's windows. Handlers write it; the
// skin draws it and forwards input back as handler calls.
#include <array>
#include <vector>

#include "state/Controls.h"
#include "state/Dialogs.h"

namespace poker {

// The popup menu tree of the main window (a hidden root shown only as a popup).
struct PopupMenu {
  MenuItem MnuPopup{"PopUp", false, false, true};
  MenuItem MnuPartida{"Partida"};
  MenuItem MnuNova{"Nova"};
  MenuItem MnuCarregar{"Carregar"};
  MenuItem MnuSalvar{"Salvar"};
  MenuItem MnuConfiguração{"Configuração"};
  MenuItem MnuNroCartas{"Numero de Cartas"};
  MenuItem MnuNroFichas{"Numero de Fichas"};
  MenuItem MnuTroca{"Quantas Cartas Troca"};
  MenuItem L1{"-"};
  MenuItem MnuVFicha{"Valor da Ficha"};
  MenuItem MnuNome{"Meu Nome"};
  MenuItem MnuFundos{"Mudar Fundo das Cartas"};
  MenuItem L2{"-"};
  MenuItem MnuLimite{"Limite na Apertura"};
  MenuItem MnuFullxCor{"Full Mata Côr"};
  MenuItem MnuTrioXEscada{"Trio Mata Escada"};
  MenuItem L3{"-"};
  MenuItem MnuMusica{"Musica"};
  MenuItem MnuEfeitos{"Efeitos Sonoros"};
  MenuItem MnuTrapassa{"Trapassa"};
  MenuItem MnuVerBaralho{"Ver o Baralho", false, false, false};
  MenuItem MnuVerCartas{"Ver as Cartas", false, false, false};
  MenuItem L4{"-"};
  MenuItem MnuAbout{"Creditos"};
  MenuItem L5{"-"};
  MenuItem MnuSair{"Sair"};

  // The popup's entries in display order: top-level items, with the
  // submenus' items directly after their submenu and marked by depth 2.
  struct Entry {
    MenuItem* item;
    int depth;
  };
  std::vector<Entry> Tree();

  // A mouse-down handler asked for the popup: the skin shows it at the
  // pointer and clears this.
  bool PopupPending = false;
};

// The main window Frm_Principal and all of its controls.
struct MainWindow {
  MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  Form Frm_Principal;
  Frame FraPrincipal;

  // Computer's rack band.
  Toolbar ToolbarPokerCoins;
  std::array<PictureBox, 4> PicFichasPoker;
  std::array<Label, 4> LabelPokerFichasPOT;
  Frame FraPokerMoney;
  Label LabelPokerFichas;
  Label LabelPokerMoney;

  // Computer's cards band.
  Toolbar ToolbarPoker;
  Frame FraPokerFace;
  PictureBox PicturePokerFace;
  std::array<Label, 3> LabelPokerCaption;

  // Table band.
  Toolbar ToolbarMesa;
  Frame FraMesa;
  Frame FraPokerCoins;
  Frame FraCoins;
  Frame FraPlayerCoins;
  std::array<PictureBox, 120> PicturePokerCoin;
  std::array<PictureBox, 48> PictureCoin;
  std::array<PictureBox, 120> PicturePlayerCoin;
  PictureBox PictureMão;
  Label LabelManoMesa;
  Label LabelMesa;
  Label LabelMesaFichas;
  Label LabelMesaMoney;
  Label LabelPokerMesaTotalCoims;
  Label LabelPlayerMesaTotalCoims;

  // Player's cards band.
  Toolbar ToolbarPlayer;
  std::array<PictureBox, 5> PicCartasPlayer;
  std::array<Frame, 20> FraCartasFocus;
  Frame FraPlayerFace;
  PictureBox PicturePlayerFace;
  std::array<Label, 3> LabelPlayerCaption;

  // Player's rack band.
  Toolbar ToolbarPlayerCoins;
  std::array<PictureBox, 4> PicFichasPlayer;
  std::array<Label, 4> LabelPlayerFichasPOT;
  std::array<Frame, 16> FraFichasFocus;
  Frame FraPlayerMoney;
  Label LabelPlayerFichas;
  Label LabelPlayerMoney;

  // The four button frames, one shown at a time in the same place.
  Frame FraApostaPlayer;
  CommandButton CmdPago;
  CommandButton CmdTudo;
  std::array<CommandButton, 2> CmdDesfazer;
  std::array<CommandButton, 3> CmdSair;
  std::array<CommandButton, 2> CmdAcabei;
  Frame FraPedeCartasPlayer;
  Frame FraMaisUma;
  CommandButton CmdMaisUma;
  Frame FraConfrontarJogos;
  CommandButton CmdConfrontar;

  // End-of-hand message.
  Frame FraPokerMensagem;
  PictureBox PicturePokerMensagem;
  Label LabelPokerMensagem;

  // Outside the table frame.
  Toolbar ToolbarBaraja;
  Label LblMusicTime;
  std::array<Frame, 19> FrameToFiler;
  std::array<Frame, 2> FrameFromLeft;
  std::array<Frame, 2> FrameFromRight;

  // The two pictures ImageListBarajas holds under "FRENTE" and "DORSO":
  // keys of the card-back designs ("Fundo01" ... "Fundo20").
  std::string BarajasFrente = "Fundo01";
  std::string BarajasDorso = "Fundo02";

  Timer Timer1;       // the music clock
  Timer TimerEspera;  // drives the timed wait
  Timer TimerKeyPot;  // releases a pressed chip or card button

  PopupMenu Menu;

  // The controls that take the keyboard focus, in the window's tab order.
  std::vector<Control*> TabOrder;
  // The control that holds the keyboard focus (nullptr: none does). Moved
  // only through the focus functions of state/Focus.h.
  Control* ActiveControl = nullptr;
};

// The shuffle window: three face-down piles and a label.
struct ShuffleWindow {
  ShuffleWindow();
  // Where the three piles stand when the window loads, in twips from the left.
  static constexpr std::array<int, 3> kPileLeft = {3465, 6615, 360};
  Form FrmBarajando;
  std::array<PictureBox, 3> PictureMaxo;
  Label LabelBaralhando;
  Timer Timer1;
  int Passo = 0;
  int Passadas = 0;
};

struct Screen {
  MainWindow main;
  ShuffleWindow shuffle;
  Dialogs dialogs;
};

}  // namespace poker
