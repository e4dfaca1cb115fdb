// A hand through the real widgets, on the offscreen platform: the buttons,
// the cards and the access keys reach the game's handlers, and the widgets
// show what the handlers wrote. The window is the active one, so Qt moves
// its keyboard focus as on a desktop.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest/QTest>

#include "GameFixture.h"
#include "chips/Chips.h"
#include "chips/Stacks.h"
#include "hand/EndButtons.h"
#include "opponent/Blocks.h"
#include "shell/Defaults.h"
#include "table/CardDisplay.h"
#include "table/Exchange.h"
#include "table/PlayerTurn.h"
#include "table/Shuffle.h"
#include "table/TableSetup.h"
#include "ui/MainWindowView.h"

namespace poker::testing {
namespace {

class HandSkin : public GameFixture {
 public:
  // The table cases below reach into the fixture.
  using GameFixture::game;
  using GameFixture::s;
  using GameFixture::w;

  HandSkin() {
    attachHandlers(game);
    IniciaPadroes(game);
    MontaBaralho(game);
    ReparteFichas(game);
    AjustaTelaBaralho(game);
    // The deck in its fixed order: a deal with no shuffle.
    DarCartas(game);
    OrdenaMao(game, true);
    OrdenaMao(game, false);
    MostraCartas(game, true, true, false, false);
    MostraCartas(game, false, true, false, false);
    s.Jogosessao = "10";
    s.NroMao = 1;
    // The captions the start-up writes: their access keys are tested below.
    w.CmdConfrontar.Caption = "&Confrontar";
    w.CmdMaisUma.Caption = "&Mais UMA";
    w.CmdSair[2].Caption = "&EMBORA...";
    w.Frm_Principal.Visible = true;
    game.onRefresh = [this] { view.render(); };
    game.refresh();
    QApplication::setActiveWindow(&view);
  }
  ~HandSkin() override { game.onRefresh = nullptr; }

  // The computer opened the hand with 5 chips; the player answers.
  void bettingTurn() {
    game.handle([this] {
      s.PokerMao = true;
      s.PokerAposta1 = 5;
      FichasToMesa(game, true, 5, true);
      TrocaFichas(game, true, true);
      AtualizaLabels(game);
      VezPlayer(game);
    });
  }
  // The opening round is over: the player marks his cards.
  void exchange() {
    game.handle([this] {
      s.Jogosessao = "20";
      s.PokerJaTrocou = true;
      PedeCartasPlayer(game);
    });
  }

  QWidget* widget(const Control& c) {
    QWidget* found = view.widgetOf(c);
    EXPECT_NE(found, nullptr);
    return found;
  }
  bool shown(const Control& c) { return widget(c)->isVisibleTo(&view); }
  void click(const Control& c) { QTest::mouseClick(widget(c), Qt::LeftButton); }
  // A key as the keyboard sends it: to the widget with the focus.
  void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : &view, k, mods);
  }

  ui::MainWindowView view{game};
};

// One Qt button of the window, a table ready for it, and what its handler
// visibly does.
struct ButtonCase {
  const char* name;
  CommandButton& (*button)(MainWindow&);
  void (*setUp)(HandSkin&);
  void (*check)(HandSkin&);
};

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

// Short ways to reach each table from the fixture's deal.
void bet(HandSkin& f) { f.bettingTurn(); }
void mark(HandSkin& f) { f.exchange(); }
void folded(HandSkin& f) {
  f.bettingTurn();
  f.game.handle([&f] { CmdSair_Click(f.game, 0); });
}

