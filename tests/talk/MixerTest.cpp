// The mix sample by sample: voices summed as they are, a limiter that keeps
// many voices under full scale, and fades where a voice is paused, stopped
// or closed so that no wave is cut.
#include "platform/sound/Mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace poker::testing {
namespace {

using sound::Clip;
using sound::kRate;
using sound::Mixer;
using sound::Stream;

constexpr int kFade = Mixer::kFadeFrames;

std::shared_ptr<const Clip> sine(double amplitude, double hz, int frames) {
  auto c = std::make_shared<Clip>();
  for (int i = 0; i < frames; ++i)
    c->insert(c->end(), 2, static_cast<std::int16_t>(std::lround(amplitude * std::sin(2 * M_PI * hz * i / kRate))));
  return c;
}
std::shared_ptr<const Clip> level(std::int16_t value, int frames) {
  return std::make_shared<const Clip>(static_cast<std::size_t>(frames) * 2, value);
}
// Frame i holds 1 + i: a sample tells its place.
std::shared_ptr<const Clip> ramp(int frames) {
  auto c = std::make_shared<Clip>();
  for (int i = 0; i < frames; ++i) c->insert(c->end(), 2, static_cast<std::int16_t>(1 + i));
  return c;
}

// The next frames of the mix, left channel, full scale 32768.
std::vector<double> pull(Mixer& mixer, int frames) {
  std::vector<float> out(static_cast<std::size_t>(frames) * 2);
  mixer.mix(out.data(), frames);
  std::vector<double> left;
  for (int i = 0; i < frames; ++i) left.push_back(out[static_cast<std::size_t>(i) * 2] * 32768.0);
  return left;
}

void play(Mixer& mixer, const std::string& key, std::shared_ptr<const Clip> clip) {
  mixer.add(key, std::move(clip));
  mixer.release(key);
}

// A voice alone, below the limiter's ceiling, is heard exactly as written:
// both halves of its wave, every sample.
TEST(Mixer, AVoiceAloneBelowTheCeilingPassesUntouched) {
  const struct {
    const char* what;
    std::shared_ptr<const Clip> clip;
  } cases[] = {
      {"a loud sine", sine(31000, 440, 4000)},
      {"a quiet sine", sine(300, 3000, 4000)},
      {"a negative level", level(-31000, 4000)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Mixer mixer;
    play(mixer, "a", c.clip);
    const std::vector<double> heard = pull(mixer, 4000);
    for (std::size_t i = 0; i < heard.size(); ++i) ASSERT_EQ(heard[i], (*c.clip)[i * 2]) << "frame " << i;
    EXPECT_EQ(*std::min_element(heard.begin(), heard.end()), *std::min_element(c.clip->begin(), c.clip->end()));
  }
}

// Voices that together pass full scale are brought under it at once, with
// no sample clipped, and the gain comes back smoothly once they end.
TEST(Mixer, TheSumOfManyVoicesNeverReachesFullScale) {
  const struct {
    const char* what;
    int voices;
    double amplitude;
  } cases[] = {
      {"two sines in phase, each below the ceiling", 2, 30000},
      {"a sweep of chips, every effect at full scale", 8, 32767},
      {"one voice at full scale", 1, 32767},
  };
  const double ceiling = Mixer::kCeiling * 32768;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Mixer mixer;
    for (int v = 0; v < c.voices; ++v) play(mixer, "loud" + std::to_string(v), sine(c.amplitude, 440, kRate / 10));
    play(mixer, "quiet", level(1000, kRate));
    const std::vector<double> loud = pull(mixer, kRate / 10);
    double peak = 0;
    for (double s : loud) peak = std::max(peak, std::abs(s));
    EXPECT_LE(peak, ceiling + 0.01);
    EXPECT_GT(peak, ceiling - 1);  // brought down to the ceiling, not far below it
    // The quiet voice alone: its level comes back to the full 1000 without a jump.
    const std::vector<double> after = pull(mixer, kRate / 2);
    EXPECT_LT(after.front(), 1000);
    for (std::size_t i = 1; i < after.size(); ++i) {
      ASSERT_GE(after[i], after[i - 1]) << "frame " << i;
      ASSERT_LT(after[i] - after[i - 1], 5) << "frame " << i;
    }
    EXPECT_EQ(after.back(), 1000);
  }
}

// A pause, stop, close or close all fades its voice out within a fade's
// frames, without a step; the file's state changes at once.
TEST(Mixer, AVoiceEndedByACommandFadesOutWithoutAStep) {
  const struct {
    const char* what;
    std::function<void(Mixer&)> command;
    Mixer::Voice state;
  } cases[] = {
      {"stop", [](Mixer& m) { m.remove("a"); }, Mixer::Voice::None},
      {"close all", [](Mixer& m) { m.removeAll(); }, Mixer::Voice::None},
      {"pause", [](Mixer& m) { m.pause("a"); }, Mixer::Voice::Paused},
  };
  for (bool stream : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (stream ? ", a stream" : ", a clip"));
      Mixer mixer;
      std::shared_ptr<const void> voice;  // the samples the mixer holds
      if (stream) {
        auto s = std::make_shared<Stream>(kRate);
        mixer.push(*s, level(20000, kRate)->data(), kRate, true);
        mixer.add("a", s);
        voice = s;
      } else {
        auto clip = level(20000, kRate);
        mixer.add("a", clip);
        voice = clip;
      }
      mixer.release();
      EXPECT_EQ(pull(mixer, 100).back(), 20000);
      c.command(mixer);
      EXPECT_EQ(mixer.state("a"), c.state);
      mixer.reapFinished();  // kept while it fades: the output may hold it
      EXPECT_EQ(voice.use_count(), 2);
      std::vector<double> heard = pull(mixer, kFade + 100);
      double last = 20000;
      for (std::size_t i = 0; i < heard.size(); ++i) {
        ASSERT_LE(std::abs(heard[i] - last), 20000.0 / kFade + 1) << "frame " << i;
        last = heard[i];
        if (i + 1 >= static_cast<std::size_t>(kFade)) {
          ASSERT_EQ(heard[i], 0) << "frame " << i;
        }
      }
      EXPECT_GT(heard[kFade / 2], 0);  // faded, not cut
      mixer.reapFinished();
      EXPECT_EQ(voice.use_count(), c.state == Mixer::Voice::Paused ? 2 : 1);
    }
  }
}

