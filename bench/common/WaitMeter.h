#pragma once
// Adds up the waits the game asks for, as it asks for them: every timed wait
// (ticks x interval, read as the wait arms its timer) and the shuffle
// window's 3.2 s. Also finds the wait that overran most, with the work that
// followed it up to the next. Call look() after every refresh of the Screen.
// On a clock that runs `speed` times faster, a wait takes 1/speed of what it
// asks: the figures are in wall milliseconds all the same.
#include <QElapsedTimer>
#include <cstdint>
#include <string>

#include "state/Game.h"

namespace poker::bench {

// The shuffle window's steps: twice 100 ms and thirty of 50 ms.
constexpr double kShuffleMs = 2 * (100 + 30 * 50);

struct WaitMeter {
  double speed = 1;
  double askedMs = 0;
  int waits = 0;
  std::uint64_t armed = 0;
  bool shuffling = false;
  QElapsedTimer clock;
  double lastStart = -1;
  double lastAsked = 0;
  std::string lastWhat;
  double worstOver = 0;
  std::string worstWhat;

  // Starts afresh, on the same clock speed.
  void start() {
    const double keep = speed;
    *this = WaitMeter();
    speed = keep;
    clock.start();
  }

  void look(Game& g) {
    const Timer& t = g.ui.main.TimerEspera;
    if (t.Enabled() && g.s.ContaEspera > 0 && t.Armed() != armed) {
      armed = t.Armed();
      begin(static_cast<double>(g.s.ContaEspera) * t.Interval(),
            std::to_string(g.s.ContaEspera) + "x" + std::to_string(t.Interval()) + " at phase " +
                g.s.Jogosessao.trimmed());
    }
    const bool up = g.ui.shuffle.FrmBarajando.Visible;
    if (up && !shuffling) begin(kShuffleMs, "the shuffle");
    shuffling = up;
  }

  // gameMs: the wait as the game asks it, on its own clock.
  void begin(double gameMs, std::string what) {
    end();
    lastStart = elapsedMs();
    const double ms = gameMs / speed;
    lastAsked = ms;
    lastWhat = std::move(what);
    askedMs += ms;
    ++waits;
  }

  // The previous wait and what ran after it until now.
  void end() {
    if (lastStart < 0) return;
    const double over = elapsedMs() - lastStart - lastAsked;
    if (over > worstOver) {
      worstOver = over;
      worstWhat = lastWhat;
    }
    lastStart = -1;
  }

  double elapsedMs() const { return static_cast<double>(clock.nsecsElapsed()) / 1e6; }
};

}  // namespace poker::bench
