// The defence side of the packaged board: drop highlights, floors, the idle sway, the exit
// run, the clear, and the lock's answer to a tap on the spawn slot.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "board/field/LockedKeysView.h"
#include "board/styles/LevelStyle.h"
#include "platform/input/Gesture.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/world/CameraComponent.h"
#include "platform/world/MaterialLibrary.h"
#include "platform/world/MeshRenderer.h"
#include "tests/board/field/FieldTestSupport.h"

namespace mg::test {
namespace {

// Adds short access to the defence field, its slots and the spawn slot to the shared fixture,
// which supplies the built board and the signals.
class DefenceFieldBoard : public FieldFixture {
 protected:
  DefenseFieldView& Defence() { return *field.DefenceField(); }
  // The index is the position in GetAllPlaceholders, and at() throws when no slot has it, for
  // example before a level is built.
  DefenderPlaceholder& Slot(int index) { return *field.GetAllPlaceholders().at(std::size_t(index)); }
  DefenderPlaceholder& SpawnSlot() { return *field.SpawnView()->simpleDefenderPlaceholder; }
  // The three highlight flags of a slot as one value; the defaulted comparison lets a test check
  // them together, so an extra light fails as well as a missing one.
  struct Lights {
    bool place, merge, cantPlace;
    bool operator==(const Lights&) const = default;
  };
  static Lights Of(const DefenderPlaceholder& slot) {
    return {slot.CanPlaceAnimation(), slot.CanMergeAnimation(), slot.CanNotPlaceAnimation()};
  }
  // Seats a defender of a chosen level and lock state directly in the spawn slot, so the test does
  // not depend on the spawn count.
  void OfferSpawn(int level, bool locked) {
    Seat(DefenderModel(DefenderModel::DefenderType::Simple, level, locked), Handle<DefenderPlaceholder>(&SpawnSlot()));
  }
};

TEST_F(DefenceFieldBoard, ATouchedDefenderLightsWhereItMayGo) {
  Build();
  // Slots 0 and 1 hold equal levels and can merge; slot 2 holds a higher one and cannot merge with
  // them.
  SeatAt(0, 3);
  SeatAt(1, 3);
  SeatAt(2, 5);
  const Lights none{false, false, false};
  const Lights place{true, false, false};
  const Lights merge{false, true, false};  // a merge shows instead of a place
  const Lights forbidden{false, false, true};

  // From the grid: empty slots and other defenders (a swap) are places, equals merge.
  tap.Dispatch(Handle<DefenderPlaceholder>(&Slot(0)));
  EXPECT_EQ(Of(Slot(1)), merge);
  EXPECT_EQ(Of(Slot(2)), place);
  EXPECT_EQ(Of(Slot(10)), place);
  // Ending the touch must put out all the lights, or the next tap would be judged on leftovers.
  tapEnd.Dispatch();
  for (DefenderPlaceholder* slot : field.GetAllPlaceholders()) EXPECT_EQ(Of(*slot), none) << slot->ActualIndex;

  // From the spawn slot: empty slots are places, equals merge, the others are forbidden.
  OfferSpawn(3, false);
  // Unlike a defender on the grid, one from the spawn slot cannot swap, so slot 2 turns from a
  // place into a forbidden slot.
  tap.Dispatch(Handle<DefenderPlaceholder>(&SpawnSlot()));
  EXPECT_EQ(Of(Slot(0)), merge);
  EXPECT_EQ(Of(Slot(2)), forbidden);
  EXPECT_EQ(Of(Slot(4)), place);
  tapEnd.Dispatch();

  // The tutorial may switch slots off; what is forbidden stays forbidden.
  tutorial.accepts = [&](const DefenderPlaceholder*, const DefenderPlaceholder* to) { return to == &Slot(4); };
  // With slot 4 alone accepted, slot 5 loses its place light and slot 0 its merge light, while
  // slot 2 keeps the forbidden one.
  tap.Dispatch(Handle<DefenderPlaceholder>(&SpawnSlot()));
  EXPECT_EQ(Of(Slot(4)), place);
  EXPECT_EQ(Of(Slot(5)), none);
  EXPECT_EQ(Of(Slot(0)), none);
  EXPECT_EQ(Of(Slot(2)), forbidden);
  tapEnd.Dispatch();
  // The filter is removed so that the dark slots in the next check can come from the lock alone.
  tutorial.accepts = nullptr;

  // A locked spawn defender lights nothing.
  SpawnSlot().RemoveDefender();
  board.Frame();
  OfferSpawn(3, true);
  tap.Dispatch(Handle<DefenderPlaceholder>(&SpawnSlot()));
  for (DefenderPlaceholder* slot : field.GetAllPlaceholders()) EXPECT_EQ(Of(*slot), none) << slot->ActualIndex;
}

TEST_F(DefenceFieldBoard, FloorsAlternateByIndexStripedOnAnEvenWidth) {
  // A copy of the packaged model, so widening the field here leaves the settings as they were.
  FieldModel even = settings.GetFieldByName("Default");
  even.width = 6;
  field.BuildLevel(even);
  board.Frame();
  LevelStyle style;
  style.ID = "test";
  style.DefenceCellMaterials = {"Materials/Styles/MeadowDefenceA", "Materials/Styles/MeadowDefenceB"};
  field.SetStyle(style);
  // Floors are told apart by comparing material pointers, which relies on the library returning
  // the same object for the same path.
  const Material* a = MaterialLibrary::Load(style.DefenceCellMaterials[0]).get();
  const std::vector<DefenderPlaceholder*> slots = field.GetAllPlaceholders();
  ASSERT_EQ(slots.size(), 18u);
  // Six columns: every row repeats the one below, so each column keeps one floor.
  for (const DefenderPlaceholder* slot : slots) {
    // On six columns the slot above index 2 is index 8, also even, so both get the first material.
    // With seven columns it would be index 9, and the floor would be chequered.
    EXPECT_EQ(slot->mesh->sharedMaterial().get() == a, slot->LineIndex % 2 == 0) << slot->ActualIndex;
  }
  struct Case {
    int i, j;
    bool odd;
  };
  // The expected answer is true when i + j is even: 3 + 1 = 4 gives true, 1 + 0 = 1 gives false. A
  // negative j follows the same rule, as 5 - 1 = 4 gives true.
  for (const Case& c : {Case{0, 0, true}, Case{1, 0, false}, Case{0, 1, false}, Case{3, 1, true}, Case{2, 2, true},
                        Case{5, -1, true}}) {
    EXPECT_EQ(DefenseFieldView::IsPlaceholderIndexIsOdd(c.i, c.j), c.odd) << c.i << "," << c.j;
  }
}

TEST_F(DefenceFieldBoard, DefendersSwayWhileIdleAndStopAtTheirEnd) {
  Build();
  for (int index : {0, 4, 9, 13}) SeatAt(index, 2);
  // A share of 1 picks every defender, which makes the count of animations predictable: four
  // seated, four sways.
  Defence().defendersToAnimatePercent = 1;
  field.SetIdleAnimation(true);
  EXPECT_EQ(Defence().idleAnimations.size(), 4u);
  field.SetIdleAnimation(true);  // a later hint adds to the sways running
  EXPECT_EQ(Defence().idleAnimations.size(), 8u);
  // Waiting beyond the shortest delay gives sways time to begin, so the stop below can catch
  // defenders already turned.
  board.Seconds(Defence().minIdleDelay + 0.5);
  field.SetIdleAnimation(false);
  EXPECT_TRUE(Defence().idleAnimations.empty());
  for (DefenderView* defender : field.GetAllDefenders()) {
    // The remainder brings the angle into -180 to 180, so 350 degrees counts as -10. A stopped
    // defender may stay turned, but not beyond the sway's own limit.
    EXPECT_LE(std::abs(std::remainder(defender->transform().LocalEulerAngles().y, 360.0f)),
              Defence().randomIdleRotation + 0.01f);
  }
  Defence().defendersToAnimatePercent = 0;
  field.SetIdleAnimation(true);
  EXPECT_TRUE(Defence().idleAnimations.empty());
  // Without a grid there is nothing to sway.
  clear.Dispatch();
  Defence().defendersToAnimatePercent = 1;
  field.SetIdleAnimation(true);
  EXPECT_TRUE(Defence().idleAnimations.empty());
}

// Covers two ways a level ends: the run moves defenders forward along z but leaves them on the
// board, and the clear then removes them, the slots and the spawn offer.
TEST_F(DefenceFieldBoard, ALevelCompleteRunsTheDefendersOffAndAClearEmptiesTheBoard) {
  Build();
  DefenderView& a = SeatAt(3, 2);
  DefenderView& b = SeatAt(17, 4);
  const float za = a.transform().Position().z;
  const float zb = b.transform().Position().z;
  field.LevelCompleteAnimation();
  board.Seconds(0.5);
  EXPECT_GT(a.transform().Position().z, za + 1);
  EXPECT_GT(b.transform().Position().z, zb + 1);

  field.SetStartSpawnLevel(1);
  // The spawn slot is filled first, so the clear has something to take from it as well as from the
  // grid.
  field.SpawnDefender(false, true, false);
  ASSERT_FALSE(SpawnSlot().Empty());
  clear.Dispatch();
  board.Frame();
  EXPECT_TRUE(field.GetAllPlaceholders().empty());
  EXPECT_TRUE(field.GetAllDefenders().empty());
  EXPECT_TRUE(SpawnSlot().Empty());
  // Searching the scenes also finds a view that was dropped from the field's list but is still
  // alive.
  EXPECT_TRUE(board.host.Scenes().FindObjectsOfType<DefenderView>().empty());
}

TEST_F(DefenceFieldBoard, TappingTheLockedSpawnDefenderShakesTheLock) {
  Build();
  field.SetStartSpawnLevel(1);
  field.SetSpawnCount(48);  // level 4: two keys
  field.SpawnDefender(false, false, false);
  board.Frame();
  DefenderSpawnView& spawn = *field.SpawnView();
  Transform& lock = spawn.lockImage->transform();
  ASSERT_TRUE(spawn.lockImage->ActiveInHierarchy());
  LockedKeysView* pips = spawn.GetComponentInChildren<LockedKeysView>(true);
  ASSERT_NE(pips, nullptr);
  EXPECT_EQ(pips->Pips(), 2);
  EXPECT_EQ(pips->LitPips(), 0);
  EXPECT_GE(board.host.Gestures().ListenerCount(GestureType::Tap), 1);

  CameraComponent& camera = *CameraComponent::Main(board.host.Scenes());
  Gesture onSlot;
  onSlot.Type = GestureType::Tap;
  // The slot's world position is projected to the screen, and the conversion to vec2 drops the
  // depth, leaving a tap point over the slot.
  onSlot.Position = glm::vec2(camera.WorldToScreenPoint(SpawnSlot().transform().Position()));
  Gesture elsewhere = onSlot;
  elsewhere.Position = glm::vec2(camera.WorldToScreenPoint(Slot(0).transform().Position()));
  EXPECT_TRUE(spawn.IsGestureOverObject(onSlot));
  EXPECT_FALSE(spawn.IsGestureOverObject(elsewhere));

  // A tap on another slot must leave the lock alone; it is checked halfway through the effect,
  // when a real shake is well above scale 1.
  spawn.OnTap(elsewhere);
  board.Seconds(spawn.tapEffectDuration / 2);
  EXPECT_NEAR(lock.LocalScale().x, 1, 1e-4);
  spawn.OnTap(onSlot);
  board.Seconds(spawn.tapEffectDuration / 2);
  EXPECT_GT(lock.LocalScale().x, 1.05f);
  // Half of the effect has already run, so a further full duration is past its end and the scale
  // must be back at 1.
  board.Seconds(spawn.tapEffectDuration);
  EXPECT_NEAR(lock.LocalScale().x, 1, 1e-4);

  // One key lands: one pip lit. The second unlocks: the lock goes and a tap does nothing.
  field.AddOneKey(true);
  board.Frame();
  EXPECT_EQ(pips->LitPips(), 1);
  field.AddOneKey(true);
  // The lock is hidden after an animation, so the test waits for disableDuration and a little more
  // before checking it.
  board.Seconds(spawn.disableDuration + 0.1);
  EXPECT_FALSE(spawn.lockImage->ActiveSelf());
  spawn.OnTap(onSlot);
  board.Seconds(spawn.tapEffectDuration / 2);
  EXPECT_NEAR(lock.LocalScale().x, 1, 1e-4);
}

}  // namespace
}  // namespace mg::test