const ButtonCase kButtons[] = {
    {"Pago", [](MainWindow& w) -> CommandButton& { return w.CmdPago; }, bet,
     [](HandSkin& f) {
       EXPECT_EQ(f.s.FichasMesaPlayer, 5);
       EXPECT_EQ(f.s.Jogosessao, "20");
       EXPECT_TRUE(f.shown(f.w.FraPedeCartasPlayer));
     }},
    {"Tudo", [](MainWindow& w) -> CommandButton& { return w.CmdTudo; }, bet,
     [](HandSkin& f) { EXPECT_EQ(f.s.PlayerAposta1, 150); }},
    {"DesfazerBet", [](MainWindow& w) -> CommandButton& { return w.CmdDesfazer[0]; },
     [](HandSkin& f) {
       bet(f);
       f.click(f.w.PicFichasPlayer[2]);
       ASSERT_EQ(f.s.FichasMesaPlayer, 10);
     },
     [](HandSkin& f) {
       EXPECT_EQ(f.s.FichasMesaPlayer, 0);
       EXPECT_EQ(f.s.PlayerAposta1, 0);
     }},
    {"AcabeiBet", [](MainWindow& w) -> CommandButton& { return w.CmdAcabei[0]; },
     [](HandSkin& f) {
       bet(f);
       f.click(f.w.PicFichasPlayer[1]);
     },
     // The computer answered the player's 5: the level or the round moved on.
     [](HandSkin& f) { EXPECT_NE(f.s.Jogosessao, "10"); }},
    {"SairBet", [](MainWindow& w) -> CommandButton& { return w.CmdSair[0]; }, bet,
     [](HandSkin& f) {
       EXPECT_EQ(f.s.Jogosessao, "50");
       EXPECT_TRUE(f.shown(f.w.FraMaisUma));
       EXPECT_TRUE(f.shown(f.w.FraPokerMensagem));
     }},
    {"DesfazerExchange", [](MainWindow& w) -> CommandButton& { return w.CmdDesfazer[1]; },
     [](HandSkin& f) {
       mark(f);
       f.click(f.w.PicCartasPlayer[1]);
       f.click(f.w.PicCartasPlayer[3]);
       ASSERT_EQ(f.s.CartasSelecionadas, 2);
     },
     [](HandSkin& f) {
       EXPECT_EQ(f.s.CartasSelecionadas, 0);
       for (int b = 2; b <= 10; b += 2) EXPECT_TRUE(f.w.ToolbarPlayer.Button(b).Enabled);
       for (const PictureBox& pic : f.w.PicCartasPlayer) EXPECT_TRUE(f.shown(pic));
     }},
    {"SairExchange", [](MainWindow& w) -> CommandButton& { return w.CmdSair[1]; }, mark,
     [](HandSkin& f) {
       EXPECT_EQ(f.s.Jogosessao, "50");
       EXPECT_FALSE(f.shown(f.w.FraPedeCartasPlayer));
     }},
    {"AcabeiExchange", [](MainWindow& w) -> CommandButton& { return w.CmdAcabei[1]; },
     [](HandSkin& f) {
       mark(f);
       f.click(f.w.PicCartasPlayer[0]);
     },
     [](HandSkin& f) {
       EXPECT_TRUE(f.s.TrocaPlayerEncerrada);
       EXPECT_EQ(f.s.TrocaPlayer, 1);
     }},
    {"MaisUma", [](MainWindow& w) -> CommandButton& { return w.CmdMaisUma; }, folded,
     [](HandSkin& f) {
       EXPECT_EQ(f.s.NroMao, 2);
       EXPECT_FALSE(f.shown(f.w.FraPokerMensagem));
     }},
    {"SairEnd", [](MainWindow& w) -> CommandButton& { return w.CmdSair[2]; }, folded,
     [](HandSkin& f) {
       EXPECT_TRUE(f.game.closed());
       EXPECT_FALSE(f.view.isVisible());
     }},
    {"Confrontar", [](MainWindow& w) -> CommandButton& { return w.CmdConfrontar; },
     [](HandSkin& f) {
       bet(f);
       f.game.handle([&f] {
         TravaPlayer(f.game);
         MostraConfronto(f.game);
       });
     },
     [](HandSkin& f) {
       EXPECT_EQ(f.s.Jogosessao, "50");
       EXPECT_FALSE(f.shown(f.w.FraConfrontarJogos));
       EXPECT_TRUE(f.shown(f.w.FraPokerMensagem));
     }},
};

