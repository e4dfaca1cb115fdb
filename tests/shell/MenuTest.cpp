/*
 * Checks the game's popup menu through its click and mouse-down handlers. The tests cover the item
 * tree at start-up and after "Nova", which surfaces and phases open the popup, how each toggle
 * sets its setting, when the sound device is prepared, how "Sair" ends the program, and how the
 * menu works in the timed pause after a deciding showdown. The Menu fixture attaches the handlers,
 * applies the defaults to the shared game and reaches the popup through m. menuLines and treeWith
 * turn trees into text lines that can be compared. The last two tests schedule callbacks with
 * at(), run the showdown, and check the clock time at which each step happened.
 */
#include "chips/Chips.h"
#include "hand/EndButtons.h"
#include "shell/Defaults.h"
#include "shell/GameStart.h"
#include "shell/Menu.h"
#include "shell/NewGame.h"
#include "table/Shuffle.h"
#include "table/TableSetup.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "GameFixture.h"

namespace poker::testing {
namespace {

// Handlers are attached before IniciaPadroes runs, so every test starts from the defaults.
// Form_Initialize is called only on separate games built inside a test.
struct Menu : GameFixture {
  Menu() {
    attachHandlers(game);
    IniciaPadroes(game);
  }
  // Reference to the window's popup. It is bound to a member of the base fixture, which is already
  // built when m is initialised.
  PopupMenu& m = w.Menu;
};

// One line per entry of the popup: depth, caption and the flags that differ
// from a plain visible, enabled, unmarked item.
std::vector<std::string> menuLines(PopupMenu& menu) {
  std::vector<std::string> out;
  for (const auto& e : menu.Tree()) {
    // The depth becomes that many dots before the caption, so top entries read ".Partida" and
    // their children "..Nova", matching the strings in treeWith.
    std::string line = std::string(static_cast<std::size_t>(e.depth), '.') + e.item->Caption;
    if (e.item->Checked) line += " [x]";
    if (!e.item->Visible) line += " hidden";
    if (!e.item->Enabled) line += " disabled";
    out.push_back(line);
  }
  return out;
}

// Builds the expected tree from three parts: the fixed Partida and Configuração groups, the toggle
// lines given by the test, and the fixed tail. Only the toggle part differs between the states
// compared.
std::vector<std::string> treeWith(const std::vector<std::string>& toggles) {
  std::vector<std::string> tree = {
      ".Partida", "..Nova", "..Carregar", "..Salvar", ".Configuração", "..Numero de Cartas",
      "..Numero de Fichas", "..Quantas Cartas Troca", "..-", "..Valor da Ficha", "..Meu Nome",
      "..Mudar Fundo das Cartas", ".-"};
  tree.insert(tree.end(), toggles.begin(), toggles.end());
  // The tail goes after the toggles, so the caller lists only the block between the two
  // separators.
  for (const char* tail : {".-", ".Creditos", ".-", ".Sair"}) tree.emplace_back(tail);
  return tree;
}

TEST_F(Menu, TheTreeAtStartUpAndAfterANewGame) {
  // A game of its own, so what is checked is exactly what Form_Initialize leaves, untouched by the
  // fixture's defaults.
  TestPlatform p;
  Game fresh(p);
  attachHandlers(fresh);
  Form_Initialize(fresh);
  EXPECT_EQ(menuLines(fresh.ui.main.Menu),
            treeWith({".Limite na Apertura [x]", ".Full Mata Côr", ".Trio Mata Escada [x]", ".-",
                      ".Musica", ".Efeitos Sonoros", ".Trapassa", ".Ver o Baralho hidden disabled",
                      ".Ver as Cartas hidden disabled"}));
  // The top-level popup item itself starts hidden. Only its entries are listed above.
  EXPECT_FALSE(fresh.ui.main.Menu.MnuPopup.Visible);

  // "Nova" differs from a start: "Trio Mata Escada" off, effects on; it does
  // not hide the cheat items once shown, only disables them.
  s.Jogosessao = "50";
  m.MnuVerBaralho.Visible = true;
  m.MnuVerBaralho.Enabled = true;
  m.MnuVerCartas.Visible = true;
  m.MnuVerCartas.Enabled = true;
  m.MnuVerCartas.Checked = true;
  m.MnuFullxCor.Checked = true;
  m.MnuMusica.Checked = true;
  m.MnuLimite.Checked = false;
  m.MnuTrapassa.Checked = true;
  MnuNova_Click(game);
  EXPECT_EQ(menuLines(m),
            treeWith({".Limite na Apertura [x]", ".Full Mata Côr", ".Trio Mata Escada", ".-",
                      ".Musica", ".Efeitos Sonoros [x]", ".Trapassa", ".Ver o Baralho disabled",
                      ".Ver as Cartas disabled"}));
}

// The four surfaces share one rule: phase "50" and the right button alone.
TEST_F(Menu, ThePopupOpensOnlyOnARightClickBetweenHands) {
  using Handler = std::function<void(int button)>;
  // Each surface wraps its own mouse-down handler behind one signature that takes only the button.
  // The other arguments are fixed positions and indices.
  const std::pair<const char*, Handler> surfaces[] = {
      {"window", [this](int b) { Form_MouseDown(game, b, 0, 300.0F, 200.0F); }},
      {"filler 7", [this](int b) { FrameToFiler_MouseDown(game, 7, b, 0, 15.0F, 15.0F); }},
      {"player's rack", [this](int b) { ToolbarPlayerCoins_MouseDown(game, b, 0, 0.0F, 0.0F); }},
      {"player's cards", [this](int b) { ToolbarPlayer_MouseDown(game, b, 2, 45.0F, 90.0F); }},
  };
  for (const auto& [surface, mouseDown] : surfaces) {
    // "5" and "05" look like "50" as numbers. Expecting them to fail shows the phase is compared
    // as text.
    for (const char* phase : {"50", "0", "10", "11", "20", "30", "31", "40", "5", "05"}) {
      for (int button : {1, 2, 3, 4, 6}) {
        SCOPED_TRACE(std::string(surface) + " phase " + phase + " button " +
                     std::to_string(button));
        s.Jogosessao = phase;
        // Cleared before each click, so the expectation sees only what this one call set.
        m.PopupPending = false;
        mouseDown(button);
        // Of the 4 × 10 × 5 combinations, only phase "50" with button 2 may leave the popup
        // pending.
        EXPECT_EQ(m.PopupPending, std::string(phase) == "50" && button == 2);
      }
    }
  }
}

TEST_F(Menu, NoPopupBeforeTheFirstPhase) {
  // The phase a default-built GameState holds, before any step has set it.
  GameState blank;  // the phase code never set
  s.Jogosessao = blank.Jogosessao;
  Form_MouseDown(game, 2, 0, 0.0F, 0.0F);
  EXPECT_FALSE(m.PopupPending);
}

// Each toggle flips its mark and sets its setting from the mark read back.
TEST_F(Menu, TheTogglesFollowTheirMarks) {
  // A case runs in this order: reset, then before, then the click under test, then check. before
  // may call handlers itself to reach the starting state.
  struct Case {
    const char* name;
    std::function<void()> before;
    void (*click)(Game&);
    std::function<void()> check;
  };
  const Case cases[] = {
      {"limit off keeps the chips per player as the limit",
       [&] { s.NroFichas = 660; }, MnuLimite_Click,
       [&] {
         EXPECT_FALSE(m.MnuLimite.Checked);
         EXPECT_FALSE(s.Limite);
         EXPECT_EQ(s.ValorLimite, 660);
       }},
      {"limit on again is 150",
       [&] {
         // The first click in before turns the limit off, so the click under test turns it back on
         // and must set 150 whatever NroFichas holds.
         s.NroFichas = 660;
         MnuLimite_Click(game);
       },
       MnuLimite_Click,
       [&] {
         EXPECT_TRUE(m.MnuLimite.Checked);
         EXPECT_TRUE(s.Limite);
         EXPECT_EQ(s.ValorLimite, 150);
       }},
      {"full beats flush on", nullptr, MnuFullxCor_Click,
       [&] {
         EXPECT_TRUE(m.MnuFullxCor.Checked);
         EXPECT_TRUE(s.FullxCor);
       }},
      {"the mark is the state, not the setting",
       [&] { s.FullxCor = true; }, MnuFullxCor_Click,
       [&] {
         EXPECT_TRUE(m.MnuFullxCor.Checked);
         EXPECT_TRUE(s.FullxCor);
       }},
      {"three of a kind beats straight off", nullptr, MnuTrioXEscada_Click,
       [&] {
         EXPECT_FALSE(m.MnuTrioXEscada.Checked);
         EXPECT_FALSE(s.TrioXEscada);
       }},
      {"music on plays nothing yet",
       [&] { s.Trilha = 3; }, MnuMusica_Click,
       [&] {
         EXPECT_TRUE(m.MnuMusica.Checked);
         EXPECT_TRUE(s.Musica);
         // Turning the music on only resets the track number to 0. No sound command is sent at the
         // moment of the click.
         EXPECT_EQ(s.Trilha, 0);
         EXPECT_TRUE(platform.sound_.commands.empty());
       }},
      {"music off with effects on closes every track",
       [&] {
         // Music on and effects on first, so the click under test turns music off while effects
         // stay on.
         MnuMusica_Click(game);
         MnuEfeitos_Click(game);
       },
       MnuMusica_Click,
       [&] {
         EXPECT_FALSE(s.Musica);
         // Closing the sound also stops Timer1 and zeroes MusicTime, the 321 set by the loop
         // below.
         EXPECT_FALSE(w.Timer1.Enabled());
         EXPECT_EQ(s.MusicTime, 0);
         EXPECT_EQ(platform.sound_.commands, std::vector<std::string>{"Close All"});
       }},
      {"music off with effects off only clears the flag",
       [&] { MnuMusica_Click(game); }, MnuMusica_Click,
       [&] {
         EXPECT_FALSE(m.MnuMusica.Checked);
         EXPECT_FALSE(s.Musica);
         EXPECT_TRUE(w.Timer1.Enabled());
         EXPECT_EQ(s.MusicTime, 321);
         EXPECT_TRUE(platform.sound_.commands.empty());
       }},
      {"effects on start the shuffle tunes again",
       [&] { s.SomBarajando = 2; }, MnuEfeitos_Click,
       [&] {
         EXPECT_TRUE(m.MnuEfeitos.Checked);
         EXPECT_TRUE(s.Efeitos);
         EXPECT_EQ(s.SomBarajando, 0);
       }},
      {"effects off stop nothing",
       [&] {
         MnuMusica_Click(game);
         MnuEfeitos_Click(game);
         // Music and effects are on and the shuffle counter is at 2. Turning the effects off must
         // leave all three, and the timer, untouched.
         s.SomBarajando = 2;
       },
       MnuEfeitos_Click,
       [&] {
         EXPECT_FALSE(m.MnuEfeitos.Checked);
         EXPECT_FALSE(s.Efeitos);
         EXPECT_TRUE(s.Musica);
         EXPECT_EQ(s.SomBarajando, 2);
         EXPECT_TRUE(w.Timer1.Enabled());
         EXPECT_TRUE(platform.sound_.commands.empty());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case restarts from the defaults in phase "50". Timer1 runs at interval 100 and
    // MusicTime holds 321 as a sentinel, so the checks can tell a reset from no change.
    IniciaPadroes(game);
    s.Jogosessao = "50";
    w.Timer1.SetInterval(100);
    w.Timer1.SetEnabled(true);
    s.MusicTime = 321;
    if (c.before) c.before();
    // Cleared after before, so only commands sent by the click under test are compared.
    platform.sound_.commands.clear();
    c.click(game);
    c.check();
  }
}

// Turning the effects on gets the sound device ready before anything plays,
// so that the first play is heard on time; nothing else does.
TEST_F(Menu, TheSoundGetsReadyWhenTheEffectsAreTurnedOn) {
  // prepared is the number of times the sound device is expected to have been made ready by the
  // given call.
  const struct {
    const char* name;
    std::function<void(Game&)> click;
    int prepared;
  } cases[] = {
      {"effects on", MnuEfeitos_Click, 1},
      {"effects on, then off", [](Game& g) { MnuEfeitos_Click(g); MnuEfeitos_Click(g); }, 1},
      {"music on alone", MnuMusica_Click, 0},
      {"a new game, whose effects are on", MnuNova_Click, 1},
      {"the defaults, whose effects are off", IniciaPadroes, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    IniciaPadroes(game);
    platform.sound_.commands.clear();
    // Zeroed after IniciaPadroes, which this loop also calls, so the count belongs only to
    // c.click.
    platform.sound_.prepared = 0;
    c.click(game);
    EXPECT_EQ(platform.sound_.prepared, c.prepared);
  }
}

// For each mix of effects and music, Sair sends "Close All" only if some sound was on. It must
// throw ProgramEnded at once, leave the stored seed as written, and run no closing steps.
TEST_F(Menu, SairEndsAtOnceWithoutStoringTheSeed) {
  struct Case {
    bool effects, music;
    std::vector<std::string> sent;
  } cases[] = {{false, false, {}},
               {true, false, {"Close All"}},
               {false, true, {"Close All"}},
               {true, true, {"Close All"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.effects) + std::to_string(c.music));
    TestPlatform p;
    Game g(p);
    attachHandlers(g);
    Form_Initialize(g);
    // A known seed is stored, and the write count is kept, so the test can show later that Sair
    // wrote nothing.
    p.settings_.write("Dovrel", "Ramdomize", "Seed", "0,25");
    const int writes = p.settings_.writes;
    g.s.Jogosessao = "50";
    g.s.Efeitos = c.effects;
    g.s.Musica = c.music;
    g.ui.main.Timer1.SetEnabled(true);
    g.s.MusicTime = 77;
    p.sound_.commands.clear();
    // MnuSair_Click ends by throwing ProgramEnded, so nothing after it in the handler runs.
    EXPECT_THROW(MnuSair_Click(g), ProgramEnded);
    EXPECT_TRUE(p.ended);
    EXPECT_EQ(p.sound_.commands, c.sent);
    const bool anySound = c.effects || c.music;
    // The timer is stopped and MusicTime zeroed only along with the "Close All", that is, when any
    // sound was on.
    EXPECT_EQ(g.ui.main.Timer1.Enabled(), !anySound);
    EXPECT_EQ(g.s.MusicTime, anySound ? 0 : 77);
    EXPECT_EQ(p.settings_.read("Dovrel", "Ramdomize", "Seed"), "0,25");
    EXPECT_EQ(p.settings_.writes, writes);
    EXPECT_FALSE(g.closed());  // no closing steps ran
  }
}

// The pause before the program ends after a game-deciding showdown runs in
// phase "50": the popup opens there and its items run inside the pause.
struct MenuInTheLastPause : Menu {
  // Builds a deciding showdown. Each player starts at 990. Moving 940 leaves the player 50 and the
  // computer 1930. The player stakes 40 and the computer stakes all 1930.
  MenuInTheLastPause() {
    MontaBaralho(game);
    ReparteFichas(game);
    // The player holds 50 chips, 40 of them staked; the computer has staked all.
    AdicionaFichas(game, false, -940);
    AdicionaFichas(game, true, 940);
    FichasToMesa(game, false, 40, true);
    FichasToMesa(game, true, 1930, true);
    TrocaFichas(game, false, true);
    AtualizaLabels(game);
    // Two pair, aces and kings, against two pair, queens and jacks: the player wins the whole
    // stake.
    const char* player[] = {"AC", "AD", "KC", "KD", "2C"};
    const char* poker[] = {"QC", "QD", "JC", "JD", "3D"};
    for (std::size_t k = 1; k <= 5; ++k) {
      s.CartasPlayer[k] = player[k - 1];
      s.CartasPoker[k] = poker[k - 1];
    }
    // Both hands are sorted before the comparison reads them.
    OrdenaMao(game, true);
    OrdenaMao(game, false);
    // Phase "40" with the comparison frame shown and enabled is the state in which
    // CmdConfrontar_Click can run.
    s.Jogosessao = "40";
    w.FraConfrontarJogos.Visible = true;
    w.FraConfrontarJogos.Enabled = true;
  }
  // The right click as the skin sees it: the handler, then the pending flag taken.
  bool rightClick() {
    // Right button on the player's cards. The pending flag is read and then cleared, so the next
    // call starts from false.
    ToolbarPlayer_MouseDown(game, 2, 0, 0.0F, 0.0F);
    const bool shown = m.PopupPending;
    m.PopupPending = false;
    return shown;
  }
};

TEST_F(MenuInTheLastPause, AToggleChosenInThePauseRunsThere) {
  const std::int64_t start = now();
  bool duringShowdown = true, inPause = false, closedAtToggle = true;
  std::int64_t toggledAt = 0;
  // At 2000 ms the showdown is still in phase "40", so this right click must not open the popup.
  at(start + 2000, [&] { duringShowdown = rightClick(); });
  // At 5000 ms, 1000 ms into the pause that starts at 4000, the phase is "50" and the popup opens.
  at(start + 4000 + 1000, [&] { inPause = rightClick(); });
  at(start + 4000 + 1500, [&] {
    MnuLimite_Click(game);
    toggledAt = now();
    // Whether the closing steps had already run when the toggle ran inside the pause.
    closedAtToggle = game.closed();
  });
  CmdConfrontar_Click(game);
  // The computer has lost all its chips, which is what makes this showdown decide the game.
  EXPECT_EQ(s.FichasPoker, 0);
  EXPECT_FALSE(duringShowdown);  // phase "40": the comparison still runs
  EXPECT_TRUE(inPause);
  EXPECT_EQ(toggledAt, start + 5500);
  EXPECT_FALSE(closedAtToggle);
  EXPECT_FALSE(s.Limite);
  // With the limit off, ValorLimite takes the chips per player, 990 here.
  EXPECT_EQ(s.ValorLimite, 990);
  // The window still closes when the pause is over, with the closing steps.
  EXPECT_EQ(now() - start, 4000 + 7 * 750);
  EXPECT_TRUE(game.closed());
  // The closing steps store a seed. The Sair test below expects none.
  EXPECT_NE(storedSeed(), "");
}

TEST_F(MenuInTheLastPause, SairChosenInThePauseEndsWithoutTheClosingSteps) {
  const std::int64_t start = now();
  // Sair chosen 700 ms into the pause ends the program right there: the elapsed time is 4700 and
  // neither the closing steps nor the seed store run.
  at(start + 4000 + 700, [&] {
    ASSERT_TRUE(rightClick());
    MnuSair_Click(game);
  });
  EXPECT_THROW(CmdConfrontar_Click(game), ProgramEnded);
  EXPECT_EQ(now() - start, 4700);
  EXPECT_FALSE(game.closed());
  EXPECT_EQ(storedSeed(), "");
}

}  // namespace
}  // namespace poker::testing
