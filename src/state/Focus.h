#pragma once
// The keyboard focus of the main window. The Screen records which control
// holds it (MainWindow::ActiveControl); this file moves it: focus given from
// code, the Tab and Shift+Tab keystrokes that handlers send to the window,
// and the got-focus and lost-focus handlers that every move fires.
//
// Keystrokes sent by a handler are queued, as the window's keyboard would
// queue them, and delivered after the handler returns (Game::refresh). A
// control that is hidden or disabled while it holds the focus hands it on to
// the next control of the tab order at the same moment.
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

namespace poker {
class Game;
struct Control;

// The focus handlers of the bound controls and the keystrokes not yet
// delivered. One instance, owned by Game.
struct FocusEvents {
  struct Handlers {
    const Control* control;
    std::function<void()> gotFocus;
    std::function<void()> lostFocus;
  };
  // Binds a control's handlers (either may be empty); binding a control again
  // replaces its handlers.
  void bind(const Control& control, std::function<void()> gotFocus,
            std::function<void()> lostFocus);
  const Handlers* find(const Control* control) const;

  std::vector<Handlers> handlers;
  std::deque<bool> tabs;             // Tab keystrokes sent; true = with Shift
  const Control* told = nullptr;     // whose got-focus ran, with no lost-focus since
  bool settling = false;
};

// Whether a control can hold the focus now: it and every container around it
// are visible and enabled.
bool canTakeFocus(const Control& control);

// Gives the focus to a control from code. The control that had it hears its
// lost-focus first, then the new one its got-focus; a handler may move the
// focus on again. Nothing happens when the control already has the focus or
// cannot take it.
void SetFocus(Game& g, Control& control);

// Sends keystrokes to the window: "{TAB}" and "+{TAB}" (Shift+Tab), any
// number of them in one text. Other keys are not modelled and are dropped.
void SendKeys(Game& g, std::string_view keys);

// An arrow key on a focusable picture: Left and Up send Shift+Tab, Right and
// Down send Tab; any other key sends nothing.
void SendArrowAsTab(Game& g, int keyCode);

// One press of Tab (Shift+Tab with `shift`): the focus goes to the next
// (previous) control of the tab order that is a tab stop and can take the
// focus, round from the end to the start.
void TabKey(Game& g, bool shift);

// Moves the focus off a control that can no longer hold it, then delivers the
// keystrokes sent. Game::refresh runs it after every handler and before every
// wait.
void settleFocus(Game& g);

}  // namespace poker