class ButtonSkin : public HandSkin, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonSkin, AClickOnTheButtonRunsItsHandler) {
  const ButtonCase& c = GetParam();
  c.setUp(*this);
  if (HasFatalFailure()) return;
  CommandButton& model = c.button(w);
  auto* button = qobject_cast<QPushButton*>(widget(model));
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isVisibleTo(&view) && button->isEnabled());
  EXPECT_EQ(button->text().toStdString(), model.Caption);
  QTest::mouseClick(button, Qt::LeftButton);
  c.check(*this);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonSkin, ::testing::ValuesIn(kButtons),
                         [](const auto& info) { return std::string(info.param.name); });

// The middle of a card of the player's row, in the row's pixels.
QPoint cardCentre(int slot) {
  const int left = 290 + 1370 * (slot - 1);
  return {ui::px(left + 540), ui::px(795)};
}

bool looksMarked(const QImage& row, int slot) {
  // Near the card's left edge, level with its middle: no pip, no letter.
  const QColor c = row.pixelColor(cardCentre(slot) - QPoint(ui::px(540) - 6, 0));
  return c.red() > 2 * c.green() && c.red() > 2 * c.blue();  // the burgundy sash
}

TEST_F(HandSkin, AClickOnACardPictureMarksTheCardAndTheRowDrawsItMarked) {
  exchange();
  QWidget* row = widget(w.ToolbarPlayer);
  EXPECT_FALSE(looksMarked(row->grab().toImage(), 2));

  click(w.PicCartasPlayer[1]);
  EXPECT_EQ(s.CartasSelecionadas, 1);
  EXPECT_FALSE(w.ToolbarPlayer.Button(4).Enabled);
  EXPECT_FALSE(shown(w.PicCartasPlayer[1]));
  const QImage drawn = row->grab().toImage();
  EXPECT_TRUE(looksMarked(drawn, 2));
  for (int slot : {1, 3, 4, 5}) EXPECT_FALSE(looksMarked(drawn, slot)) << slot;

  // A click on the card itself marks it too.
  QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, cardCentre(5));
  EXPECT_EQ(s.CartasSelecionadas, 2);
  EXPECT_TRUE(looksMarked(row->grab().toImage(), 5));
}

TEST_F(HandSkin, CardKeysMarkTheFocusedCardAndMoveTheFocusAlongTheRow) {
  exchange();
  ASSERT_EQ(w.ActiveControl, &w.PicCartasPlayer[0]);
  EXPECT_EQ(QApplication::focusWidget(), widget(w.PicCartasPlayer[0]));
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(shown(w.FraCartasFocus[k])) << k;
  const QColor lit = widget(w.PicCartasPlayer[0])->grab().toImage().pixelColor(4, 8);
  EXPECT_GT(lit.red(), 2 * lit.blue());  // RGB(192, 192, 0), shaded

  key(Qt::Key_Right);
  EXPECT_EQ(w.ActiveControl, &w.PicCartasPlayer[1]);
  EXPECT_EQ(QApplication::focusWidget(), widget(w.PicCartasPlayer[1]));
  EXPECT_FALSE(shown(w.FraCartasFocus[0]));

  key(Qt::Key_Space);
  EXPECT_FALSE(w.ToolbarPlayer.Button(4).Enabled);
  // The marked card's picture is gone: the focus went on along the row, once.
  EXPECT_EQ(w.ActiveControl, &w.PicCartasPlayer[2]);
  EXPECT_EQ(QApplication::focusWidget(), widget(w.PicCartasPlayer[2]));

  key(Qt::Key_Return);
  EXPECT_FALSE(w.ToolbarPlayer.Button(6).Enabled);
  EXPECT_EQ(s.CartasSelecionadas, 2);
}

// An access key, where the focus is when it is pressed, and whether it works
// the button.
struct AccessCase {
  const char* name;
  Qt::Key letter;
  Qt::KeyboardModifiers mods;
  bool fromButton;  // a button holds the focus (else the first stack does)
  bool works;
};

void PrintTo(const AccessCase& c, std::ostream* os) { *os << c.name; }

class AccessKeys : public HandSkin, public ::testing::WithParamInterface<AccessCase> {};

