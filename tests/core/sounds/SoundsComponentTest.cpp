/*
 * Checks that a sounds component finds its clip holder in the scenes when the injector makes it,
 * and plays that holder's clips through the injected ISounds. A recording ISounds keeps the path
 * of each clip it is asked to play, which the tests compare. Holders are placed in the scene
 * before the component is made, since its View is expected to be set by then.
 */
#include "core/sounds/SoundsComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/di/Injector.h"
#include "platform/scene/SceneManager.h"

namespace mg::test {
namespace {

class BoardClips : public Component {
 public:
  AudioClip Merge{"Sounds/merge"};
};

class RecordingSounds final : public ISounds {
 public:
  bool MusicEnabled() const override { return true; }
  void MusicEnabled(bool) override {}
  void PlayTheme(const AudioClip&) override {}
  SoundHandle PlaySound(const AudioClip& clip, float, float) override {
    played.push_back(clip.Path);
    return 1;
  }
  void Mute() override {}
  void Unmute() override {}
  std::vector<std::string> played;
};

class BoardSounds : public SoundsComponent<BoardClips> {
 public:
  // The one check on View covers both a holder that was never found and one destroyed later.
  void OnMerge() {
    if (View) Sounds->PlaySound(View->Merge);
  }
};

class SoundsComponentTest : public ::testing::Test {
 protected:
  SoundsComponentTest() {
    injector.Bind<ISounds>().ToValue(sounds);
    injector.Bind<SceneManager>().ToValue(scenes);
    scenes.CreateScene("Game");
  }
  // The sounds and the scenes are declared before the injector that is bound to them, so they are
  // destroyed after it.
  std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>();
  SceneManager scenes;
  Injector injector;
};

// The hidden holder is created first and must be passed over because it is inactive. "More" is
// active but comes later, so only "Clips", with its default path, can yield "Sounds/merge".
TEST_F(SoundsComponentTest, FindsTheFirstActiveClipHolderAndPlaysItsClips) {
  GameObject& hidden = scenes.CreateGameObject("Hidden");
  hidden.AddComponent<BoardClips>().Merge = "Sounds/hidden";
  hidden.SetActive(false);
  scenes.CreateGameObject("Clips").AddComponent<BoardClips>();
  scenes.CreateGameObject("More").AddComponent<BoardClips>().Merge = "Sounds/second";

  auto board = injector.Make<BoardSounds>();
  ASSERT_TRUE(board->View);
  board->OnMerge();
  EXPECT_EQ(sounds->played, std::vector<std::string>{"Sounds/merge"});
}

TEST_F(SoundsComponentTest, NoClipHolderLeavesTheViewEmpty) {
  auto board = injector.Make<BoardSounds>();
  EXPECT_FALSE(board->View);
  board->OnMerge();
  EXPECT_TRUE(sounds->played.empty());
}

// No frame runs between Destroy and OnMerge, so View has to read as empty straight after the
// destruction.
TEST_F(SoundsComponentTest, DestroyedClipHolderIsNoLongerPlayed) {
  GameObject& clips = scenes.CreateGameObject("Clips");
  clips.AddComponent<BoardClips>();
  auto board = injector.Make<BoardSounds>();
  scenes.Destroy(clips);
  board->OnMerge();
  EXPECT_TRUE(sounds->played.empty());
}

}  // namespace
}  // namespace mg::test
