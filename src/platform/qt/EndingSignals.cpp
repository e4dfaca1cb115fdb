#include "platform/qt/EndingSignals.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace poker {

namespace {

constexpr int kEnding[] = {SIGTERM, SIGINT, SIGHUP};

// The socket's two ends: the handler writes to the first, the loop reads the
// second. One pair for the process, as the handlers are the process's.
int ends[2] = {-1, -1};

void onSignal(int number) {
  const int saved = errno;
  const char byte = static_cast<char>(number);
  (void)!::write(ends[0], &byte, 1);
  errno = saved;
}

void toDefault() {
  for (const int number : kEnding) {
    struct sigaction now {};
    if (::sigaction(number, nullptr, &now) == 0 && now.sa_handler == &onSignal) {
      std::signal(number, SIG_DFL);
    }
  }
}

}  // namespace

EndingSignals::EndingSignals(std::function<void()> close) : close_(std::move(close)) {
  if (ends[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends) != 0) {
    ends[0] = ends[1] = -1;
    return;  // the signals keep their default: they still end the program
  }
  notifier_ = new QSocketNotifier(ends[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &EndingSignals::arrived);
  for (const int number : kEnding) {
    struct sigaction was {};
    if (::sigaction(number, nullptr, &was) == 0 && was.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = &onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(number, &action, nullptr);
  }
}

EndingSignals::~EndingSignals() { toDefault(); }

void EndingSignals::arrived() {
  char bytes[16];
  while (::read(ends[1], bytes, sizeof bytes) > 0) {
  }
  if (close_) close_();
  toDefault();
}

}  // namespace poker
