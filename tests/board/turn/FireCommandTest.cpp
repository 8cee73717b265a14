/*
 * Follows a volley from the fire signal to the start of the enemies' move. The guns here hold
 * their volleys open until the test completes them, so it can step through updates and see what
 * the command is waiting for. Hits reported by a gun must reach both the sounds and the score, and
 * the move starts once no defender is still firing. The start is recorded as an update count,
 * which shows when it came as well as that it did.
 */
#include "board/turn/FireCommand.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "TurnFakes.h"
#include "board/guns/GunBaseView.h"
#include "core/sounds/ISounds.h"
#include "platform/log/Log.h"

namespace mg::test {
namespace {

// A gun whose volley ends when the test says so; it reports its shot and its hits then.
class HeldGun : public GunBaseView {
 public:
  // Stays pending until a test sets a result or an exception, which is how the length of a volley
  // is controlled.
  TaskCompletionSource<void> volley;
  DamageCallback onDamage;
  Task<void> Fire(DamageCallback onDamageDealt, ShotCallback onShot) override {
    // Kept beyond the call so that a test can report a hit long after the fire's dispatch has
    // returned.
    onDamage = std::move(onDamageDealt);
    // The shot is reported inside Fire itself, so its sound is already recorded when the dispatch
    // returns. The callback may be empty, hence the check.
    if (onShot) onShot();
    return volley.GetTask();
  }
  Task<void> SingleShot(DamageCallback, int) override { return Task<void>::CompletedTask(); }

 protected:
  std::string DefaultBulletPrefab() const override { return {}; }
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

// Only the list of defenders is filled by the tests; placeholders and positions are left empty.
class FakeDefenceField : public IDefenceField {
 public:
  std::vector<DefenderView*> defenders;
  std::vector<DefenderPlaceholder*> GetAllPlaceholders() const override { return {}; }
  std::vector<DefenderView*> GetAllDefenders() const override { return defenders; }
  DefenderPlaceholder* GetSpawnPlaceholder() const override { return nullptr; }
  glm::vec3 GetPlaceholderPosition(int) const override { return {}; }
  void LevelCompleteAnimation() override {}
  void FillStartDefenders(const std::vector<DefenderModel>&) override {}
};

class RecordingScore : public IScoreManager {
 public:
  std::vector<DamageReceivedData> hits;
  void OnBlockReceiveDamage(const DamageReceivedData& data) override { hits.push_back(data); }
};

class Fire : public TurnFixture {
 protected:
  Fire() {
    // The view keeps its default clips, which is why the tests below expect packaged paths such as
    // Sounds/shot_simple.
    scenes.CreateGameObject("Sounds").AddComponent<TrellgardSoundView>();
    injector.Bind<SceneManager>().ToValue(scenes);
    injector.Bind<ISounds>().ToValue(soundService);
    injector.Bind<IDefenceField>().ToValue(defence);
    injector.Bind<IScoreManager>().ToValue(score);
    injector.Bind<TrellgardSounds>().ToSingle();
    BindCommands();
    // Subscribed after the commands are bound, on the signal that the end of the fire should
    // raise.
    injector.Get<EnemyMoveStart>()->AddListener(listeners, *this, &Fire::OnMoveStart);
  }

  // Builds a defender with its gun as a child object, so destroying the defender takes the gun
  // along. The gun is returned for the test to control, and the defender is left in lastDefender.
  HeldGun& Defender() {
    GameObject& object = scenes.CreateGameObject("Defender");
    HeldGun& gun = scenes.CreateGameObject("Gun", &object.transform()).AddComponent<HeldGun>();
    DefenderView& view = object.AddComponent<DefenderView>();
    view.guns.emplace_back(&gun);
    defence.defenders.push_back(&view);
    lastDefender = &object;
    return gun;
  }
  // Stores the number of updates so far: 0 means that the move started within the dispatch itself.
  void OnMoveStart() { moveStartedAt.push_back(updates); }
  void FireNow() { injector.Get<FireStartSignal>()->Dispatch(); }

  RecordingSounds soundService;
  FakeDefenceField defence;
  RecordingScore score;
  std::vector<int> moveStartedAt;
  GameObject* lastDefender = nullptr;
};

TEST_F(Fire, HitsAreHeardAndScoredAndTheMoveStartsOnceTheLastVolleyHasEnded) {
  HeldGun& first = Defender();
  HeldGun& second = Defender();
  LogCapture capture;
  FireNow();
  // One shot per defender, both recorded before any update has run.
  EXPECT_EQ(soundService.played, (std::vector<std::string>{"Sounds/shot_simple", "Sounds/shot_simple"}));
  EXPECT_TRUE(moveStartedAt.empty()) << "the fire's dispatch returns before any shot lands";

  first.onDamage(DamageReceivedData(5, 1, 0));
  EXPECT_EQ(score.hits, (std::vector<DamageReceivedData>{DamageReceivedData(5, 1, 0)}));
  EXPECT_EQ(soundService.played.back(), "Sounds/block_hit");
  // Two updates pass after this with the second gun still pending, so a command that waited for
  // just one volley would show up here.
  first.volley.SetResult();
  Update();
  Update();
  EXPECT_TRUE(moveStartedAt.empty()) << "one defender still fires";

  // A volley that throws counts as ended and its message is logged; otherwise one faulty gun would
  // hold up the turn for good.
  second.volley.SetException(std::make_exception_ptr(std::runtime_error("jammed")));
  Update();
  // Two updates were spent waiting, so the move begins on the third.
  EXPECT_EQ(moveStartedAt, (std::vector<int>{3})) << "a failed volley ends the fire as well";
  EXPECT_TRUE(capture.Contains("jammed"));
  // Further updates must not raise the signal again, as each one would begin another enemy move.
  for (int i = 0; i < 5; ++i) Update();
  EXPECT_EQ(moveStartedAt.size(), 1u) << "the move starts once";
}

TEST_F(Fire, WithNoDefenderTheMoveStartsInsideTheFireDispatch) {
  FireNow();
  // With nothing to wait for, no update is needed: the recorded count is 0.
  EXPECT_EQ(moveStartedAt, (std::vector<int>{0}));
}

TEST_F(Fire, ADefenderGoneMidFireDoesNotKeepTheTurnWaiting) {
  HeldGun& staying = Defender();
  Defender();
  // Picks up the second defender, whose gun is deliberately never completed.
  GameObject* leaving = lastDefender;
  FireNow();
  staying.volley.SetResult();
  Update();
  EXPECT_TRUE(moveStartedAt.empty());
  // Its volley can never end now: the defender took it along.
  Destroy(leaving);
  // Destruction takes effect at the end of the frame, so this has to run before the update that is
  // expected to notice the loss.
  scenes.EndOfFrame();
  Update();
  // The first update still waits for the leaving defender; the second finds it gone and starts the
  // move.
  EXPECT_EQ(moveStartedAt, (std::vector<int>{2}));
}

}  // namespace
}  // namespace mg::test
