/*
 * Checks the sound service against a silent audio device and an in-memory preferences store. One
 * stored switch governs both music and sounds, and temporary mutes lie over it without changing
 * it. Make builds a service in a new injector, and Restart saves, drops it and builds another over
 * the same storage, while the audio device lives through both. Tests read the result from three
 * sides: the service, the device and the stored text.
 */
#include "core/sounds/Sounds.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/SilentAudio.h"
#include "platform/audio/SoundBank.h"
#include "platform/di/Injector.h"
#include "platform/log/Log.h"
#include "platform/storage/MemoryFileStorage.h"
#include "platform/storage/PreferencesStore.h"
#include "PackagedResources.h"

namespace mg::test {
namespace {

const AudioClip kClick("Sounds/click");
const AudioClip kTheme("Sounds/music_menu");

// The sound service as the application context makes it: one instance behind ISounds,
// over the host's audio and the preferences store.
class SoundsTest : public ::testing::Test {
 protected:
  // The service belongs to the injector as a single instance, so the returned reference is valid
  // only until the next Make or Restart.
  ISounds& Make() {
    injector = std::make_unique<Injector>();
    injector->Bind<IAudio>().ToValue(audio);
    injector->Bind<PreferencesStore>().ToValue(*store);
    injector->Bind<ISounds, Sounds>().ToSingle<Sounds>();
    return *injector->Get<ISounds>();
  }
  /// The game ends (saving its preferences) and starts again over the same data folder.
  ISounds& Restart() {
    // Order matters: saving first puts the values where the new store can read them, and the
    // injector goes before the store it was bound to is replaced.
    store->Save();
    injector.reset();
    store = std::make_unique<PreferencesStore>(storage);
    return Make();
  }
  // The fallback text tells a switch that was never stored apart from one stored as "False".
  std::string StoredSwitch() const { return store->GetString("local:music", "<none>"); }

