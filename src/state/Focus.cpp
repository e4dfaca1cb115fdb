#include "state/Focus.h"

#include <algorithm>

#include "state/Game.h"
#include "state/Keys.h"

namespace poker {

namespace {

// A focus handler may wait, or send keys that fire more handlers; a window
// that keeps bouncing the focus must still let the game go on.
constexpr int kMostMovesPerSettle = 256;

void fire(const std::function<void()>& handler) {
  if (handler) handler();
}

bool canTabTo(const Control& c) { return c.TabStop && canTakeFocus(c); }

// The next control of the tab order after `from` (before it, with `back`)
// that passes the test; `from` itself comes last. nullptr when none does.
Control* nextInOrder(const std::vector<Control*>& order, const Control* from, bool back,
                     bool (*test)(const Control&)) {
  const int n = static_cast<int>(order.size());
  if (n == 0) return nullptr;
  const auto at = std::find(order.begin(), order.end(), from);
  const int start = at == order.end() ? (back ? n : -1) : static_cast<int>(at - order.begin());
  for (int k = 1; k <= n; ++k) {
    const int j = ((start + (back ? -k : k)) % n + n) % n;
    if (test(*order[static_cast<std::size_t>(j)])) return order[static_cast<std::size_t>(j)];
  }
  return nullptr;
}

// The focus leaves the active control for `next` (nullptr: for no control).
void moveTo(Game& g, Control* next) {
  MainWindow& w = g.ui.main;
  Control* prev = w.ActiveControl;
  if (prev == next) return;
  w.ActiveControl = next;
  if (prev && g.focus.told == prev) {
    g.focus.told = nullptr;
    if (const auto* h = g.focus.find(prev)) fire(h->lostFocus);
  }
  // A lost-focus handler may have sent the focus elsewhere already.
  if (next && w.ActiveControl == next && g.focus.told != next) {
    g.focus.told = next;
    if (const auto* h = g.focus.find(next)) fire(h->gotFocus);
  }
}

}  // namespace

void FocusEvents::bind(const Control& control, std::function<void()> gotFocus,
                       std::function<void()> lostFocus) {
  for (Handlers& h : handlers) {
    if (h.control == &control) {
      h.gotFocus = std::move(gotFocus);
      h.lostFocus = std::move(lostFocus);
      return;
    }
  }
  handlers.push_back({&control, std::move(gotFocus), std::move(lostFocus)});
}

const FocusEvents::Handlers* FocusEvents::find(const Control* control) const {
  for (const Handlers& h : handlers)
    if (h.control == control) return &h;
  return nullptr;
}

bool canTakeFocus(const Control& control) {
  for (const Control* c = &control; c; c = c->Container)
    if (!c->Visible || !c->Enabled) return false;
  return true;
}

void SetFocus(Game& g, Control& control) {
  if (g.closed() || !canTakeFocus(control)) return;
  moveTo(g, &control);
}

void SendKeys(Game& g, std::string_view keys) {
  constexpr std::string_view tab = "{TAB}";
  std::size_t i = 0;
  while (i < keys.size()) {
    const bool shift = keys[i] == '+';
    const std::size_t k = shift ? i + 1 : i;
    if (keys.substr(k, tab.size()) == tab) {
      g.focus.tabs.push_back(shift);
      i = k + tab.size();
    } else {
      ++i;
    }
  }
}

void SendArrowAsTab(Game& g, int keyCode) {
  if (keyCode == keys::kLeft || keyCode == keys::kUp) SendKeys(g, "+{TAB}");
  if (keyCode == keys::kRight || keyCode == keys::kDown) SendKeys(g, "{TAB}");
}

void TabKey(Game& g, bool shift) {
  MainWindow& w = g.ui.main;
  if (Control* next = nextInOrder(w.TabOrder, w.ActiveControl, shift, canTabTo)) moveTo(g, next);
}

void settleFocus(Game& g) {
  FocusEvents& f = g.focus;
  if (f.settling) return;
  if (g.closed()) {
    f.tabs.clear();
    return;
  }
  f.settling = true;
  MainWindow& w = g.ui.main;
  for (int moves = 0; moves < kMostMovesPerSettle; ++moves) {
    if (w.ActiveControl && !canTakeFocus(*w.ActiveControl)) {
      // The window hands the focus on as it would on a Tab, or drops it.
      moveTo(g, nextInOrder(w.TabOrder, w.ActiveControl, false, canTabTo));
      continue;
    }
    if (f.tabs.empty()) break;
    const bool shift = f.tabs.front();
    f.tabs.pop_front();
    TabKey(g, shift);
  }
  f.settling = false;
}

}  // namespace poker
