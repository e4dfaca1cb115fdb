#include "platform/test/TestPlatform.h"

#include <QLocale>

namespace poker::testing {

void ScriptedRandom::reseed(float value) {
  reseeds.push_back(value);
  fallback_.reseed(value);
}

float ScriptedRandom::next() {
  ++drawn;
  // The fallback draws are counted in drawn as well.
  if (draws_.empty()) return fallback_.next();
  const float v = draws_.front();
  draws_.pop_front();
  return v;
}

std::string MemorySettingsStore::read(const std::string& app, const std::string& section,
                                      const std::string& key) {
  auto it = values.find(app + "/" + section + "/" + key);
  // A key that was never written reads as empty text.
  return it == values.end() ? std::string() : it->second;
}

void MemorySettingsStore::write(const std::string& app, const std::string& section,
                                const std::string& key, const std::string& value) {
  values[app + "/" + section + "/" + key] = value;
  ++writes;
}

namespace {
std::string nextAnswer(ScriptedDialogs& d, const std::string& title) {
  d.asked.push_back(title);
  // An empty queue answers "", which means cancelled; the title is still recorded.
  if (d.answers.empty()) return {};
  std::string path = d.answers.front();
  d.answers.pop_front();
  return path;
}
}  // namespace

std::string ScriptedDialogs::askSaveFile(const std::string& title, const std::string& /*filter*/) {
  return nextAnswer(*this, title);
}

std::string ScriptedDialogs::askOpenFile(const std::string& title, const std::string& /*filter*/) {
  return nextAnswer(*this, title);
}

void ScriptedDialogs::showMessage(const std::string& /*title*/, const std::string& text) {
  messages.push_back(text);
}

void VirtualEventLoop::processEvents() {
  ++rounds;
  const auto timerDue = source_ ? source_->nextDue(now_) : std::nullopt;
  const bool haveInput = !script_.empty();
  if (!timerDue && !haveInput) throw IdleForever();
  // Input due no later than the next timer goes first.
  if (haveInput && (!timerDue || script_.begin()->first <= *timerDue)) {
    auto it = script_.begin();
    // An input scheduled earlier than the clock runs at the current time, so the clock never goes
    // back.
    now_ = std::max(now_, it->first);
    auto input = std::move(it->second);
    script_.erase(it);
    input();
    return;
  }
  now_ = std::max(now_, *timerDue);
  source_->fireDue(now_);
}

void VirtualEventLoop::at(std::int64_t ms, std::function<void()> input) {
  script_.emplace(ms, std::move(input));
}

void VirtualEventLoop::runUntil(std::int64_t ms) {
  for (;;) {
    const auto timerDue = source_ ? source_->nextDue(now_) : std::nullopt;
    std::optional<std::int64_t> next = timerDue;
    // On a tie the timer is taken as next, but processEvents then runs the input first.
    if (!script_.empty() && (!next || script_.begin()->first < *next)) next = script_.begin()->first;
    if (!next || *next > ms) break;
    processEvents();
  }
  // The clock ends at ms even when nothing was due before it.
  now_ = std::max(now_, ms);
}

TestPlatform::TestPlatform() : numbers_(QLocale(QLocale::Portuguese, QLocale::Brazil)) {}

void TestPlatform::endProgramNow() {
  ended = true;
  // Throwing unwinds the game's code the way the program's end would; ended stays set for the test
  // to check.
  throw ProgramEnded{};
}

}  // namespace poker::testing
