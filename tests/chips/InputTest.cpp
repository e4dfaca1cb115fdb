// The player's chips bet one at a time from the mouse and the keyboard.
#include <gtest/gtest.h>

#include "ChipFixture.h"
#include "chips/ChipInput.h"
#include "state/Focus.h"

namespace poker::testing {
namespace {

using Names = std::vector<std::string>;

// Every test starts in phase "10" with both racks at 15, 13, 16 and 15 chips of 1, 5, 10 and 50,
// which setRack books as 990 each (15 + 65 + 160 + 750).
class ChipInput : public ChipFixture {
 protected:
  ChipInput() {
    s.Jogosessao = "10";
    setRack(false, {15, 13, 16, 15});
    setRack(true, {15, 13, 16, 15});
  }
  // Stack i's rack button sits at index 2 * (i + 1), so stacks 0 to 3 use buttons 2, 4, 6 and 8,
  // with the odd indices between them.
  bool pressed(int i) { return w.ToolbarPlayerCoins.Button(2 * (i + 1)).Pressed; }
  // Adds up the tags of the player's pile, so a pile that was laid again in other chips can still
  // be checked by its worth.
  int pileValue() {
    int v = 0;
    for (int chip : pile(false)) v += chip;
    return v;
  }
};

struct Chip {
  const char* phase;
  int stake;       // the player's stake before the chip
  int pokerStake;  // the computer's
  int stack;       // 0 to 3: a chip of 1, 5, 10, 50
  bool accepted;
  // A pointer to the one register the chip should add to; nullptr means every register stays at 0.
  int GameState::*level;  // the register the chip adds to (nullptr: none)
};

TEST_F(ChipInput, AChipGoesFromTheRackToThePileAndTheBetOfItsLevel) {
  // At phase "10" a chip is taken when the new stake stays within the limit of 150 or within the
  // computer's stake. When the computer has 0, 149 + 5 = 154 passes neither test, while 148 + 10 =
  // 158 passes through the computer's 160. The other phases listed take any chip.
  const Chip cases[] = {
      {"10", 148, 0, 0, true, &GameState::PlayerAposta1},     // 149 is within the limit
      {"10", 149, 0, 1, false, nullptr},                      // 154 is above 150 and above 0
      {"10", 148, 160, 2, true, &GameState::PlayerAposta1},   // 158 covers no more than 160
      {"10", 150, 150, 0, false, nullptr},                    // 151 above both
      {"10", 145, 0, 1, true, &GameState::PlayerAposta1},     // 150 is the limit itself
      {"10", 150, 160, 2, true, &GameState::PlayerAposta1},   // 160 is the computer's stake itself
      {"10", 151, 160, 2, false, nullptr},                    // 161 above both
      {"11", 200, 0, 3, true, &GameState::PlayerAposta2},     // the limit holds at "10" only
      {"12", 0, 0, 1, true, &GameState::PlayerAposta3},
      {"13", 0, 0, 2, true, nullptr},                         // no register at "13"
      {"30", 0, 0, 3, true, &GameState::PlayerApostaFinal},
      {"31", 0, 0, 0, true, &GameState::PlayerApostaFinal2},
  };
  const int values[] = {1, 5, 10, 50};
  for (const Chip& c : cases) {
    SCOPED_TRACE(std::string(c.phase) + " stack " + std::to_string(c.stack));
    s.Jogosessao = c.phase;
    // Registers, rack and pile are reset on each pass, so every case starts with 990 on the rack
    // and nothing laid.
    s.PlayerAposta1 = s.PlayerAposta2 = s.PlayerAposta3 = 0;
    s.PlayerApostaFinal = s.PlayerApostaFinal2 = 0;
    setRack(false, {15, 13, 16, 15});
    setPile(false, {});
    s.FichasMesaPlayer = c.stake;
    s.FichasMesaPoker = c.pokerStake;
    const StackCounts before = counts(false);

    game.handle([&] { PicFichasPlayer_Click(game, c.stack); });

    const int v = values[c.stack];
    // A refused chip moves nothing, so the stake, the rack total and the stack's count stay as
    // they were.
    const int moved = c.accepted ? v : 0;
    EXPECT_EQ(s.FichasMesaPlayer, c.stake + moved);
    EXPECT_EQ(s.FichasPlayer, 990 - moved);
    EXPECT_EQ(counts(false).of(v), before.of(v) - (c.accepted ? 1 : 0));
    EXPECT_EQ(pile(false), c.accepted ? std::vector<int>{v} : std::vector<int>{});
    const int registers = s.PlayerAposta1 + s.PlayerAposta2 + s.PlayerAposta3 +
                          s.PlayerApostaFinal + s.PlayerApostaFinal2;
    EXPECT_EQ(registers, c.level ? v : 0);
    if (c.level) {
      EXPECT_EQ(s.*c.level, v);
    }
    // The pressed look shows either way, and the timer will release it.
    EXPECT_TRUE(pressed(c.stack));
    EXPECT_TRUE(w.TimerKeyPot.Enabled());
    if (c.accepted) {
      EXPECT_EQ(w.LabelPlayerFichas.Caption, std::to_string(990 - v) + " Fichas");
    }
  }
}

// Betting the last five empties stack 1: its key becomes "F05_00", rack button 4 and picture box 1
// are disabled, and the chip sound is followed by LALUZ, the sound the labels play in the pile
// tests.
TEST_F(ChipInput, TheLastChipOfAStackDisablesIt) {
  setRack(false, {15, 1, 16, 15});
  s.Efeitos = true;
  LabelPlayerFichasPOT_Click(game, 1);
  EXPECT_EQ(keys(false)[1], "F05_00");
  EXPECT_FALSE(w.ToolbarPlayerCoins.Button(4).Enabled);
  EXPECT_FALSE(w.PicFichasPlayer[1].Enabled);
  EXPECT_EQ(pile(false), std::vector<int>{5});
  EXPECT_EQ(w.LabelMesaFichas.Caption, "5 Fichas");
  EXPECT_EQ(w.LabelPlayerFichas.Caption, std::to_string(s.FichasPlayer) + " Fichas");
  EXPECT_EQ(effects(), (Names{"FICHAS_5", "LALUZ"}));
}

TEST_F(ChipInput, AnEmptyStackGivesNoChip) {
  setRack(false, {15, 0, 16, 15});
  s.Efeitos = true;
  PicFichasPlayer_Click(game, 1);
  EXPECT_EQ(keys(false)[1], "");
  EXPECT_FALSE(w.ToolbarPlayerCoins.Button(4).Enabled);
  EXPECT_FALSE(w.PicFichasPlayer[1].Enabled);
  EXPECT_TRUE(pile(false).empty());
  // 925 is the rack without its fives, 15 + 160 + 750, so nothing has left it, yet the pressed
  // look still shows.
  EXPECT_EQ(s.FichasPlayer, 925);
  EXPECT_EQ(s.FichasMesaPlayer, 0);
  EXPECT_TRUE(effects().empty());
  EXPECT_TRUE(pressed(1));
}

TEST_F(ChipInput, SpaceAndEnterBetLikeAClickAndOtherKeysDoNothing) {
  // Each pair is a key code and the number of tens it should move from stack 2: 32 and 13 bet one
  // ten each, 'a' and 27 bet none.
  const std::pair<int, int> keysAndChips[] = {{32, 1}, {13, 1}, {'a', 0}, {27, 0}};
  for (auto [key, chipsMoved] : keysAndChips) {
    const int before = s.FichasMesaPlayer;
    PicFichasPlayer_KeyPress(game, 2, key);
    EXPECT_EQ(s.FichasMesaPlayer - before, 10 * chipsMoved) << key;
  }
}

// Every entry point, the keyboard arrow included, is tried in each phase outside betting, and none
// of them moves a chip, presses a button or takes the focus.
TEST_F(ChipInput, NothingActsOutsideTheBettingPhases) {
  for (const char* phase : {"0", "20", "40", "50"}) {
    s.Jogosessao = phase;
    game.handle([&] {
      PicFichasPlayer_Click(game, 0);
      LabelPlayerFichasPOT_Click(game, 1);
      PicFichasPlayer_KeyPress(game, 2, 32);
      ToolbarPlayerCoins_ButtonClick(game, 8);
      PlayerApostaFicha(game, 2);
      PicFichasPlayer_KeyDown(game, 0, 39, 0);
    });
    EXPECT_EQ(s.FichasPlayer, 990) << phase;
    EXPECT_TRUE(pile(false).empty());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(pressed(i));
    EXPECT_EQ(w.ActiveControl, nullptr);
  }
}

TEST_F(ChipInput, TheRacksOwnButtonsBetWithoutThePressedLook) {
  ToolbarPlayerCoins_ButtonClick(game, 6);
  // Button 6 bets a ten without setting Pressed; button 3 lies between two stacks and adds
  // nothing, so the pile holds a single ten.
  ToolbarPlayerCoins_ButtonClick(game, 3);  // the gap beside a stack
  EXPECT_EQ(pile(false), std::vector<int>{10});
  EXPECT_FALSE(pressed(2));
}

TEST_F(ChipInput, TimerKeyPotReleasesThePressedButtonsOnItsNextTick) {
  platform.events_.runUntil(100);  // the first tick, 100 ms after the window was made
  EXPECT_FALSE(w.TimerKeyPot.Enabled());
  // Enabling the timer at 250 starts a fresh 100 ms interval, so the release falls at 350 rather
  // than on a tick at 300.
  at(250, [&] { PicFichasPlayer_Click(game, 3); });
  platform.events_.runUntil(349);
  EXPECT_TRUE(pressed(3));
  platform.events_.runUntil(350);
  EXPECT_FALSE(pressed(3));
  EXPECT_FALSE(w.TimerKeyPot.Enabled());
}

TEST_F(ChipInput, TimerKeyPotReleasesWhatThePhaseUses) {
  for (const char* phase : {"10", "20", "0", "40", "50"}) {
    SCOPED_TRACE(phase);
    s.Jogosessao = phase;
    for (int i = 0; i < 4; ++i) w.ToolbarPlayerCoins.Button(2 * (i + 1)).Pressed = true;
    for (int b = 2; b <= 10; b += 2) w.ToolbarPlayer.Button(b).Pressed = true;
    w.TimerKeyPot.SetEnabled(true);
    TimerKeyPot_Timer(game);
    // Only phase "10" releases the chip buttons, and only phase "20" releases the ToolbarPlayer
    // buttons 2 to 10; every phase turns the timer off.
    const bool betting = std::string(phase) == "10";
    const bool exchange = std::string(phase) == "20";
    for (int i = 0; i < 4; ++i) EXPECT_EQ(pressed(i), !betting);
    for (int b = 2; b <= 10; b += 2) EXPECT_EQ(w.ToolbarPlayer.Button(b).Pressed, !exchange);
    EXPECT_FALSE(w.TimerKeyPot.Enabled());
  }
}

TEST_F(ChipInput, ArrowKeysMoveTheFocusAfterTheHandlerReturns) {
  struct Arrow {
    int keyCode;
    int from, to;
  };
  // Codes 39 and 40 move the focus to the next stack and 37 and 38 to the one before, wrapping
  // between 0 and 3; 65 leaves the focus where it is.
  const Arrow cases[] = {{39, 1, 2}, {40, 1, 2}, {37, 1, 0}, {38, 1, 0}, {37, 0, 3}, {39, 3, 0},
                         {65, 1, 1}};
  for (const Arrow& c : cases) {
    SCOPED_TRACE(c.keyCode);
    SetFocus(game, w.PicFichasPlayer[c.from]);
    game.handle([&] {
      PicFichasPlayer_KeyDown(game, c.from, c.keyCode, 0);
      EXPECT_EQ(w.ActiveControl, &w.PicFichasPlayer[c.from]);  // not yet
    });
    EXPECT_EQ(w.ActiveControl, &w.PicFichasPlayer[c.to]);
  }
}

TEST_F(ChipInput, TheFocusFramesFollowTheFocusedStack) {
  const auto framesShown = [&](int i) {
    int shown = 0;
    // Stack i owns the four frames at indices 4i to 4i + 3.
    for (int k = 4 * i; k < 4 * i + 4; ++k) shown += w.FraFichasFocus[k].Visible;
    return shown;
  };
  SetFocus(game, w.PicFichasPlayer[0]);
  EXPECT_EQ(framesShown(0), 4);
  game.handle([&] { PicFichasPlayer_KeyDown(game, 0, 39, 0); });
  EXPECT_EQ(framesShown(0), 0);
  EXPECT_EQ(framesShown(1), 4);

  // A stack whose rack button is disabled shows no frame; nor outside betting.
  w.ToolbarPlayerCoins.Button(6).Enabled = false;
  SetFocus(game, w.PicFichasPlayer[2]);
  EXPECT_EQ(framesShown(1), 0);
  EXPECT_EQ(framesShown(2), 0);
  s.Jogosessao = "20";
  SetFocus(game, w.PicFichasPlayer[3]);
  EXPECT_EQ(framesShown(3), 0);

  // A loss of focus hides the frames in any phase.
  s.Jogosessao = "10";
  SetFocus(game, w.PicFichasPlayer[0]);
  s.Jogosessao = "50";
  SetFocus(game, w.PicFichasPlayer[1]);
  EXPECT_EQ(framesShown(0), 0);
}

TEST_F(ChipInput, EmptyingTheFocusedStackHandsTheFocusOn) {
  setRack(false, {15, 1, 16, 15});
  SetFocus(game, w.PicFichasPlayer[1]);
  game.handle([&] { PicFichasPlayer_KeyPress(game, 1, 32); });
  EXPECT_EQ(w.ActiveControl, &w.PicFichasPlayer[2]);
  // Emptying stack 1 hands the focus to stack 2, so frame 8, the first of stack 2's frames, shows,
  // and frame 4, which belongs to stack 1, does not.
  EXPECT_TRUE(w.FraFichasFocus[8].Visible);
  EXPECT_FALSE(w.FraFichasFocus[4].Visible);
}

TEST_F(ChipInput, AChipOnAFullPileKeepsThePilesValue) {
  setPile(false, std::vector<int>(120, 1));
  s.Jogosessao = "13";
  PicFichasPlayer_Click(game, 3);
  // Phase "13" adds to no register. The 120 ones plus the fifty make 170, which is laid again as
  // the fewest chips, smallest first: two tens, then three fifties. The stake gains only the
  // fifty.
  EXPECT_EQ(pileValue(), 170);
  EXPECT_EQ(pile(false), (std::vector<int>{10, 10, 50, 50, 50}));
  EXPECT_EQ(s.FichasMesaPlayer, 50);
}

}  // namespace
}  // namespace poker::testing
