#include "shell/Cheat.h"
#include "shell/Defaults.h"
#include "table/Closing.h"
#include "table/TableSetup.h"

#include <gtest/gtest.h>

#include <optional>

#include "GameFixture.h"

namespace poker::testing {
namespace {

struct Cheat : GameFixture {
  Cheat() {
    attachHandlers(game);
    IniciaPadroes(game);
    AjustaTelaBaralho(game);
    s.Jogosessao = "50";
  }
  PopupMenu& m = w.Menu;
  TextDialog& d = game.ui.dialogs.FrmTrapassa;

  // Opens the password window; the player types `typed` (nothing: leaves the
  // designed text) and closes it half a second later by its close box.
  void givePassword(std::optional<std::string> typed) {
    const std::int64_t t = now();
    at(t + 500, [this, typed] {
      seenOpen = d.form.Visible;
      seenText = d.Text1.Text;
      if (typed) d.Text1.Text = *typed;
      FrmTrapassa_Form_Unload(game);
    });
    MnuTrapassa_Click(game);
    EXPECT_EQ(now(), t + 500);
    EXPECT_FALSE(d.form.Visible);
  }
  void unlock() { givePassword("BolaDeCristal  "); }

  bool locked() const {
    return !m.MnuVerBaralho.Visible && !m.MnuVerBaralho.Enabled && !m.MnuVerBaralho.Checked &&
           !m.MnuVerCartas.Visible && !m.MnuVerCartas.Enabled && !m.MnuVerCartas.Checked;
  }
  bool unlocked() const {
    return m.MnuVerBaralho.Visible && m.MnuVerBaralho.Enabled && !m.MnuVerBaralho.Checked &&
           m.MnuVerCartas.Visible && m.MnuVerCartas.Enabled && !m.MnuVerCartas.Checked;
  }
  bool viewsOffAndSmallWindow() const {
    return !s.VerBaralho && !s.VerCartas && w.Frm_Principal.Width == 10050 &&
           w.Frm_Principal.Height == 7650 && !w.ToolbarBaraja.Visible;
  }

  bool seenOpen = false;
  std::string seenText;
};

TEST_F(Cheat, OnlyTheExactPasswordUnlocks) {
  struct Case {
    std::optional<std::string> typed;
    bool unlocks;
  } cases[] = {
      {"BolaDeCristal  ", true},
      {std::nullopt, false},  // closed as it opened: "Eu Não Sei..."
      {"BolaDeCristal", false},
      {"BolaDeCristal ", false},
      {" BolaDeCristal ", false},
      {"boladecristal  ", false},
      {"BOLADECRISTAL  ", false},
      {"BolaDeCristaL  ", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.value_or("(untouched)"));
    unlock();  // from the unlocked state, a wrong password locks again
    givePassword(c.typed);
    EXPECT_TRUE(seenOpen);
    EXPECT_EQ(seenText, "Eu Não Sei...");  // every opening starts from the designed text
    EXPECT_EQ(unlocked(), c.unlocks);
    EXPECT_EQ(locked(), !c.unlocks);
    EXPECT_TRUE(viewsOffAndSmallWindow());
  }
}

TEST_F(Cheat, AWrongPasswordTurnsAViewOffAndShrinksTheWindow) {
  unlock();
  MnuVerBaralho_Click(game);
  MnuVerCartas_Click(game);
  ASSERT_EQ(w.Frm_Principal.Width, 11700);
  ASSERT_EQ(w.Frm_Principal.Height, 9210);
  givePassword(std::nullopt);
  EXPECT_TRUE(locked());
  EXPECT_TRUE(viewsOffAndSmallWindow());
}

// The right password clears both marks; a view left on would show with no
// mark at its item, so it goes off too.
TEST_F(Cheat, TheRightPasswordWhileAViewIsOnTurnsItOff) {
  for (void (*view)(Game&) : {MnuVerBaralho_Click, MnuVerCartas_Click}) {
    unlock();
    view(game);
    ASSERT_TRUE(s.VerBaralho || s.VerCartas);
    unlock();
    EXPECT_TRUE(unlocked());
    EXPECT_TRUE(viewsOffAndSmallWindow());
  }
}

TEST_F(Cheat, ThePasswordComesFromTheSettingsWhenTheWindowCloses) {
  platform.settings_.write("Dovrel", "Trapassa", "Senha", "Abre-te Sésamo");
  unlock();
  EXPECT_TRUE(locked());
  givePassword("Abre-te Sésamo");
  EXPECT_TRUE(unlocked());

  // Changed while the window is open: the new one counts.
  at(now() + 100, [this] { platform.settings_.write("Dovrel", "Trapassa", "Senha", "xyz"); });
  givePassword("xyz");
  EXPECT_TRUE(unlocked());

  // An empty setting falls back to the built-in password.
  platform.settings_.write("Dovrel", "Trapassa", "Senha", "");
  givePassword("xyz");
  EXPECT_TRUE(locked());
  unlock();
  EXPECT_TRUE(unlocked());
}

TEST_F(Cheat, TheDeckViewGrowsAndShrinksTheWindowAtOnce) {
  unlock();
  struct Step {
    bool on;
    int width, height;
  } steps[] = {{true, 11700, 9210}, {false, 10050, 7650}, {true, 11700, 9210}};
  for (const Step& st : steps) {
    MnuVerBaralho_Click(game);
    EXPECT_EQ(m.MnuVerBaralho.Checked, st.on);
    EXPECT_EQ(s.VerBaralho, st.on);
    EXPECT_EQ(w.Frm_Principal.Width, st.width);
    EXPECT_EQ(w.Frm_Principal.Height, st.height);
    EXPECT_EQ(w.ToolbarBaraja.Visible, st.on);
    EXPECT_FALSE(s.VerCartas);
  }
}

TEST_F(Cheat, TheCardsViewRedrawsNothing) {
  unlock();
  const std::string before = w.ToolbarPoker.Button(2).Image;
  for (bool on : {true, false}) {
    MnuVerCartas_Click(game);
    EXPECT_EQ(m.MnuVerCartas.Checked, on);
    EXPECT_EQ(s.VerCartas, on);
    EXPECT_EQ(w.ToolbarPoker.Button(2).Image, before);
    EXPECT_EQ(w.Frm_Principal.Width, 10050);
    EXPECT_FALSE(s.VerBaralho);
  }
}

TEST_F(Cheat, ClosingTheMainWindowEndsTheDialogCleanly) {
  unlock();
  MnuVerBaralho_Click(game);
  at(now() + 300, [this] { closeMainWindow(game); });
  MnuTrapassa_Click(game);
  EXPECT_TRUE(game.closed());
  EXPECT_FALSE(d.form.Visible);
  // Nothing was committed: the view and its mark stay as they were.
  EXPECT_TRUE(m.MnuVerBaralho.Checked);
  EXPECT_TRUE(s.VerBaralho);
}

}  // namespace
}  // namespace poker::testing
