/*
 * Checks the bookkeeping of an audio backend without listening to anything. Sounds from the
 * fixture's bank are started, time is advanced in 1/60 s updates through Pass, and the handles are
 * then asked for their state. The tests cover delayed starts, loops, unreadable files and the
 * music channel, whose volume and mute flag are kept apart.
 */
#include "platform/audio/SilentAudio.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "tests/platform/audio/AudioTestSupport.h"

namespace mg {
namespace {

using test::AudioTest;
using test::Pass;

TEST_F(AudioTest, ScheduledSourceCountsAsPlayingUntilItsSoundEnds) {
  SilentAudio audio(bank_);
  // The last field is the start delay in seconds: this beep waits 0.5 s and then lasts 0.25 s.
  const SoundHandle delayed = audio.Play("Sounds/beep", {0.8f, false, 0.5});
  const SoundHandle now = audio.Play("Sounds/beep");
  ASSERT_NE(delayed, 0u);
  ASSERT_NE(now, delayed);

  struct Step {
    double after;  // seconds since the previous step
    // Playing is true from the call to Play, delay included; sounding is true only once the delay
    // is over.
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
    // The waits are whole numbers of updates: 0.05 s is 3, 0.2 s is 12 and 0.25 s is 15, so each
    // boundary is met on an exact step.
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
  // 1.5 s is past the loop's 1 s length but short of the 2.0 s delay, so the beep is stopped
  // before it has started.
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
  // A handle that Play did not return here is ignored, and 0, the value for a failed Play, is
  // never playing.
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
  // Four failed calls give three errors: the broken file is reported on its first use only, then
  // the missing file and the refused path add one each.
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
  // Five seconds is several rounds of the 1 s loop, so the music would have ended if muting broke
  // the looping.
  Pass(audio, 5.0);
  EXPECT_TRUE(audio.IsMusicMuted());
  EXPECT_TRUE(audio.IsMusicPlaying()) << "muting does not stop the loop";
  EXPECT_EQ(audio.MusicPath(), "Sounds/loop");
  EXPECT_FLOAT_EQ(audio.AudibleMusicVolume(), 0.0f);
  // Muting zeroes what is heard but leaves the stored volume, which is how unmuting gets back to
  // 0.6.
  EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.6f);

  audio.SetMusicMuted(false);
  EXPECT_FLOAT_EQ(audio.AudibleMusicVolume(), 0.6f);
  audio.SetMusicVolume(7.0f);
  // Volumes above the range are clamped, so 7.0 becomes 1.0.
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

}  // namespace
}  // namespace mg