  MemoryFileStorage storage;
  std::unique_ptr<PreferencesStore> store = std::make_unique<PreferencesStore>(storage);
  SilentAudio audio{std::make_shared<SoundBank>(PackagedResources())};
  std::unique_ptr<Injector> injector;
};

// Making the service is enough to store "False" on a first start. PlayTheme still hands the theme
// to the device while muted, but a sound is refused with handle 0 and never starts.
TEST_F(SoundsTest, NewInstallationStartsSilentWithTheSwitchStoredOff) {
  ISounds& sounds = Make();
  EXPECT_FALSE(sounds.MusicEnabled());
  EXPECT_EQ(StoredSwitch(), "False");

  sounds.PlayTheme(kTheme);
  EXPECT_EQ(audio.MusicPath(), "Sounds/music_menu");
  EXPECT_TRUE(audio.IsMusicMuted());
  EXPECT_EQ(sounds.PlaySound(kClick), 0u);
  EXPECT_EQ(audio.PlayingCount(), 0);
}

TEST_F(SoundsTest, TheOneSwitchGovernsMusicAndSoundsAndIsKeptAcrossARestart) {
  ISounds& sounds = Make();
  sounds.PlayTheme(kTheme);
  sounds.MusicEnabled(true);
  EXPECT_EQ(StoredSwitch(), "True");
  EXPECT_FALSE(audio.IsMusicMuted());
  EXPECT_NE(sounds.PlaySound(kClick), 0u);
  EXPECT_EQ(audio.PlayingCount(), 1);
  EXPECT_TRUE(static_cast<Sounds&>(sounds).SoundsEnabled());

  audio.SetMusicMuted(true);  // whatever the source was, the stored switch decides at start
  ISounds& restarted = Restart();
  EXPECT_TRUE(restarted.MusicEnabled());
  EXPECT_FALSE(audio.IsMusicMuted());

  restarted.MusicEnabled(false);
  EXPECT_TRUE(audio.IsMusicMuted());
  EXPECT_EQ(restarted.PlaySound(kClick), 0u);
  EXPECT_EQ(StoredSwitch(), "False");
}

// The text is stored before Make because the service takes its starting state from it. "true"
// differs from the accepted "True" only in case and counts as off.
TEST_F(SoundsTest, OnlyTheExactStoredTextTrueTurnsSoundOn) {
  store->SetString("local:music", "true");
  EXPECT_FALSE(Make().MusicEnabled());
  EXPECT_TRUE(audio.IsMusicMuted());
}

// The switch is turned on first, so the handle 0 comes from the empty clip and not from silence.
TEST_F(SoundsTest, PlaySoundWithoutAClipDoesNothing) {
  ISounds& sounds = Make();
  sounds.MusicEnabled(true);
  EXPECT_EQ(sounds.PlaySound(AudioClip()), 0u);
  sounds.PlayTheme(AudioClip());
  EXPECT_EQ(audio.PlayingCount(), 0);
  EXPECT_FALSE(audio.IsMusicPlaying());
}

TEST_F(SoundsTest, DelayedSoundWaitsThenPlaysOnceAndIsRetiredWhenItEnds) {
  ISounds& sounds = Make();
  sounds.MusicEnabled(true);
  const AudioClip coin("Sounds/coin");
  const SoundHandle handle = sounds.PlaySound(coin, 0.8f, 0.5f);
  ASSERT_NE(handle, 0u);
  // The length is read from a separate bank and must exceed 0.1, because a later step advances by
  // length - 0.1.
  const double length = SoundBank(PackagedResources()).Duration(coin.Path);
  ASSERT_GT(length, 0.1);

  // With a delay of 0.5, this update stops halfway through the wait. The next reaches 0.55, which
  // is 0.05 into the sound; the third stops 0.05 before its end, and the last passes the end by
  // 0.05.
  audio.Update(0.25);
  EXPECT_TRUE(audio.IsPlaying(handle)) << "a scheduled sound counts as playing";
  EXPECT_FALSE(audio.IsSounding(handle));
  audio.Update(0.3);
  EXPECT_TRUE(audio.IsSounding(handle));
  audio.Update(length - 0.1);
  EXPECT_TRUE(audio.IsPlaying(handle));
  audio.Update(0.1);
  EXPECT_FALSE(audio.IsPlaying(handle));
  EXPECT_EQ(audio.PlayingCount(), 0);
}

TEST_F(SoundsTest, MuteDuringAnAdSilencesEverythingWithoutTouchingTheStoredSwitch) {
  ISounds& sounds = Make();
  sounds.PlayTheme(kTheme);
  sounds.MusicEnabled(true);
  // Turning the switch on left a change to save. Saving it here means that any unsaved change seen
  // later came from Mute or Unmute.
  ASSERT_TRUE(store->Save());

  sounds.Mute();
  EXPECT_TRUE(audio.IsMusicMuted());
  EXPECT_EQ(sounds.PlaySound(kClick), 0u);
  EXPECT_TRUE(sounds.MusicEnabled()) << "the player's choice is unchanged";
  EXPECT_FALSE(store->HasUnsavedChanges()) << "muting wrote to the preferences";

  sounds.Unmute();
  EXPECT_FALSE(audio.IsMusicMuted());
  EXPECT_NE(sounds.PlaySound(kClick), 0u);
  EXPECT_EQ(StoredSwitch(), "True");
  EXPECT_FALSE(store->HasUnsavedChanges());
}

// Unmute returns to what the switch says instead of simply turning the sound on.
TEST_F(SoundsTest, MuteKeepsASwitchThatWasOffOff) {
  ISounds& sounds = Make();
  sounds.Mute();
  sounds.Unmute();
  EXPECT_FALSE(sounds.MusicEnabled());
  EXPECT_TRUE(audio.IsMusicMuted());
  EXPECT_EQ(StoredSwitch(), "False");
}

// Two mutes and one Unmute leave one mute outstanding, so sound returns only with the second
// Unmute.
TEST_F(SoundsTest, NestedMutesNeedAsManyUnmutes) {
  ISounds& sounds = Make();
  sounds.PlayTheme(kTheme);
  sounds.MusicEnabled(true);

  sounds.Mute();
  sounds.Mute();
  sounds.Unmute();
  EXPECT_TRUE(audio.IsMusicMuted());
  EXPECT_EQ(sounds.PlaySound(kClick), 0u);
  sounds.Unmute();
  EXPECT_FALSE(audio.IsMusicMuted());
  EXPECT_TRUE(sounds.MusicEnabled());
}

// The mute is never stored, so the new service reads "True" and starts without the mute that was
// pending when the old one ended.
TEST_F(SoundsTest, GameEndingDuringAnAdKeepsThePlayersSound) {
  ISounds& sounds = Make();
  sounds.MusicEnabled(true);
  sounds.Mute();
  ISounds& restarted = Restart();
  EXPECT_TRUE(restarted.MusicEnabled());
  EXPECT_FALSE(audio.IsMusicMuted());
}

// The choice is stored at once, but the mute keeps the device silent until it is lifted.
TEST_F(SoundsTest, PlayerChoiceDuringAMuteIsStoredAndAppliesAfterIt) {
  ISounds& sounds = Make();
  sounds.PlayTheme(kTheme);
  sounds.Mute();
  sounds.MusicEnabled(true);
  EXPECT_EQ(StoredSwitch(), "True");
  EXPECT_TRUE(audio.IsMusicMuted());
  sounds.Unmute();
  EXPECT_FALSE(audio.IsMusicMuted());
}

// If the stray call were counted, the level would drop to -1 and the later Mute would only bring
// it back to 0, leaving the music audible. It is ignored with one warning instead.
TEST_F(SoundsTest, UnmuteWithoutMuteIsIgnored) {
  ISounds& sounds = Make();
  sounds.MusicEnabled(true);
  LogCapture log;
  sounds.Unmute();
  sounds.Mute();
  EXPECT_TRUE(audio.IsMusicMuted()) << "a stray Unmute must not cancel a later Mute";
  EXPECT_EQ(log.CountAt(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace mg::test
