/*
 * Tests the credits window. Its Timer1 ticks every 100, counting ContaCreditos up from 0 and
 * wrapping to 0 at the 3101st tick. The credits music plays only when both Efeitos and Musica are
 * on. Opening sends Close All whenever effects are on, and closing sends the music's Close command
 * only when it played.
 */
#include "shell/Credits.h"
#include "shell/GameStart.h"

#include <gtest/gtest.h>

#include "GameFixture.h"

namespace poker::testing {
namespace {

struct Credits : GameFixture {
  Credits() { attachAllHandlers(game); }
  CreditsWindow& a = game.ui.dialogs.frmAbout;
};

const std::string kCloseAll = "Close All";
// These are the exact sound commands the test platform records, in the order they are sent.
const std::string kPlay = "Play MUSICAS\\TRILHAS\\CREDITOS.WMA";
const std::string kClose = "Close MUSICAS\\TRILHAS\\CREDITOS.WMA";

TEST_F(Credits, TheMusicFollowsBothSoundSettings) {
  const struct {
    bool efeitos, musica;
    std::vector<std::string> atLoad;
  } cases[] = {{true, true, {kCloseAll, kPlay}},
               {true, false, {kCloseAll}},
               {false, true, {kCloseAll}},
               {false, false, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Efeitos " << c.efeitos << " Musica " << c.musica);
    s.Efeitos = c.efeitos;
    s.Musica = c.musica;
    auto& sent = platform.sound_.commands;
    sent.clear();
    const std::int64_t opened = now();
    std::vector<std::string> expected = c.atLoad;
    // Both switches must be on for Play and Close to be sent, while Close All depends on effects
    // alone.
    const bool music = c.efeitos && c.musica;

    // Just before the 3101st tick nothing more is sent; at it the music starts again.
    at(opened + 310050, [&] {
      EXPECT_EQ(a.ContaCreditos, 3100);
      EXPECT_EQ(sent, expected);
    });
    // The counter reaches 3100 at 310,000 and wraps at 310,100, so these two checks fall on either
    // side of the wrap.
    at(opened + 310150, [&] {
      EXPECT_EQ(a.ContaCreditos, 0);
      if (music) expected.push_back(kPlay);
      EXPECT_EQ(sent, expected);
    });
    at(opened + 620250, [&] {
      EXPECT_EQ(a.ContaCreditos, 0);  // wrapped again at the 6202nd tick
      if (music) expected.push_back(kPlay);
      frmAbout_Form_Unload(game);
    });
    // MnuAbout_Click returns only after the scheduled unload, so the checks below see the closed
    // window.
    MnuAbout_Click(game);
    if (music) expected.push_back(kClose);
    EXPECT_EQ(sent, expected);
    EXPECT_FALSE(a.form.Visible);
    EXPECT_FALSE(a.Timer1.Enabled());

    // Closed, the clock stands still.
    platform.events_.runUntil(now() + 10000);
    EXPECT_EQ(a.ContaCreditos, 0);
  }
}

TEST_F(Credits, EveryShowingStartsAfreshWithTheVersion) {
  platform.version_ = {2, 0, 33};
  for (int showing = 0; showing < 2; ++showing) {
    at(now() + 1050, [&] {
      EXPECT_TRUE(a.form.Visible);
      EXPECT_EQ(a.Timer1.Interval(), 100);
      // Ten ticks of 100 have passed by 1,050, so the counter shows that it restarted from 0.
      EXPECT_EQ(a.ContaCreditos, 10);
      EXPECT_EQ(a.lblVersion.Caption, "Versão 2.0.33");
      EXPECT_EQ(a.form.Caption, "  Creditos desta versão");
      frmAbout_Form_Unload(game);
    });
    MnuAbout_Click(game);
  }
  platform.version_ = {3, 10, 0};
  // Loading again without opening the window sets the new version and clears the counter.
  frmAbout_Form_Load(game);
  EXPECT_EQ(a.lblVersion.Caption, "Versão 3.10.0");
  EXPECT_EQ(a.ContaCreditos, 0);
}

TEST_F(Credits, TheWindowShowsTheGameAndItsMakers) {
  EXPECT_EQ(a.LblTitle.Caption, "POKER (VORA)");
  EXPECT_EQ(a.LblDescription.Caption, "Tradicional Jogo de Cassino a Cinco Cartas");
  // Before any load the version label holds only its designed word.
  EXPECT_EQ(a.lblVersion.Caption, "Versão");
  EXPECT_FALSE(a.LblAuthor.Caption.empty());
  EXPECT_FALSE(a.Timer1.Enabled());
  EXPECT_TRUE(a.form.Modal);
}

}  // namespace
}  // namespace poker::testing
