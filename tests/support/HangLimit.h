#pragma once
// How long a test lets a step run before it calls it a hang. A limit only
// catches a hang: it lies far above any honest run, on a loaded machine
// and in the sanitizers' builds (which run several times slower) alike.
// How long a step takes is measured by the benchmarks, not by the tests.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace poker::testing {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr int kSanitizerSlowdown = 4;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr int kSanitizerSlowdown = 4;
#else
inline constexpr int kSanitizerSlowdown = 1;
#endif
#else
inline constexpr int kSanitizerSlowdown = 1;
#endif

// `limit` for a plain build, scaled up for the sanitizers.
constexpr std::chrono::milliseconds hangLimit(std::chrono::milliseconds limit) {
  return limit * kSanitizerSlowdown;
}

// Ends the process with `code`, saying `message` on stderr, unless it has
// ended by itself within the hang limit of `base` (a close that must end
// the program, say).
inline void exitUnlessEndedWithin(std::chrono::milliseconds base, const char* message, int code) {
  std::thread([=] {
    std::this_thread::sleep_for(hangLimit(base));
    (void)!::write(2, message, std::strlen(message));
    std::_Exit(code);
  }).detach();
}

}  // namespace poker::testing
