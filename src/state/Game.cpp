#include "state/Game.h"

#include <algorithm>

namespace poker {

Game::Game(Platform& p) : platform(p) { platform.events().attach(this); }

Game::~Game() { platform.events().attach(nullptr); }

void Game::markClosed() {
  closed_ = true;
  platform.events().timersChanged();
}

void Game::bindTimer(Timer& timer, std::function<void()> handler) {
  bind(timer, std::move(handler), false, nullptr);
}

void Game::bindQuietTimer(Timer& timer, std::function<void()> handler, const Control* changes) {
  bind(timer, std::move(handler), true, changes);
}

void Game::bind(Timer& timer, std::function<void()> handler, bool quiet, const Control* changes) {
  for (Binding& b : timers_) {
    if (b.timer == &timer) {
      b.handler = std::move(handler);
      b.quiet = quiet;
      b.changes = changes;
      return;
    }
  }
  timers_.push_back({&timer, std::move(handler), quiet, changes});
}

void Game::handle(const std::function<void()>& handler) {
  handler();
  refresh();
}

void Game::refresh() {
  settleFocus(*this);
  // Timers armed by the handler count from now, not from after the redraw.
  platform.events().timersChanged();
  if (onRefresh) onRefresh();
}

void Game::waitRound() {
  refresh();
  platform.events().processEvents();
}

// A timer counts from the moment it was armed (interval assigned, or enabled
// from disabled); the game notices that at the latest before it next waits.
void Game::schedule(Binding& b, std::int64_t now) {
  const Timer& t = *b.timer;
  if (!t.Enabled() || t.Interval() <= 0) {
    b.scheduled = false;
    return;
  }
  if (!b.scheduled || b.seen != t.Armed()) {
    b.seen = t.Armed();
    b.due = now + t.Interval();
    b.scheduled = true;
  }
}

std::optional<std::int64_t> Game::nextDue(std::int64_t now) {
  if (closed_) return std::nullopt;
  std::optional<std::int64_t> next;
  for (Binding& b : timers_) {
    schedule(b, now);
    if (b.scheduled && (!next || b.due < *next)) next = b.due;
  }
  return next;
}

void Game::fireDue(std::int64_t now) {
  // Fire one tick at a time, earliest first; a handler may change any timer
  // (or wait, and so come back here), so look again after each.
  bool quietOnly = static_cast<bool>(onRedraw);
  std::vector<const Control*> changed;
  for (;;) {
    if (closed_) return;
    Binding* first = nullptr;
    for (Binding& b : timers_) {
      schedule(b, now);
      if (b.scheduled && b.due <= now && (!first || b.due < first->due)) first = &b;
    }
    if (!first) break;
    // The next tick counts from this one; a late tick is not caught up on.
    first->due = std::max(first->due + first->timer->Interval(), now + 1);
    if (!first->quiet) {
      quietOnly = false;
    } else if (quietOnly && first->changes &&
               std::find(changed.begin(), changed.end(), first->changes) == changed.end()) {
      changed.push_back(first->changes);
    }
    first->handler();
  }
  if (!quietOnly) {
    refresh();
    return;
  }
  for (const Control* c : changed) onRedraw(*c);
}

}  // namespace poker