// A resume fades in from where the fade out left the voice.
TEST(Mixer, AResumeFadesBackInFromWhereItWas) {
  Mixer mixer;
  play(mixer, "a", ramp(3000));
  pull(mixer, 100);
  mixer.pause("a");
  pull(mixer, kFade + 500);
  mixer.resume("a");
  const std::vector<double> heard = pull(mixer, kFade + 1);
  for (int i = 0; i < kFade; ++i) ASSERT_NEAR(heard[i], (101.0 + kFade + i) * (i + 1) / kFade, 0.01) << i;
  EXPECT_EQ(heard[kFade], 101 + 2 * kFade);
}

// A play right after a stop starts the file anew at its first sample, at
// once and at full level, while the stopped voice fades beside it; the
// voice heard before a stop is dropped once faded.
TEST(Mixer, APlayAfterAStopStartsSharpWhileTheOldVoiceFades) {
  Mixer mixer;
  const auto old = level(20000, kRate);
  play(mixer, "a", old);
  pull(mixer, 100);
  mixer.remove("a");
  play(mixer, "a", ramp(3000));
  EXPECT_EQ(mixer.state("a"), Mixer::Voice::Playing);
  EXPECT_EQ(mixer.voices(), 1);
  const std::vector<double> heard = pull(mixer, kFade + 2);
  EXPECT_NEAR(heard[0], 1 + 20000.0 * (kFade - 1) / kFade, 0.01);
  EXPECT_EQ(heard[kFade], 1 + kFade);
  mixer.reapFinished();
  EXPECT_EQ(old.use_count(), 1);
}

// A track stopped while its ring holds less than a fade and played again in
// the same batch gets no more frames (its new play is fed instead): once its
// ring runs dry there is nothing left to fade, and it is let go.
TEST(Mixer, AStoppedStreamThatRunsDryMidFadeIsLetGo) {
  Mixer mixer;
  auto old = std::make_shared<Stream>(kRate);
  mixer.push(*old, level(20000, 100)->data(), 100, false);
  mixer.add("t", old);
  mixer.release("t");
  pull(mixer, 50);
  mixer.remove("t");
  mixer.add("t", std::make_shared<Stream>(kRate));
  mixer.release("t");
  for (int i = 0; i < 1000; ++i) {
    pull(mixer, 1024);
    mixer.reapFinished();
  }
  EXPECT_EQ(old.use_count(), 1);
  // The new play, dry as well but not stopped, waits for its frames.
  EXPECT_EQ(mixer.state("t"), Mixer::Voice::Playing);
}

}  // namespace
}  // namespace poker::testing
