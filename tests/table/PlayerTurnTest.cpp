// The player's betting turn: the level he answers at, the betting frame, the
// stacks he can use, and the focus ring that closes on "&Acabei".
#include "chips/ChipInput.h"
#include "chips/Stacks.h"
#include "state/Focus.h"
#include "state/Keys.h"
#include "table/Closing.h"
#include "table/Exchange.h"
#include "table/PlayerTurn.h"
#include "table/TableSetup.h"

#include <gtest/gtest.h>

#include "GameFixture.h"

namespace poker::testing {
namespace {

class PlayerTurn : public GameFixture {
 protected:
  PlayerTurn() {
    attachHandlers(game);
    s.Jogosessao = "10";
    setRack({3, 2, 1, 0});
  }
  // The player's four stacks of 1, 5, 10 and 50 chips, with their buttons
  // enabled as a hand start leaves them: only the ones that hold chips.
  void setRack(std::array<int, 4> counts) {
    s.FichasPlayer = 0;
    for (const Denominacao& d : kDenominacoes) {
      const int n = counts[static_cast<std::size_t>(d.overlay)];
      writeStack(w.ToolbarPlayerCoins, d, n);
      w.ToolbarPlayerCoins.Button(d.button).Enabled = false;
      w.PicFichasPlayer[static_cast<std::size_t>(d.overlay)].Enabled = false;
      s.FichasPlayer += n * d.value;
    }
  }
  void turn() { game.handle([this] { VezPlayer(game); }); }
  void keys(const char* k) { game.handle([&] { SendKeys(game, k); }); }
};

TEST_F(PlayerTurn, StepsOnOneLevelWhenHeAlreadyHasChipsAtThisOne) {
  struct Case {
    const char* phase;
    int j1, j2, j3, jf;
    const char* after;
  } cases[] = {
      {"10", 0, 0, 0, 0, "10"}, {"10", 5, 0, 0, 0, "11"}, {"10", 5, 5, 5, 0, "11"},
      {"11", 5, 0, 0, 0, "11"}, {"11", 5, 5, 0, 0, "12"}, {"12", 5, 5, 0, 0, "12"},
      {"12", 5, 5, 7, 0, "13"}, {"13", 5, 5, 7, 0, "13"}, {"30", 5, 5, 7, 0, "30"},
      {"30", 0, 0, 0, 9, "31"}, {"31", 0, 0, 0, 9, "31"},
  };
  for (const Case& c : cases) {
    s.Jogosessao = c.phase;
    s.PlayerAposta1 = c.j1;
    s.PlayerAposta2 = c.j2;
    s.PlayerAposta3 = c.j3;
    s.PlayerApostaFinal = c.jf;
    turn();
    EXPECT_EQ(s.Jogosessao.trimmed(), c.after) << c.phase << " " << c.j1 << c.j2 << c.j3 << c.jf;
    EXPECT_TRUE(w.FraApostaPlayer.Visible);
  }
}

TEST_F(PlayerTurn, DoesNothingOutsideTheBettingPhases) {
  for (const char* phase : {"0", "20", "40", "50"}) {
    s.Jogosessao = phase;
    s.PlayerAposta1 = 5;
    turn();
    EXPECT_EQ(s.Jogosessao.trimmed(), phase);
    EXPECT_FALSE(w.FraApostaPlayer.Visible) << phase;
    EXPECT_FALSE(w.PicFichasPlayer[0].Enabled) << phase;
    EXPECT_EQ(w.ActiveControl, nullptr) << phase;
  }
}

// A turn handed over after a wait during which the window closed.
TEST_F(PlayerTurn, NothingOpensOnceTheWindowHasClosed) {
  closeMainWindow(game);
  turn();
  EXPECT_FALSE(w.FraApostaPlayer.Visible);
  EXPECT_EQ(s.Jogosessao.trimmed(), "10");
  s.Jogosessao = "20";
  game.handle([this] { PedeCartasPlayer(game); });
  EXPECT_FALSE(w.FraPedeCartasPlayer.Visible);
  for (const PictureBox& pic : w.PicCartasPlayer) EXPECT_FALSE(pic.Visible);
}

TEST_F(PlayerTurn, PutsTheExchangeAwayAndShowsTheBettingFrame) {
  w.FraPedeCartasPlayer.Visible = w.FraPedeCartasPlayer.Enabled = true;
  for (PictureBox& pic : w.PicCartasPlayer) pic.Visible = true;
  w.CmdPago.Caption = w.CmdTudo.Caption = w.CmdDesfazer[0].Caption = "";
  w.CmdSair[0].Caption = w.CmdAcabei[0].Caption = "";
  w.CmdPago.Enabled = w.CmdTudo.Enabled = w.CmdDesfazer[0].Enabled = false;  // an empty rack's turn
  turn();
  EXPECT_FALSE(w.FraPedeCartasPlayer.Visible);
  EXPECT_FALSE(w.FraPedeCartasPlayer.Enabled);
  for (const PictureBox& pic : w.PicCartasPlayer) EXPECT_FALSE(pic.Visible);
  EXPECT_TRUE(w.FraApostaPlayer.Visible);
  EXPECT_TRUE(w.FraApostaPlayer.Enabled);
  EXPECT_EQ(w.CmdPago.Caption, "&P A G O");
  EXPECT_EQ(w.CmdTudo.Caption, "Aposto &TUDO");
  EXPECT_EQ(w.CmdDesfazer[0].Caption, "&DesFazer");
  EXPECT_EQ(w.CmdSair[0].Caption, "&EMBORA...");
  EXPECT_EQ(w.CmdAcabei[0].Caption, "&Acabei");
  for (const CommandButton* b : {&w.CmdPago, &w.CmdTudo, &w.CmdDesfazer[0], &w.CmdSair[0],
                                 &w.CmdAcabei[0]}) {
    EXPECT_TRUE(b->Enabled) << b->Caption;
  }
}

TEST_F(PlayerTurn, EnablesTheStacksThatHoldChipsAndFocusesTheFirst) {
  struct Case {
    std::array<int, 4> counts;
    std::array<bool, 4> usable;
    int focused;  // -1: "&Acabei"
  } cases[] = {
      {{3, 2, 1, 0}, {true, true, true, false}, 0},
      {{0, 2, 0, 4}, {false, true, false, true}, 1},
      {{0, 0, 0, 1}, {false, false, false, true}, 3},
  };
  for (const Case& c : cases) {
    setRack(c.counts);
    SetFocus(game, w.CmdPago);  // anywhere but the stacks
    turn();
    for (const Denominacao& d : kDenominacoes) {
      const auto i = static_cast<std::size_t>(d.overlay);
      EXPECT_EQ(w.ToolbarPlayerCoins.Button(d.button).Enabled, c.usable[i]) << d.value;
      EXPECT_EQ(w.PicFichasPlayer[i].Enabled, c.usable[i]) << d.value;
    }
    const auto at = static_cast<std::size_t>(c.focused);
    EXPECT_EQ(w.ActiveControl, &w.PicFichasPlayer[at]);
    EXPECT_FALSE(s.AcabeiComFoco);
    EXPECT_TRUE(w.FraFichasFocus[4 * at].Visible);
  }
}

// The ante took his last chip: the turn still opens, with only the pass and
// the fold to offer, so the hand can go on.
TEST_F(PlayerTurn, AnEmptyRackCanOnlyPassOrFold) {
  setRack({0, 0, 0, 0});
  turn();
  EXPECT_TRUE(w.FraApostaPlayer.Visible);
  EXPECT_EQ(w.CmdPago.Caption, "&P A G O");
  EXPECT_FALSE(w.CmdPago.Enabled);
  EXPECT_FALSE(w.CmdTudo.Enabled);
  EXPECT_FALSE(w.CmdDesfazer[0].Enabled);
  EXPECT_TRUE(w.CmdSair[0].Enabled);
  EXPECT_TRUE(w.CmdAcabei[0].Enabled);
  for (const PictureBox& pic : w.PicFichasPlayer) EXPECT_FALSE(pic.Enabled);
  EXPECT_EQ(w.ActiveControl, &w.CmdAcabei[0]);
  EXPECT_TRUE(s.AcabeiComFoco);
  keys("{TAB}");  // no stack to go to: the window's own order goes on
  EXPECT_EQ(w.ActiveControl, &w.CmdSair[0]);

  setRack({5, 0, 0, 0});  // chips again at a later turn: every button is back
  turn();
  EXPECT_TRUE(w.CmdPago.Enabled);
  EXPECT_TRUE(w.CmdTudo.Enabled);
  EXPECT_TRUE(w.CmdDesfazer[0].Enabled);
  EXPECT_EQ(w.ActiveControl, &w.PicFichasPlayer[0]);
}

// "&Acabei" closes a ring: whichever way the focus leaves it, it lands on
// the first usable stack, not on the next control of the tab order.
TEST_F(PlayerTurn, LeavingAcabeiLandsOnTheFirstUsableStack) {
  setRack({0, 2, 1, 0});
  turn();
  struct Case {
    const char* how;
    std::function<void()> leave;
  } cases[] = {
      {"Tab", [this] { keys("{TAB}"); }},
      {"Shift+Tab", [this] { keys("+{TAB}"); }},
      {"a click on another button", [this] { game.handle([this] { SetFocus(game, w.CmdTudo); }); }},
  };
  for (const Case& c : cases) {
    game.handle([this] { SetFocus(game, w.CmdAcabei[0]); });
    EXPECT_TRUE(s.AcabeiComFoco) << c.how;
    c.leave();
    EXPECT_EQ(w.ActiveControl, &w.PicFichasPlayer[1]) << c.how;
    EXPECT_FALSE(s.AcabeiComFoco) << c.how;
  }
  // Away from "&Acabei" the tab order is the window's own.
  keys("{TAB}");
  EXPECT_EQ(w.ActiveControl, &w.PicFichasPlayer[2]);
  keys("+{TAB}+{TAB}");
  EXPECT_EQ(w.ActiveControl, &w.CmdAcabei[0]);
}

TEST_F(PlayerTurn, TheExchangeRingLandsOnTheFirstVisibleCard) {
  s.Jogosessao = "20";
  w.FraPedeCartasPlayer.Visible = true;
  w.ToolbarBaraja.Visible = true;  // the cheat row comes first in the tab order
  w.PicCartasPlayer[2].Visible = w.PicCartasPlayer[4].Visible = true;
  game.handle([this] { SetFocus(game, w.CmdAcabei[1]); });
  keys("{TAB}");
  EXPECT_EQ(w.ActiveControl, &w.PicCartasPlayer[2]);
  EXPECT_FALSE(s.AcabeiComFoco);
}

// With the deck row shown, the focus moving on from a stack or a card lands
// where the player sees it: a stack or a card with its gold frames, or a
// button (the skin rings the focused button). The row itself, which draws
// no mark and answers no key, is never a stop.
TEST_F(PlayerTurn, WithTheDeckShownTheFocusPassesTheDeckRowBy) {
  s.VerBaralho = true;
  AjustaTelaBaralho(game);
  s.ValorLimite = 150;
  const auto marked = [this] {
    for (std::size_t i = 0; i < 4; ++i)
      if (w.ActiveControl == &w.PicFichasPlayer[i]) return w.FraFichasFocus[4 * i].Visible;
    for (std::size_t i = 0; i < 5; ++i)
      if (w.ActiveControl == &w.PicCartasPlayer[i]) return w.FraCartasFocus[4 * i].Visible;
    for (const Control* b : {&w.CmdPago, &w.CmdTudo, &w.CmdDesfazer[0], &w.CmdSair[0], &w.CmdAcabei[0],
                             &w.CmdDesfazer[1], &w.CmdSair[1], &w.CmdAcabei[1]})
      if (w.ActiveControl == b) return true;
    return false;
  };
  const auto betting = [this](std::array<int, 4> rack, int focused) {
    setRack(rack);
    turn();
    game.handle([&] { SetFocus(game, w.PicFichasPlayer[static_cast<std::size_t>(focused)]); });
  };
  const auto exchange = [this] {
    s.Jogosessao = "20";
    game.handle([this] { PedeCartasPlayer(game); });
    ASSERT_EQ(w.ActiveControl, &w.PicCartasPlayer[0]);
  };
  struct Case {
    const char* how;
    std::function<void()> setUp;
    std::function<void()> act;
    Control* lands;
  } cases[] = {
      {"Space on the last chip of the 50 stack", [&] { betting({1, 0, 0, 1}, 3); },
       [this] { game.handle([this] { PicFichasPlayer_KeyPress(game, 3, keys::kSpace); }); },
       &w.CmdPago},
      {"Right from the 50 stack", [&] { betting({1, 0, 0, 1}, 3); },
       [this] { game.handle([this] { PicFichasPlayer_KeyDown(game, 3, keys::kRight, 0); }); },
       &w.CmdPago},
      {"Shift+Tab from the first button", [&] { betting({1, 0, 0, 1}, 3); game.handle([this] { SetFocus(game, w.CmdPago); }); },
       [this] { keys("+{TAB}"); }, &w.PicFichasPlayer[3]},
      {"Left from the first card", exchange,
       [this] { game.handle([this] { PicCartasPlayer_KeyDown(game, 0, keys::kLeft, 0); }); },
       &w.CmdAcabei[1]},
      {"Shift+Tab from the first card", exchange, [this] { keys("+{TAB}"); }, &w.CmdAcabei[1]},
  };
  for (const Case& c : cases) {
    c.setUp();
    c.act();
    EXPECT_EQ(w.ActiveControl, c.lands) << c.how;
    EXPECT_TRUE(marked()) << c.how;
    hideExchangeFrame(game);
    s.Jogosessao = "10";
  }
}

// The deck row shown or hidden, Tab takes the same round over the betting
// turn's stops.
TEST_F(PlayerTurn, TheDeckRowLeavesTheTabRoundAsItWas) {
  std::vector<const Control*> rounds[2];
  for (const bool shown : {false, true}) {
    s.VerBaralho = shown;
    AjustaTelaBaralho(game);
    setRack({1, 0, 2, 1});
    turn();
    for (int k = 0; k < 8; ++k) {
      keys("{TAB}");
      rounds[shown].push_back(w.ActiveControl);
    }
  }
  EXPECT_EQ(rounds[1], rounds[0]);
  EXPECT_EQ(rounds[0], (std::vector<const Control*>{&w.PicFichasPlayer[2], &w.PicFichasPlayer[3],
                                                    &w.CmdPago, &w.CmdTudo, &w.CmdDesfazer[0],
                                                    &w.CmdSair[0], &w.CmdAcabei[0],
                                                    &w.PicFichasPlayer[0]}));
}

}  // namespace
}  // namespace poker::testing
