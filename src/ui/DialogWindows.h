#pragma once
// The game's dialogs: the five one-setting windows, the cheat password, the
// card-back chooser and the credits, each a window of its own that shows
// while its Form is visible.
#include <functional>
#include <memory>
#include <vector>

#include "state/Game.h"
#include "ui/DialogView.h"
#include "ui/art/Art.h"

namespace poker::ui {

class DialogWindows {
 public:
  DialogWindows(Game& game, QWidget* over);
  // Builds a dialog's window the first time its Form shows: none of them is
  // needed before the game's first window is up.
  void render();
  // The window that draws a Form, built now if it was not yet (nullptr for a
  // Form that is no dialog's).
  DialogView* windowOf(const Form& form);

 private:
  DialogView* make(Form& form, const char* name, void (*onUnload)(Game&));
  void buildCounter(CountDialog& d, const char* name, void (*onUnload)(Game&),
                    void (*onCommand)(Game&), const char* decoration);
  void buildText(TextDialog& d, const char* name, void (*onUnload)(Game&), bool password,
                 const char* decoration);
  void buildChooser();
  void buildCredits();

  Game& game_;
  QWidget* over_;
  Art art_;
  struct Slot {
    const Form* form;
    std::function<void()> build;
    std::unique_ptr<DialogView> view;
  };
  std::vector<Slot> slots_;
};

}  // namespace poker::ui
