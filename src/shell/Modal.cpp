/*
 * Shows a window, then waits round after round until it is hidden or the game closes.
 */
#include "shell/Modal.h"

#include "state/Game.h"

namespace poker {

void ShowModal(Game& g, Form& form) {
  if (g.closed()) return;
  form.Visible = true;
  while (form.Visible && !g.closed()) g.waitRound();
  form.Visible = false;
}

}  // namespace poker
