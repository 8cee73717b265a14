/*
 * Covers the board's sound service at three levels. A recording sound service shows which clip
 * each call picks, the real service over silent audio shows the effect of the sound switch, and
 * the packaged clips themselves are measured for length and loudness. The clips come from a view
 * component in the scene, which the fixture fills with recognisable paths. A test binds its own
 * ISounds before calling Make, because the service is built from the injector there.
 */
#include "board/sounds/TrellgardSounds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/sounds/Sounds.h"
#include "platform/audio/SilentAudio.h"
#include "platform/audio/SoundBank.h"
#include "platform/di/Injector.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/MemoryFileStorage.h"
#include "platform/storage/PreferencesStore.h"
#include "PackagedResources.h"

namespace mg::test {
namespace {

using Type = DefenderModel::DefenderType;

// Keeps the path, volume and delay of each played clip in parallel lists, so the last entries of
// all three describe the same sound.
class RecordingSounds final : public ISounds {
 public:
  bool MusicEnabled() const override { return true; }
  void MusicEnabled(bool) override {}
  void PlayTheme(const AudioClip& clip) override { theme = clip.Path; }
  SoundHandle PlaySound(const AudioClip& clip, float volume, float delay) override {
    // An empty clip returns handle 0 and leaves no record, which is what lets the unset-clip check
    // expect an empty list.
    if (!clip) return 0;
    played.push_back(clip.Path);
    volumes.push_back(volume);
    delays.push_back(delay);
    return 1;
  }
  void Mute() override {}
  void Unmute() override {}
  std::string theme;
  std::vector<std::string> played;
  std::vector<float> volumes, delays;
};

class TrellgardSoundsTest : public ::testing::Test {
 protected:
  TrellgardSoundsTest() {
    injector.Bind<SceneManager>().ToValue(scenes);
    scenes.CreateScene("Game");
    clips = &scenes.CreateGameObject("Sounds").AddComponent<TrellgardSoundView>();
    // Each clip gets a different path, so a recorded path identifies the field it was taken from.
    clips->SimpleShot = "test/simple";
    clips->TripleShot = "test/triple";
    clips->CumulativeShot = "test/cumulative";
    clips->ExplodeShot = "test/explode";
    clips->HitBlock = "test/hit";
    clips->Theme = "test/theme";
  }
  // Prepare must run before the first sound is requested, and the scene's clip view must already
  // exist; the fixture's constructor sees to the latter.
  std::shared_ptr<TrellgardSounds> Make() {
    auto sounds = injector.Make<TrellgardSounds>();
    sounds->Prepare();
    return sounds;
  }

