#include "platform/audio/SilentAudio.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/audio/CreateAudio.h"
#include "platform/log/Log.h"

namespace mg::test {
namespace {

// A resources folder of its own, with sounds of known lengths.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("mg_audio_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_ / "Sounds");
    // 0.2 s held + 0.05 s release = 0.25 s.
    Write("Sounds/beep", R"({"notes": [{"wave": "sine", "duration": 0.2, "frequency": 440,
                              "envelope": {"release": 0.05}}]})");
    Write("Sounds/loop", R"({"loop": true, "length": 1, "notes": [{"wave": "sine", "duration": 1, "frequency": 220}]})");
    Write("Sounds/broken", R"({"notes": [{"wave": "sinus"}]})");
    bank_ = std::make_shared<SoundBank>(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  void Write(const std::string& path, const std::string& text) { std::ofstream(dir_ / (path + ".json")) << text; }

  std::filesystem::path dir_;
  std::shared_ptr<SoundBank> bank_;
};

// Steps the backend in 1/60 s updates like the host loop.
void Pass(IAudio& audio, double seconds) {
  const int updates = static_cast<int>(std::lround(seconds * 60.0));
  for (int i = 0; i < updates; ++i) audio.Update(1.0 / 60.0);
}

TEST_F(AudioTest, ScheduledSourceCountsAsPlayingUntilItsSoundEnds) {
  SilentAudio audio(bank_);
  const SoundHandle delayed = audio.Play("Sounds/beep", {0.8f, false, 0.5});
  const SoundHandle now = audio.Play("Sounds/beep");
  ASSERT_NE(delayed, 0u);
  ASSERT_NE(now, delayed);

  struct Step {
    double after;  // seconds since the previous step
    bool delayedPlaying;
    bool delayedSounding;
    bool nowPlaying;
  };
  const Step steps[] = {
      {0.0, true, false, true},
      {0.2, true, false, true},
      {0.05, true, false, false},  // 0.25 s: the undelayed beep has ended
      {0.25, true, true, false},   // 0.5 s: the delay is over
      {0.2, true, true, false},
      {0.05, false, false, false},  // 0.75 s = 0.5 + 0.25
  };
  double t = 0.0;
  for (const auto& step : steps) {
    Pass(audio, step.after);
    t += step.after;
    SCOPED_TRACE(t);
    EXPECT_EQ(audio.IsPlaying(delayed), step.delayedPlaying);
    EXPECT_EQ(audio.IsSounding(delayed), step.delayedSounding);
    EXPECT_EQ(audio.IsPlaying(now), step.nowPlaying);
  }
  EXPECT_EQ(audio.PlayingCount(), 0);
}

TEST_F(AudioTest, LoopsPlayUntilStoppedAndStopWorksWhileScheduled) {
  SilentAudio audio(bank_);
  const SoundHandle loop = audio.Play("Sounds/loop", {1.0f, true, 0.0});
  const SoundHandle scheduled = audio.Play("Sounds/beep", {1.0f, false, 2.0});
  Pass(audio, 1.5);
  EXPECT_TRUE(audio.IsPlaying(loop));
  audio.Stop(scheduled);
  EXPECT_FALSE(audio.IsPlaying(scheduled));
  Pass(audio, 3.0);
  EXPECT_TRUE(audio.IsPlaying(loop));
  EXPECT_EQ(audio.PlayingCount(), 1);
  audio.Stop(loop);
  EXPECT_FALSE(audio.IsPlaying(loop));
  audio.Stop(loop);  // twice is harmless
  audio.Stop(12345);
  EXPECT_FALSE(audio.IsPlaying(0));
}

TEST_F(AudioTest, UnreadableSoundsPlayNothingAndAreLoggedOnce) {
  SilentAudio audio(bank_);
  LogCapture log;
  EXPECT_EQ(audio.Play("Sounds/broken"), 0u);
  EXPECT_EQ(audio.Play("Sounds/broken"), 0u);
  EXPECT_EQ(audio.Play("Sounds/missing"), 0u);
  EXPECT_EQ(audio.Play("../Sounds/beep"), 0u) << "paths stay inside the resources folder";
  EXPECT_EQ(log.CountAt(LogLevel::Error), 3);
  EXPECT_EQ(log.Count("Sounds/broken.json: notes[0].wave: unknown wave 'sinus'"), 1);
  EXPECT_EQ(audio.PlayingCount(), 0);
}