TEST_P(AccessKeys, WorkTheButtonOfTheirLetter) {
  const AccessCase& c = GetParam();
  bettingTurn();
  ASSERT_EQ(w.ActiveControl, &w.PicFichasPlayer[0]);
  if (c.fromButton) {
    key(Qt::Key_Backtab);  // the focus ring closes on "&Acabei"
    ASSERT_EQ(QApplication::focusWidget(), widget(w.CmdAcabei[0]));
  }
  key(c.letter, c.mods);
  EXPECT_EQ(s.Jogosessao == "20", c.works) << s.Jogosessao.str();
  if (c.works) {
    EXPECT_EQ(s.FichasMesaPlayer, 5);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pago, AccessKeys,
    ::testing::Values(AccessCase{"AltFromAStack", Qt::Key_P, Qt::AltModifier, false, true},
                      AccessCase{"AltFromAButton", Qt::Key_P, Qt::AltModifier, true, true},
                      AccessCase{"BareFromAButton", Qt::Key_P, Qt::NoModifier, true, true},
                      AccessCase{"ShiftFromAButton", Qt::Key_P, Qt::ShiftModifier, true, true},
                      AccessCase{"BareFromAStack", Qt::Key_P, Qt::NoModifier, false, false},
                      AccessCase{"CtrlFromAButton", Qt::Key_P, Qt::ControlModifier, true, false},
                      AccessCase{"OtherLetter", Qt::Key_Q, Qt::AltModifier, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HandSkin, AnAccessKeyMovesTheFocusToItsButtonBeforeTheClick) {
  bettingTurn();
  click(w.PicFichasPlayer[1]);
  ASSERT_EQ(s.FichasMesaPlayer, 5);
  // "&DesFazer" takes the focus from the stack, then takes the chip back.
  std::vector<int> stakeAtFocus;
  game.focus.bind(w.CmdDesfazer[0], [&] { stakeAtFocus.push_back(s.FichasMesaPlayer); }, {});
  key(Qt::Key_D, Qt::AltModifier);
  EXPECT_EQ(stakeAtFocus, std::vector<int>{5});
  EXPECT_EQ(s.FichasMesaPlayer, 0);
  EXPECT_FALSE(shown(w.FraFichasFocus[4]));
}

TEST_F(HandSkin, TheKeyOfAButtonPutAwayDoesNothing) {
  bettingTurn();
  key(Qt::Key_M, Qt::AltModifier);  // "&Mais UMA": the end-of-hand frame is hidden
  key(Qt::Key_C, Qt::AltModifier);  // "&Confrontar"
  EXPECT_EQ(s.Jogosessao, "10");
  EXPECT_EQ(s.NroMao, 1);
  // Only the letters of the frame shown: "&Acabei" of the exchange, not of the betting.
  exchange();
  click(w.PicCartasPlayer[4]);
  key(Qt::Key_A, Qt::AltModifier);
  EXPECT_TRUE(s.TrocaPlayerEncerrada);
  EXPECT_EQ(s.TrocaPlayer, 1);
}

TEST_F(HandSkin, TabRunsTheFocusRingThroughAcabei) {
  bettingTurn();
  key(Qt::Key_Backtab);
  EXPECT_EQ(w.ActiveControl, &w.CmdAcabei[0]);
  EXPECT_TRUE(s.AcabeiComFoco);
  EXPECT_EQ(QApplication::focusWidget(), widget(w.CmdAcabei[0]));
  // Leaving "&Acabei" goes back to the first stack, not on along the tab order.
  key(Qt::Key_Tab);
  EXPECT_FALSE(s.AcabeiComFoco);
  EXPECT_EQ(w.ActiveControl, &w.PicFichasPlayer[0]);
  EXPECT_EQ(QApplication::focusWidget(), widget(w.PicFichasPlayer[0]));
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(shown(w.FraFichasFocus[k])) << k;
}

// A keyboard alone plays a whole hand: the access keys settle each turn, Space
// marks the focused card and works the showdown button, which has the focus.
TEST_F(HandSkin, AWholeHandTakesTheKeyboardAlone) {
  bettingTurn();
  std::vector<std::string> frames;
  for (int step = 0; step < 20 && s.Jogosessao != "50"; ++step) {
    if (shown(w.FraApostaPlayer)) {
      frames.push_back("bet");
      // Cover the computer's stake, or end the turn when there is none.
      key(s.FichasMesaPoker > s.FichasMesaPlayer ? Qt::Key_P : Qt::Key_A, Qt::AltModifier);
    } else if (shown(w.FraPedeCartasPlayer)) {
      frames.push_back("exchange");
      EXPECT_EQ(QApplication::focusWidget(), widget(w.PicCartasPlayer[0]));
      key(Qt::Key_Space);
      key(Qt::Key_A, Qt::AltModifier);
      EXPECT_EQ(s.TrocaPlayer, 1);
    } else if (shown(w.FraConfrontarJogos)) {
      frames.push_back("showdown");
      EXPECT_EQ(QApplication::focusWidget(), widget(w.CmdConfrontar));
      key(Qt::Key_Space);
    } else {
      FAIL() << "no frame for the player at phase " << s.Jogosessao.str();
    }
  }
  EXPECT_EQ(s.Jogosessao, "50");
  EXPECT_TRUE(shown(w.FraMaisUma));
  EXPECT_EQ(QApplication::focusWidget(), widget(w.CmdMaisUma));
  EXPECT_NE(std::find(frames.begin(), frames.end(), "exchange"), frames.end());
  EXPECT_EQ(frames.back(), "showdown");

  // The next hand is a key away, and its turn takes the keys at once.
  key(Qt::Key_M, Qt::AltModifier);
  EXPECT_EQ(s.NroMao, 2);
  EXPECT_TRUE(shown(w.FraApostaPlayer));
  EXPECT_EQ(QApplication::focusWidget(), widget(w.PicFichasPlayer[0]));
}

// With an empty rack only the pass and the fold can be pressed: the access
// keys of the disabled buttons do nothing, from a stack or from a button.
TEST_F(HandSkin, TheKeyOfADisabledButtonDoesNothing) {
  game.handle([this] {
    // As the ante leaves a rack it empties: every stack and picture disabled.
    for (const Denominacao& d : kDenominacoes) {
      writeStack(w.ToolbarPlayerCoins, d, 0);
      w.ToolbarPlayerCoins.Button(d.button).Enabled = false;
      w.PicFichasPlayer[static_cast<std::size_t>(d.overlay)].Enabled = false;
    }
    s.FichasPlayer = 0;
  });
  bettingTurn();
  ASSERT_FALSE(widget(w.CmdPago)->isEnabled());
  ASSERT_EQ(QApplication::focusWidget(), widget(w.CmdAcabei[0]));
  for (Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(Qt::AltModifier),
                                     Qt::KeyboardModifiers(Qt::NoModifier)}) {
    for (Qt::Key letter : {Qt::Key_P, Qt::Key_T, Qt::Key_D}) key(letter, mods);
  }
  EXPECT_EQ(s.Jogosessao, "10");
  EXPECT_EQ(s.FichasMesaPlayer, 0);
  EXPECT_TRUE(shown(w.FraApostaPlayer));
  EXPECT_EQ(QApplication::focusWidget(), widget(w.CmdAcabei[0]));

  key(Qt::Key_E, Qt::AltModifier);  // "&EMBORA..." can be pressed
  EXPECT_EQ(s.Jogosessao, "50");
}

// The stacks take the keys through their pictures: the arrows move along the
// rack, Space and Enter bet a chip of the focused stack.
TEST_F(HandSkin, StackKeysMoveAlongTheRackAndBet) {
  bettingTurn();
  ASSERT_EQ(QApplication::focusWidget(), widget(w.PicFichasPlayer[0]));
  key(Qt::Key_Right);
  key(Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), widget(w.PicFichasPlayer[2]));
  key(Qt::Key_Space);
  key(Qt::Key_Left);
  key(Qt::Key_Return);
  EXPECT_EQ(s.FichasMesaPlayer, 15);
  EXPECT_EQ(s.PlayerAposta1, 15);
  EXPECT_EQ(w.ActiveControl, &w.PicFichasPlayer[1]);
  EXPECT_TRUE(shown(w.FraFichasFocus[4]));
  EXPECT_FALSE(shown(w.FraFichasFocus[8]));
}

}  // namespace
}  // namespace poker::testing
