#pragma once
// The game's dialogs: the five one-setting windows, the cheat password, the
// card-back chooser and the credits, each a window of its own that shows
// while its Form is visible.
#include <memory>
#include <vector>

#include "state/Game.h"
#include "ui/DialogView.h"
#include "ui/art/Art.h"

namespace poker::ui {

class DialogWindows {
 public:
  DialogWindows(Game& game, QWidget* over);
  void render();
  // The window that draws a Form (nullptr for a Form that is no dialog's).
  DialogView* windowOf(const Form& form) const;
  const std::vector<DialogView*>& all() const { return views_; }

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
  std::vector<std::unique_ptr<DialogView>> owned_;
  std::vector<DialogView*> views_;
  std::vector<const Form*> forms_;
};

}  // namespace poker::ui
