#include "platform/qt/QtPlatform.h"

#include <cstdlib>

namespace poker {

QtPlatform::QtPlatform(const SoundMaker& makeSound)
    : random_(MixingGenerator::fromEntropy()), sound_(makeSound(folders_)) {}

QtPlatform::QtPlatform(std::unique_ptr<SoundDevice> sound)
    : random_(MixingGenerator::fromEntropy()), sound_(std::move(sound)) {}

QtPlatform::~QtPlatform() {
  // The sound device ends within what the close has left of its budget.
  if (const auto until = budget_.until(CloseBudget::kWhole))
    sound_->endBy(std::chrono::steady_clock::now() + (*until - budget_.clock().now()));
}

ProgramVersion QtPlatform::version() {
  return {POKER_VERSION_MAJOR, POKER_VERSION_MINOR, POKER_VERSION_PATCH};
}

void QtPlatform::endProgramNow() {
  // Nothing of the game may run afterwards, not even the windows' closing.
  std::_Exit(0);
}

}  // namespace poker
