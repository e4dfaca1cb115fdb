// The keyboard focus of the main window: Tab and Shift+Tab over the tab
// order, focus given from code, and the focus events of every move.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "state/Focus.h"

namespace poker::testing {
namespace {

class Focus : public GameFixture {
 protected:
  Focus() {
    w.FraApostaPlayer.Visible = true;  // the betting buttons after the four stacks
    named = {{&w.PicFichasPlayer[0], "pic0"}, {&w.PicFichasPlayer[1], "pic1"},
             {&w.PicFichasPlayer[2], "pic2"}, {&w.PicFichasPlayer[3], "pic3"},
             {&w.CmdPago, "pago"},           {&w.CmdTudo, "tudo"},
             {&w.CmdDesfazer[0], "desfazer"}, {&w.CmdSair[0], "sair"},
             {&w.CmdAcabei[0], "acabei"},     {&w.PicCartasPlayer[0], "carta0"},
             {&w.CmdConfrontar, "confrontar"}};
    for (auto& [control, name] : named) {
      game.focus.bind(*control, [this, n = name] { heard.push_back("got " + n); },
                      [this, n = name] { heard.push_back("lost " + n); });
    }
  }
  std::string active() {
    for (auto& [control, name] : named)
      if (w.ActiveControl == control) return name;
    return w.ActiveControl ? "?" : "none";
  }
  // Presses Tab (or Shift+Tab) the given number of times, one handler each,
  // and lists where the focus was after each.
  std::vector<std::string> tabs(int times, bool shift = false) {
    std::vector<std::string> out;
    for (int k = 0; k < times; ++k) {
      game.handle([&] { SendKeys(game, shift ? "+{TAB}" : "{TAB}"); });
      out.push_back(active());
    }
    return out;
  }
  std::vector<std::pair<Control*, std::string>> named;
  std::vector<std::string> heard;
};

using Stops = std::vector<std::string>;

TEST_F(Focus, TabGoesRoundTheTabOrderAndShiftTabBack) {
  EXPECT_EQ(tabs(10), (Stops{"pic0", "pic1", "pic2", "pic3", "pago", "tudo", "desfazer", "sair",
                             "acabei", "pic0"}));
  EXPECT_EQ(tabs(3, true), (Stops{"acabei", "sair", "desfazer"}));
}

TEST_F(Focus, ShiftTabWithNothingFocusedStartsFromTheEnd) {
  EXPECT_EQ(tabs(2, true), (Stops{"acabei", "sair"}));
}

TEST_F(Focus, TabSkipsWhatIsHiddenDisabledOrNoTabStop) {
  w.PicFichasPlayer[1].Enabled = false;
  w.CmdTudo.Visible = false;
  w.CmdSair[0].TabStop = false;
  EXPECT_EQ(tabs(6), (Stops{"pic0", "pic2", "pic3", "pago", "desfazer", "acabei"}));
}

TEST_F(Focus, AHiddenOrDisabledContainerTakesItsControlsOut) {
  w.ToolbarPlayerCoins.Enabled = false;
  EXPECT_EQ(tabs(6), (Stops{"pago", "tudo", "desfazer", "sair", "acabei", "pago"}));
  // The focused button's frame goes: the focus moves on to pic0 first.
  w.FraApostaPlayer.Visible = false;
  w.ToolbarPlayerCoins.Enabled = true;
  EXPECT_EQ(tabs(5), (Stops{"pic1", "pic2", "pic3", "pic0", "pic1"}));
  w.FraPrincipal.Visible = false;  // everything the player uses is in it
  heard.clear();
  EXPECT_EQ(tabs(1), (Stops{"none"}));
  EXPECT_EQ(heard, (Stops{"lost pic1"}));
}

TEST_F(Focus, EveryMoveFiresLostFocusThenGotFocus) {
  tabs(2);
  SetFocus(game, w.CmdAcabei[0]);
  SetFocus(game, w.CmdAcabei[0]);  // already there: nothing fires
  EXPECT_EQ(heard, (Stops{"got pic0", "lost pic0", "got pic1", "lost pic1", "got acabei"}));
}

TEST_F(Focus, FocusFromCodeIgnoresTabStopsButNotHiddenControls) {
  w.CmdSair[0].TabStop = false;
  SetFocus(game, w.CmdSair[0]);
  EXPECT_EQ(active(), "sair");
  SetFocus(game, w.PicCartasPlayer[0]);  // hidden
  SetFocus(game, w.CmdConfrontar);       // its frame is hidden
  EXPECT_EQ(active(), "sair");
  EXPECT_EQ(heard, (Stops{"got sair"}));
}

TEST_F(Focus, KeystrokesWaitUntilTheHandlerReturns) {
  SetFocus(game, w.PicFichasPlayer[2]);
  game.handle([&] {
    SendKeys(game, "{TAB}{TAB}+{TAB}");
    EXPECT_EQ(active(), "pic2");
  });
  EXPECT_EQ(active(), "pic3");
  EXPECT_EQ(heard, (Stops{"got pic2", "lost pic2", "got pic3", "lost pic3", "got pago",
                          "lost pago", "got pic3"}));
}

// A lost-focus handler that sends the focus elsewhere wins: the control the
// Tab was heading for never hears of it.
TEST_F(Focus, ALostFocusHandlerMayRedirectTheFocus) {
  w.PicCartasPlayer[0].Visible = true;
  game.focus.bind(w.CmdAcabei[0], nullptr, [this] {
    heard.push_back("lost acabei");
    SetFocus(game, w.PicFichasPlayer[1]);
  });
  SetFocus(game, w.CmdAcabei[0]);
  heard.clear();
  tabs(1);
  EXPECT_EQ(active(), "pic1");
  EXPECT_EQ(heard, (Stops{"lost acabei", "got pic1"}));
}

TEST_F(Focus, HidingOrDisablingTheFocusedControlHandsTheFocusOn) {
  SetFocus(game, w.PicFichasPlayer[3]);
  game.handle([&] { w.PicFichasPlayer[3].Enabled = false; });
  EXPECT_EQ(active(), "pago");
  game.handle([&] { w.FraApostaPlayer.Visible = false; });
  EXPECT_EQ(active(), "pic0");  // round to the start
  game.handle([&] { w.ToolbarPlayerCoins.Visible = false; });
  EXPECT_EQ(active(), "none");
  EXPECT_EQ(heard, (Stops{"got pic3", "lost pic3", "got pago", "lost pago", "got pic0",
                          "lost pic0"}));
}

TEST_F(Focus, AClosedWindowMovesNoFocus) {
  SetFocus(game, w.PicFichasPlayer[0]);
  game.markClosed();
  game.handle([&] { SendKeys(game, "{TAB}"); });
  SetFocus(game, w.PicFichasPlayer[1]);
  EXPECT_EQ(active(), "pic0");
  EXPECT_EQ(heard, (Stops{"got pic0"}));
}

}  // namespace
}  // namespace poker::testing
