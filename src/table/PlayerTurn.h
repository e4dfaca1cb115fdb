#pragma once
namespace poker {
class Game;

// Hands a betting turn to the player: the sub-phase step, the betting frame
// with its captions, the stacks that hold chips, and the keyboard focus.
void VezPlayer(Game& g);
// The betting frame hidden and the stack pictures locked; the rack's
// buttons keep their state.
void hideBettingFrame(Game& g);
// The betting frame, the stack pictures and the rack's buttons put away.
void putAwayBetting(Game& g);

// The focus ring of the "&Acabei" buttons (index 0 betting, 1 exchange).
void CmdAcabei_GotFocus(Game& g, int Index);
void CmdAcabei_LostFocus(Game& g, int Index);

}  // namespace poker
