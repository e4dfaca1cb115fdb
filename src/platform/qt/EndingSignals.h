#pragma once
// The signals that ask a program to end (SIGTERM, SIGINT from Ctrl+C, SIGHUP
// when its terminal goes) close the game as its close box does: the music
// stops, the seed is stored, and the program ends as after any close. A
// handler may do next to nothing, so it only writes the signal's number to a
// socket that the event loop watches; the close runs there, in the middle of
// a wait as well. After the close has run, a further signal ends the program
// at once, as by default. A signal ignored when the program started (nohup)
// stays ignored.
#include <QObject>
#include <functional>

class QSocketNotifier;

namespace poker {

class EndingSignals final : public QObject {
 public:
  // `close`: the game's close, run on the window thread.
  explicit EndingSignals(std::function<void()> close);
  // Back to the signals' default actions.
  ~EndingSignals() override;
  EndingSignals(const EndingSignals&) = delete;
  EndingSignals& operator=(const EndingSignals&) = delete;

 private:
  void arrived();
  std::function<void()> close_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace poker
