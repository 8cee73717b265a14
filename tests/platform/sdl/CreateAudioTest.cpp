// The sound backends chosen at start: the mixer on a device, or silence when there is none.
#include "platform/sdl/audio/CreateAudio.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "tests/platform/audio/AudioTestSupport.h"

namespace mg {
namespace {

using test::AudioTest;
using test::Pass;

TEST_F(AudioTest, NoSoundDeviceFallsBackToSilentWithOneWarning) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Has to exist before CreateAudio runs, since the warning is logged while the backend is being
  // chosen.
  LogCapture log;
  auto audio = CreateAudio(bank_);
  ASSERT_NE(audio, nullptr);
  EXPECT_FALSE(audio->HasDevice());
  EXPECT_EQ(log.CountAt(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("dummy"));
  // Silence still keeps time: a sound delayed by 0.1 counts as playing at once, and after 0.4 both
  // the delay and the clip are over.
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
  // Without a device the checks below would run against the silent backend and prove nothing about
  // the mixer, so the test is skipped instead.
  if (!audio->HasDevice()) GTEST_SKIP() << "SDL2_mixer did not open the dummy driver";

  const SoundHandle loop = audio->Play("Sounds/loop", {0.5f, true, 0.0});
  const SoundHandle delayed = audio->Play("Sounds/beep", {1.0f, false, 0.5});
  EXPECT_TRUE(audio->IsPlaying(loop));
  EXPECT_TRUE(audio->IsPlaying(delayed)) << "scheduled counts as playing";
  EXPECT_EQ(audio->PlayingCount(), 2);
  // Passes the delay of 0.5, so the sound goes from scheduled to started while its handle stays
  // valid.
  audio->Update(0.6);
  EXPECT_TRUE(audio->IsPlaying(delayed)) << "started on the mixer";
  audio->Stop(delayed);
  audio->Stop(loop);
  EXPECT_FALSE(audio->IsPlaying(delayed));
  EXPECT_FALSE(audio->IsPlaying(loop));

  audio->PlayMusic("Sounds/loop");
  // Muting is separate from stopping: muted music still counts as playing until StopMusic.
  audio->SetMusicMuted(true);
  EXPECT_TRUE(audio->IsMusicPlaying());
  EXPECT_TRUE(audio->IsMusicMuted());
  audio->StopMusic();
  EXPECT_FALSE(audio->IsMusicPlaying());
  // A sound that cannot be played yields handle 0.
  EXPECT_EQ(audio->Play("Sounds/broken"), 0u);
}

}  // namespace
}  // namespace mg
