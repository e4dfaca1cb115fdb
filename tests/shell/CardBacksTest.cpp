/*
 * Tests the card-back chooser. Clicking a design button on row 1 or 2 sets FundoEscolhido,
 * Command2 undoes the choice and Command1 previews it on row 3. Closing the chooser installs the
 * choice in s.Fundo and on the table. The fixture applies the defaults first. The choose helper
 * schedules the clicks and the unload on the test clock before MnuFundos_Click opens the window,
 * and that call returns only once the window has closed. Design n uses picture n as its front and
 * picture n + 1 as its back.
 */
#include "shell/CardBacks.h"

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "shell/Defaults.h"

namespace poker::testing {
namespace {

struct CardBacks : GameFixture {
  CardBacks() { IniciaPadroes(game); }
  // This reference is bound once and stays valid for every test, since the dialog lives inside
  // game.
  CardBackChooser& c = game.ui.dialogs.FrmSelFundos;

  // The pictures of the ten design buttons, row 1 then row 2.
  std::vector<std::string> designButtons() {
    std::vector<std::string> out;
    for (int r = 1; r <= 2; ++r)
      for (int b = 2; b <= 10; b += 2) out.push_back(c.ToolbarCartas[r].Button(b).Image);
    return out;
  }

  // Opens the chooser, runs the clicks, closes it.
  void choose(const std::function<void()>& clicks) {
    // The clicks run 100 after the opening and the unload runs at 200, so every check inside the
    // clicks sees the open window.
    at(now() + 100, clicks);
    at(now() + 200, [&] { FrmSelFundos_Form_Unload(game); });
    MnuFundos_Click(game);
  }
};

// These are the first pictures of the ten designs. Each one is odd because its back uses the
// picture that follows it.
const std::vector<std::string> kAllDesigns = {"Fundo01", "Fundo03", "Fundo05", "Fundo07",
                                              "Fundo09", "Fundo11", "Fundo13", "Fundo15",
                                              "Fundo17", "Fundo19"};

TEST_F(CardBacks, EachDesignButtonChoosesItsFirstPicture) {
  for (int row = 1; row <= 2; ++row)
    for (int b = 2; b <= 10; b += 2) {
      FrmSelFundos_Form_Activate(game);
      FrmSelFundos_ToolbarCartas_ButtonClick(game, row, b);
      // The design number is (b − 1) + (r − 1) × 10. Row 2, button 4 gives 3 + 10 = 13.
      EXPECT_EQ(c.FundoEscolhido, (b - 1) + (row - 1) * 10) << row << "/" << b;
    }
}

TEST_F(CardBacks, DesignSevenIsInstalledAsPictures13And14) {
  w.ToolbarPlayer.Button(2).Image = "AC";
  w.ToolbarPoker.Button(10).Image = "2T";
  choose([&] {
    EXPECT_EQ(designButtons(), kAllDesigns);
    FrmSelFundos_ToolbarCartas_ButtonClick(game, 2, 4);
    // Once a design is chosen, all ten buttons show that design's picture.
    EXPECT_EQ(designButtons(), std::vector<std::string>(10, "Fundo13"));
    EXPECT_EQ(w.BarajasFrente, "Fundo01");  // nothing reaches the table before the close
  });
  // Only the close copies the choice into s.Fundo and the table's front and back pictures.
  EXPECT_EQ(s.Fundo, 13);
  EXPECT_EQ(w.BarajasFrente, "Fundo13");
  EXPECT_EQ(w.BarajasDorso, "Fundo14");
  for (int b = 1; b <= 10; ++b) {
    // After the close, the even buttons of both hands show the face picture and the odd ones show
    // nothing.
    const std::string face = b % 2 == 0 ? "FRENTE" : "";
    EXPECT_EQ(w.ToolbarPlayer.Button(b).Image, face) << b;
    EXPECT_EQ(w.ToolbarPoker.Button(b).Image, face) << b;
  }
  EXPECT_FALSE(c.form.Visible);
}

TEST_F(CardBacks, OnlyTheFirstClickOnADesignButtonChooses) {
  FrmSelFundos_Form_Activate(game);
  // None of these positions chooses a design: odd spacers, row 0, the row 3 preview, and button
  // 11.
  for (const auto& [row, button] : std::vector<std::pair<int, int>>{
           {1, 1}, {1, 3}, {0, 2}, {3, 2}, {2, 11}}) {  // spacers, the strip, the preview
    FrmSelFundos_ToolbarCartas_ButtonClick(game, row, button);
    EXPECT_EQ(c.FundoEscolhido, 0) << row << "/" << button;
  }
  FrmSelFundos_ToolbarCartas_ButtonClick(game, 1, 6);
  // A second design click is ignored while a choice stands, so the choice stays at design 5.
  FrmSelFundos_ToolbarCartas_ButtonClick(game, 2, 10);
  EXPECT_EQ(c.FundoEscolhido, 5);
  EXPECT_EQ(designButtons(), std::vector<std::string>(10, "Fundo05"));

  FrmSelFundos_Command2_Click(game);  // "D e s f a z e r"
  EXPECT_EQ(c.FundoEscolhido, 0);
  EXPECT_EQ(designButtons(), kAllDesigns);
  FrmSelFundos_ToolbarCartas_ButtonClick(game, 2, 10);
  // After the undo a click chooses again: 9 + 10 = 19.
  EXPECT_EQ(c.FundoEscolhido, 19);
}

TEST_F(CardBacks, WithoutAChoiceTheFirstDesignIsInstalled) {
  s.Fundo = 13;
  w.BarajasFrente = "Fundo13";
  // Closing with no choice installs design 1 even though design 13 was set before.
  choose([] {});
  EXPECT_EQ(s.Fundo, 1);
  EXPECT_EQ(w.BarajasFrente, "Fundo01");
  EXPECT_EQ(w.BarajasDorso, "Fundo02");

  choose([&] {
    FrmSelFundos_ToolbarCartas_ButtonClick(game, 1, 8);
    // An undo before the close leaves no choice, so design 1 stays.
    FrmSelFundos_Command2_Click(game);
  });
  EXPECT_EQ(s.Fundo, 1);
  EXPECT_EQ(w.BarajasDorso, "Fundo02");
}

TEST_F(CardBacks, OkPreviewsTheChosenDesign) {
  FrmSelFundos_Form_Activate(game);
  FrmSelFundos_Command1_Click(game);  // nothing chosen: nothing happens
  EXPECT_EQ(c.TesteFrente, "Fundo01");
  EXPECT_EQ(c.TesteDorso, "Fundo02");

  FrmSelFundos_ToolbarCartas_ButtonClick(game, 2, 2);
  FrmSelFundos_Command1_Click(game);
  EXPECT_EQ(c.TesteFrente, "Fundo11");
  EXPECT_EQ(c.TesteDorso, "Fundo12");
  const char* const preview[] = {"", "FRENTE", "", "DORSO", "", "FRENTE", "", "DORSO", "", "FRENTE"};
  // The preview alternates face and back on the even buttons and leaves the odd ones empty.
  for (int b = 1; b <= 10; ++b) EXPECT_EQ(c.ToolbarCartas[3].Button(b).Image, preview[b - 1]) << b;
  EXPECT_EQ(s.Fundo, 1);  // the setting waits for the close
}

// Every showing is a new window: the preview of the last one is gone.
TEST_F(CardBacks, EachShowingStartsWithTheDesignedPreview) {
  // A preview made during one showing must not survive into the next.
  choose([&] {
    FrmSelFundos_ToolbarCartas_ButtonClick(game, 2, 2);
    FrmSelFundos_Command1_Click(game);
    EXPECT_EQ(c.TesteFrente, "Fundo11");
  });
  std::pair<std::string, std::string> preview;
  choose([&] { preview = {c.TesteFrente, c.TesteDorso}; });
  EXPECT_EQ(preview.first, "Fundo01");
  EXPECT_EQ(preview.second, "Fundo02");
  const char* const keys[] = {"", "FRENTE", "", "DORSO", "", "FRENTE", "", "DORSO", "", "FRENTE"};
  for (int b = 1; b <= 10; ++b) EXPECT_EQ(c.ToolbarCartas[3].Button(b).Image, keys[b - 1]) << b;
}

TEST_F(CardBacks, TheChooserHasItsDesignedLayout) {
  EXPECT_EQ(c.form.Caption, "  Seleccione o Fundo das Cartas, Clickando com o Mouse nele!");
  EXPECT_EQ(c.Command2.Caption, "D e s f a z e r");
  EXPECT_EQ(c.Command1.Caption, "OK");
  const struct {
    const Control& control;
    int left, top, width, height;
  } places[] = {{c.ToolbarCartas[1], 0, 0, 6630, 1620},    {c.ToolbarCartas[0], 0, 1620, 6630, 420},
                {c.Command2, 0, 1620, 6585, 420},          {c.ToolbarCartas[2], 0, 2040, 6630, 1620},
                {c.ToolbarCartas[3], 0, 3660, 6630, 1620}, {c.Command1, 6840, 720, 555, 690}};
  for (const auto& p : places) {
    EXPECT_EQ(p.control.Left, p.left);
    EXPECT_EQ(p.control.Top, p.top);
    EXPECT_EQ(p.control.Width, p.width);
    EXPECT_EQ(p.control.Height, p.height);
  }
  EXPECT_EQ(c.ToolbarCartas[1].ImageList, "ImageListReves");
  EXPECT_EQ(c.ToolbarCartas[3].ImageList, "ImageListtESTE");
  EXPECT_TRUE(c.ToolbarCartas[0].Buttons.empty());
}

}  // namespace
}  // namespace poker::testing