TEST_F(AudioTest, MutedMusicKeepsPlayingAndKeepsItsVolume) {
  SilentAudio audio(bank_);
  audio.PlayMusic("Sounds/loop");
  audio.SetMusicVolume(0.6f);
  EXPECT_TRUE(audio.IsMusicPlaying());
  EXPECT_FLOAT_EQ(audio.AudibleMusicVolume(), 0.6f);

  audio.SetMusicMuted(true);
  Pass(audio, 5.0);
  EXPECT_TRUE(audio.IsMusicMuted());
  EXPECT_TRUE(audio.IsMusicPlaying()) << "muting does not stop the loop";
  EXPECT_EQ(audio.MusicPath(), "Sounds/loop");
  EXPECT_FLOAT_EQ(audio.AudibleMusicVolume(), 0.0f);
  EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.6f);

  audio.SetMusicMuted(false);
  EXPECT_FLOAT_EQ(audio.AudibleMusicVolume(), 0.6f);
  audio.SetMusicVolume(7.0f);
  EXPECT_FLOAT_EQ(audio.MusicVolume(), 1.0f);

  LogCapture log;
  audio.PlayMusic("Sounds/missing");
  EXPECT_FALSE(audio.IsMusicPlaying()) << "a music that cannot be read stops the old one";
  EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
  audio.PlayMusic("Sounds/beep");
  audio.StopMusic();
  EXPECT_FALSE(audio.IsMusicPlaying());
  EXPECT_EQ(audio.MusicPath(), "");
}

TEST_F(AudioTest, NoSoundDeviceFallsBackToSilentWithOneWarning) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  LogCapture log;
  auto audio = CreateAudio(bank_);
  ASSERT_NE(audio, nullptr);
  EXPECT_FALSE(audio->HasDevice());
  EXPECT_EQ(log.CountAt(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("dummy"));
  const SoundHandle h = audio->Play("Sounds/beep", {1.0f, false, 0.1});
  EXPECT_TRUE(audio->IsPlaying(h));
  Pass(*audio, 0.4);
  EXPECT_FALSE(audio->IsPlaying(h));
  EXPECT_EQ(log.CountAt(LogLevel::Warning), 1) << "playing does not warn again";

  LogCapture quiet;
  EXPECT_FALSE(CreateAudio(bank_, {.Silent = true})->HasDevice());
  EXPECT_EQ(quiet.CountAt(LogLevel::Warning), 0) << "asking for silence is no fault";
}

// SDL's dummy driver stands in for a device here, so the mixer path runs without sound hardware.
TEST_F(AudioTest, MixerBackendKeepsTheSameStates) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto audio = CreateAudio(bank_, {.AcceptDummyDevice = true});
  ASSERT_NE(audio, nullptr);
  if (!audio->HasDevice()) GTEST_SKIP() << "SDL2_mixer did not open the dummy driver";

  const SoundHandle loop = audio->Play("Sounds/loop", {0.5f, true, 0.0});
  const SoundHandle delayed = audio->Play("Sounds/beep", {1.0f, false, 0.5});
  EXPECT_TRUE(audio->IsPlaying(loop));
  EXPECT_TRUE(audio->IsPlaying(delayed)) << "scheduled counts as playing";
  EXPECT_EQ(audio->PlayingCount(), 2);
  audio->Update(0.6);
  EXPECT_TRUE(audio->IsPlaying(delayed)) << "started on the mixer";
  audio->Stop(delayed);
  audio->Stop(loop);
  EXPECT_FALSE(audio->IsPlaying(delayed));
  EXPECT_FALSE(audio->IsPlaying(loop));

  audio->PlayMusic("Sounds/loop");
  audio->SetMusicMuted(true);
  EXPECT_TRUE(audio->IsMusicPlaying());
  EXPECT_TRUE(audio->IsMusicMuted());
  audio->StopMusic();
  EXPECT_FALSE(audio->IsMusicPlaying());
  EXPECT_EQ(audio->Play("Sounds/broken"), 0u);
}

}  // namespace
}  // namespace mg::test