  // Declared before the injector, which is bound to it, so the scenes outlive the injector.
  SceneManager scenes;
  Injector injector;
  TrellgardSoundView* clips = nullptr;
};

TEST_F(TrellgardSoundsTest, EachDefenderTypeFiresItsOwnShotAndAnyOtherValueIsSilent) {
  auto recording = std::make_shared<RecordingSounds>();
  injector.Bind<ISounds>().ToValue(recording);
  auto sounds = Make();
  struct Case {
    Type type;
    const char* clip;
  } cases[] = {{Type::Simple, "test/simple"},
               {Type::Triple, "test/triple"},
               {Type::Cumulative, "test/cumulative"},
               {Type::Explode, "test/explode"}};
  for (const Case& c : cases) {
    // Clearing between cases makes the comparison demand exactly one sound per shot, not merely
    // that the right one is among them.
    recording->played.clear();
    sounds->PlayShotSound(c.type);
    EXPECT_EQ(recording->played, std::vector<std::string>{c.clip}) << c.clip;
  }
  recording->played.clear();
  // Both casts give values outside the four listed types, one above and one below, and neither may
  // fall through to some default shot.
  sounds->PlayShotSound(static_cast<Type>(7));
  sounds->PlayShotSound(static_cast<Type>(-1));
  EXPECT_TRUE(recording->played.empty());

  sounds->PlayHitSound();
  EXPECT_EQ(recording->played, std::vector<std::string>{"test/hit"});
  EXPECT_EQ(recording->volumes.back(), 1.0f);
  EXPECT_EQ(recording->delays.back(), 0.0f);
  sounds->PlayTheme();
  EXPECT_EQ(recording->theme, "test/theme");

  // A clip left unset plays nothing.
  clips->TripleShot = AudioClip();
  recording->played.clear();
  sounds->PlayShotSound(Type::Triple);
  EXPECT_TRUE(recording->played.empty());
}

TEST_F(TrellgardSoundsTest, WithTheSoundSwitchOffNeitherTheThemeNorShotsNorHitsAreHeard) {
  MemoryFileStorage storage;
  PreferencesStore store(storage);
  // Produces no output but still tracks what is playing, over the real packaged sound bank, so a
  // missing clip could not pass for a muted one.
  SilentAudio audio{std::make_shared<SoundBank>(PackagedResources())};
  injector.Bind<IAudio>().ToValue(audio);
  injector.Bind<PreferencesStore>().ToValue(store);
  // One shared instance stands behind the interface, so the switch flipped below belongs to the
  // same service the board sounds play through.
  injector.Bind<ISounds, Sounds>().ToSingle<Sounds>();
  // The packaged clips, so the service really has something to play.
  const TrellgardSoundView packaged;
  // Pointers to members copy all six clips from a default-built view over the test paths, which do
  // not name packaged sounds.
  for (auto clip : {&TrellgardSoundView::Theme, &TrellgardSoundView::HitBlock, &TrellgardSoundView::SimpleShot,
                    &TrellgardSoundView::TripleShot, &TrellgardSoundView::CumulativeShot,
                    &TrellgardSoundView::ExplodeShot})
    clips->*clip = packaged.*clip;
  auto sounds = Make();
  injector.Get<ISounds>()->MusicEnabled(false);

  sounds->PlayTheme();
  // The theme is silenced by muting the music rather than by counting sounds, so it is checked
  // through the mute flag and the effects through PlayingCount.
  EXPECT_TRUE(audio.IsMusicMuted());
  sounds->PlayShotSound(Type::Simple);
  sounds->PlayShotSound(Type::Explode);
  sounds->PlayHitSound();
  EXPECT_EQ(audio.PlayingCount(), 0);

  injector.Get<ISounds>()->MusicEnabled(true);
  EXPECT_FALSE(audio.IsMusicMuted());
  sounds->PlayShotSound(Type::Cumulative);
  sounds->PlayHitSound();
  // One shot and one hit make two: the three effects requested while the switch was off are
  // dropped, not held back and played later.
  EXPECT_EQ(audio.PlayingCount(), 2);
}

TEST(TrellgardClipsTest, ThePackagedClipsAreShortAudibleUnclippedAndDistinct) {
  SoundBank bank(PackagedResources());
  const TrellgardSoundView defaults;
  std::vector<const SoundClip*> shots;
  for (const AudioClip* clip : {&defaults.HitBlock, &defaults.SimpleShot, &defaults.TripleShot,
                                &defaults.CumulativeShot, &defaults.ExplodeShot}) {
    const SoundClip& sound = bank.Clip(clip->Path);
    EXPECT_GT(sound.Duration(), 0.03) << clip->Path;
    EXPECT_LT(sound.Duration(), 0.3) << clip->Path << ": fired many times a turn, it must be short";
    EXPECT_GT(sound.Peak(), 0.1f) << clip->Path;
    // Full scale is 1.0, so a peak below 0.99 leaves a little headroom and rules out samples
    // pressed against the limit.
    EXPECT_LT(sound.Peak(), 0.99f) << clip->Path;
    shots.push_back(&sound);
  }
  // Compares addresses in the bank, not samples. Five clips give ten pairs, each checked once
  // because j starts after i.
  for (std::size_t i = 0; i < shots.size(); ++i)
    for (std::size_t j = i + 1; j < shots.size(); ++j) EXPECT_NE(shots[i], shots[j]);
  const SoundClip& theme = bank.Clip(defaults.Theme.Path);
  EXPECT_GT(theme.Duration(), 5.0) << "the theme is a loop of several bars";
  EXPECT_LT(theme.Peak(), 0.99f);
}

}  // namespace
}  // namespace mg::test
