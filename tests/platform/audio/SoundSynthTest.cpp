/*
 * Renders descriptions to samples and measures the result by length, peak and where the sound
 * lies. Small inline descriptions pin down envelopes, volume, clipping and loop wrapping. The last
 * test runs the shipped sounds through the bank and holds them to bounds on length and loudness.
 */
#include "platform/audio/SoundSynth.h"

#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/audio/SoundBank.h"
#include "platform/scene/Resources.h"

namespace mg::test {
namespace {

SoundDescription Parse(const char* json) { return ParseSoundDescription(json, "test"); }

TEST(SoundSynth, LengthAndPeakFollowTheDescription) {
  // 441 Hz at 44100 samples a second is exactly 100 samples per period.
  const auto d = Parse(R"({"volume": 0.8, "notes": [{"wave": "sine", "duration": 0.5, "frequency": 441,
      "volume": 0.5, "envelope": {"attack": 0.01, "decay": 0, "sustain": 1, "release": 0.1}}]})");
  const SoundClip clip = RenderSound(d, 44100);
  // The release comes after the duration, so 0.5 + 0.1 = 0.6 s. The same product and ceil are used
  // on both sides so that floating-point rounding cannot make the counts differ by one.
  EXPECT_EQ(clip.Samples.size(), static_cast<std::size_t>(std::ceil(0.6 * 44100)));
  EXPECT_NEAR(clip.Duration(), 0.6, 1e-4);
  // 0.5 * 0.8 = 0.4, with sustain at 1 so the envelope does not lower it.
  EXPECT_NEAR(clip.Peak(), 0.4f, 0.005f) << "note volume times master volume";
  EXPECT_EQ(clip.Samples.front(), 0.0f) << "the attack starts from silence";
  EXPECT_NEAR(clip.Samples.back(), 0.0f, 1e-3f) << "the release ends in silence";

  const SoundClip slow = RenderSound(d, 22050);
  EXPECT_EQ(slow.Samples.size(), static_cast<std::size_t>(std::ceil(0.6 * 22050)));
}

TEST(SoundSynth, EveryWaveSoundsAndLayersClipInsteadOfWrapping) {
  for (const char* wave : {"sine", "square", "triangle", "saw", "noise"}) {
    const std::string json = std::string(R"({"notes": [{"wave": ")") + wave +
                             R"(", "duration": 0.2, "frequency": 300, "envelope": {"sustain": 1}}]})";
    const SoundClip clip = RenderSound(Parse(json.c_str()));
    EXPECT_GT(clip.Peak(), 0.5f) << wave;
    EXPECT_LE(clip.Peak(), 1.0f) << wave;
  }
  const SoundClip loud = RenderSound(Parse(R"({"notes": [
      {"wave": "square", "duration": 0.2, "frequency": 200, "volume": 2},
      {"wave": "square", "duration": 0.2, "frequency": 200, "volume": 2}]})"));
  // Two equal squares at volume 2 add up far beyond full scale, so the peak must stop at exactly
  // 1.0.
  EXPECT_FLOAT_EQ(loud.Peak(), 1.0f);
}

TEST(SoundSynth, RendersAreRepeatableAndLoopsWrapTheirTail) {
  // The note runs from 0.9 to 1.2 s in a 1.0 s loop, so its last 0.2 s, 8820 samples, must be
  // mixed into the start.
  const char* json = R"({"loop": true, "length": 1.0, "notes": [
      {"wave": "noise", "start": 0.9, "duration": 0.3, "envelope": {"sustain": 1, "release": 0}}]})";
  const SoundClip a = RenderSound(Parse(json));
  const SoundClip b = RenderSound(Parse(json));
  // Sample-for-sample equality requires the noise to come out the same on each render.
  EXPECT_EQ(a.Samples, b.Samples);
  ASSERT_EQ(a.Samples.size(), 44100u) << "a loop is exactly its length";
  float startPeak = 0.0f;
  // Samples 100 to 3999 lie well inside the wrapped 8820.
  for (std::size_t i = 100; i < 4000; ++i) startPeak = std::max(startPeak, std::abs(a.Samples[i]));
  EXPECT_GT(startPeak, 0.1f) << "the note running past the end sounds at the start";
  float middlePeak = 0.0f;
  // From 0.5 to about 0.68 s neither the note nor its wrapped tail sounds, so exact zero is
  // expected.
  for (std::size_t i = 22050; i < 30000; ++i) middlePeak = std::max(middlePeak, std::abs(a.Samples[i]));
  EXPECT_EQ(middlePeak, 0.0f);
}

TEST(SoundSynth, StarterSoundsLoadAndSoundWithoutClipping) {
  struct Case {
    const char* path;
    double minSeconds;
    double maxSeconds;
    bool loop;
  };
  const Case cases[] = {
      {"Sounds/click", 0.01, 0.1, false}, {"Sounds/place", 0.05, 0.3, false},
      {"Sounds/merge", 0.1, 0.6, false},  {"Sounds/shot", 0.05, 0.3, false},
      {"Sounds/hit", 0.05, 0.3, false},   {"Sounds/coin", 0.2, 0.6, false},
      {"Sounds/win", 1.0, 4.0, false},    {"Sounds/lose", 1.0, 4.0, false},
      {"Sounds/music_menu", 8.0, 30.0, true}, {"Sounds/music_game", 4.0, 30.0, true},
  };
  // The path is joined by literal concatenation, so MG_SOURCE_DIR must be defined as a string
  // literal.
  SoundBank bank(std::make_shared<Resources>(MG_SOURCE_DIR "/resources"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const SoundClip& clip = bank.Clip(c.path);
    EXPECT_GE(clip.Duration(), c.minSeconds);
    EXPECT_LE(clip.Duration(), c.maxSeconds);
    EXPECT_EQ(bank.Description(c.path).Loop, c.loop);
    EXPECT_GT(clip.Peak(), 0.1f);
    // Clipped layers would peak at 1.0, so a peak under 0.99 shows that the mix was not cut.
    EXPECT_LT(clip.Peak(), 0.99f) << "layers must not clip";
  }
}

}  // namespace
}  // namespace mg::test
