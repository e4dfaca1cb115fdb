#pragma once
// The game: the shared state, the Screen and the platform, with the window
// timers bound to their handlers. Every procedure and handler of the game is
// a free function taking a Game&.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Platform.h"
#include "state/Focus.h"
#include "state/GameState.h"
#include "state/Screen.h"

namespace poker {

class Game final : public TimerSource {
 public:
  explicit Game(Platform& platform);
  ~Game() override;
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  GameState s;
  Screen ui;
  Platform& platform;

  // The main window is gone: every wait returns at once, no timer fires.
  bool closed() const { return closed_; }
  void markClosed();

  // Connects a window timer with its tick handler (again: replaces it).
  void bindTimer(Timer& timer, std::function<void()> handler);
  // The same for a clock whose ticks change nothing on the Screen but the
  // one control named (or nothing, for nullptr): after ticks of such clocks
  // alone the skin redraws only that control, not the whole window.
  void bindQuietTimer(Timer& timer, std::function<void()> handler, const Control* changes);

  // The main window's keyboard focus: the handlers bound to its controls and
  // the keystrokes sent to it (state/Focus.h).
  FocusEvents focus;

  // Runs one input handler, then lets the skin and the event loop see what
  // it changed.
  void handle(const std::function<void()>& handler);
  // Called after every handler and before every wait blocks: the keystrokes
  // sent are delivered, the skin redraws and the event loop looks again at
  // the timers.
  void refresh();
  std::function<void()> onRefresh;
  // Redraws one control after a quiet clock's ticks. Unset: a full refresh.
  std::function<void(const Control&)> onRedraw;

  // Told of every amount asked of a chip move from a rack to the table,
  // before it is capped at the rack: lets a test see a move that should
  // never have been asked for.
  std::function<void(bool Poker, int Fichas)> onChipMove;

  // One round of event processing inside a wait or a modal window.
  void waitRound();

  std::optional<std::int64_t> nextDue(std::int64_t now) override;
  void fireDue(std::int64_t now) override;

 private:
  struct Binding {
    Timer* timer;
    std::function<void()> handler;
    bool quiet = false;
    const Control* changes = nullptr;
    std::uint64_t seen = 0;  // the timer's Armed count when its due time was set
    std::int64_t due = 0;
    bool scheduled = false;
  };
  void schedule(Binding& b, std::int64_t now);
  void bind(Timer& timer, std::function<void()> handler, bool quiet, const Control* changes);
  std::vector<Binding> timers_;
  bool closed_ = false;
};

}  // namespace poker
