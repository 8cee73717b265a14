// The slot: its highlight flags, seating and letting go of defenders, putting one back,
// and the packaged slot templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BoardHostFixture.h"
#include "board/defenders/DefenderPlaceholder.h"
#include "board/defenders/DefenderView.h"
#include "platform/log/Log.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"

namespace mg::test {
namespace {

// Builds slots and defenders in code on a board host. Every slot from MakeSlot reports its
// property changes into the one notified list, in the order they are raised, so a test clears the
// list before the step it wants to look at.
class Slots : public ::testing::Test {
 protected:
  // The listener is added after the component exists, so only changes from later calls are
  // recorded.
  DefenderPlaceholder& MakeSlot(glm::vec3 position = {0, 0, 0}) {
    DefenderPlaceholder& slot = board.Make("Slot", position).AddComponent<DefenderPlaceholder>();
    slot.PropertyChanged.AddListener(scope, notified,
                                     [](std::vector<std::string>& out, const std::string& name) { out.push_back(name); });
    return slot;
  }
  // The shadow is a child of the defender and starts inactive, which gives the shadow lock
  // something to act on when a test locks or unbinds the defender.
  DefenderView& MakeDefender(const std::string& name, glm::vec3 position = {0, 0, 0}) {
    GameObject& root = board.Make(name, position);
    DefenderView& view = root.AddComponent<DefenderView>();
    GameObject& shadow = board.Make(name + "Shadow", position, &root);
    shadow.SetActive(false);
    view.shadow = Handle<GameObject>(shadow);
    return view;
  }
  /// The defenders under the slot that are not being destroyed.
  static int Seated(const DefenderPlaceholder& slot) {
    return static_cast<int>(slot.GetComponentsInChildren<DefenderView>(true).size());
  }

  BoardHostFixture board;
  Lifetime scope;
  std::vector<std::string> notified;
};

TEST_F(Slots, HighlightFlagsFollowTheirTruthTable) {
  struct Case {
    bool place, merge, cantPlace, dragged;
    // CanPlace, CanMerge, CanNotPlace, DragTarget, DragTargetNotAvailable, DragTargetAvailable
    bool flags[6];
  };
  // All sixteen input combinations, which come down to a few rules: cantPlace beats the other two,
  // and merge beats place. DragTarget simply follows dragged. Its two variants need dragged as
  // well, one together with cantPlace, the other with place or merge and no cantPlace. For example
  // place, merge and dragged give CanMerge, DragTarget and DragTargetAvailable, while dragged
  // alone gives only DragTarget.
  const Case cases[] = {
      {false, false, false, false, {false, false, false, false, false, false}},
      {false, false, false, true, {false, false, false, true, false, false}},
      {true, false, false, false, {true, false, false, false, false, false}},
      {true, false, false, true, {true, false, false, true, false, true}},
      {false, true, false, false, {false, true, false, false, false, false}},
      {false, true, false, true, {false, true, false, true, false, true}},
      {true, true, false, false, {false, true, false, false, false, false}},
      {true, true, false, true, {false, true, false, true, false, true}},
      {false, false, true, false, {false, false, true, false, false, false}},
      {false, false, true, true, {false, false, true, true, true, false}},
      {true, false, true, false, {false, false, true, false, false, false}},
      {true, false, true, true, {false, false, true, true, true, false}},
      {false, true, true, false, {false, false, true, false, false, false}},
      {false, true, true, true, {false, false, true, true, true, false}},
      {true, true, true, false, {false, false, true, false, false, false}},
      {true, true, true, true, {false, false, true, true, true, false}},
  };
  // One slot runs through all the cases, so a flag left over from the case before shows up as a
  // failure.
  DefenderPlaceholder& slot = MakeSlot();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "place " << c.place << " merge " << c.merge << " cantPlace " << c.cantPlace
                                    << " dragged " << c.dragged);
    slot.Highlight(c.place, c.merge, c.cantPlace);
    slot.DragHighlight(c.dragged);
    const bool got[6] = {slot.CanPlaceAnimation(),  slot.CanMergeAnimation(),
                         slot.CanNotPlaceAnimation(), slot.DragTargetAnimation(),
                         slot.DragTargetNotAvailableAnimation(), slot.DragTargetAvailableAnimation()};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(got[i], c.flags[i]) << "flag " << i;
  }
}

TEST_F(Slots, AFlagNotifiesOnlyWhenItChanges) {
  DefenderPlaceholder& slot = MakeSlot();
  slot.Highlight(true, false, false);
  slot.DragHighlight(true);
  EXPECT_EQ(notified, (std::vector<std::string>{"CanPlaceAnimation", "DragTargetAnimation", "DragTargetAvailableAnimation"}));
  notified.clear();
  // Repeating the same inputs must stay silent, so listeners are not told of a change that did not
  // happen.
  slot.Highlight(true, false, false);
  slot.DragHighlight(true);
  EXPECT_TRUE(notified.empty());
  // Highlight announces the flag that goes off before the one that comes on. The slot is still a
  // drag target, but this call raises no notification for the drag flags.
  slot.Highlight(false, false, true);
  EXPECT_EQ(notified, (std::vector<std::string>{"CanPlaceAnimation", "CanNotPlaceAnimation"}));
}

TEST_F(Slots, SeatingWhereOneStandsLeavesOnlyTheNewOneAndWarns) {
  DefenderPlaceholder& slot = MakeSlot({2.2f, 0, -1});
  DefenderView& first = MakeDefender("First");
  // Position, scale and rotation all differ from the slot's, so the checks below can tell which
  // are kept and which are reset.
  DefenderView& second = MakeDefender("Second", {5, 1, 5});
  second.transform().SetLocalScale(glm::vec3(1.2f));
  second.transform().SetEulerAngles({0, 30, 0});
  slot.SetDefender(&first);
  EXPECT_EQ(notified, (std::vector<std::string>{"Empty", "Defender"}));
  // Seating the second defender destroys the first, so its fate is read through a handle and not
  // through the reference.
  const Handle<DefenderView> firstHandle(first);
  LogCapture log;
  slot.SetDefender(&second);
  EXPECT_EQ(log.Count("placeholder is not empty"), 1);
  EXPECT_FALSE(firstHandle.Valid());
  EXPECT_EQ(slot.Defender(), &second);
  EXPECT_EQ(second.transform().Parent(), &slot.transform());
  // Only the position gives way: the defender lands on the slot's origin while its world scale and
  // rotation survive the new parent.
  EXPECT_EQ(second.transform().LocalPosition(), glm::vec3(0));
  EXPECT_NEAR(second.transform().LossyScale().x, 1.2f, 1e-5) << "the world scale is kept";
  EXPECT_NEAR(second.transform().EulerAngles().y, 30, 1e-3) << "the world rotation is kept";
  // The children are counted after a frame, when the replaced defender must no longer show up
  // under the slot.
  board.Frame();
  EXPECT_EQ(Seated(slot), 1);
}

TEST_F(Slots, RemovingDestroysUnbindingLetsGoAndAnEmptySlotStaysQuiet) {
  DefenderPlaceholder& slot = MakeSlot();
  // Both calls are allowed on an empty slot and do nothing, so callers need not check first and
  // listeners hear nothing.
  slot.RemoveDefender();
  slot.UnbindDefender();
  EXPECT_TRUE(notified.empty());

  DefenderView& kept = MakeDefender("Kept");
  slot.SetDefender(&kept);
  // The lock is set only so that unbinding has something to undo.
  kept.LockShadowPosition();
  notified.clear();
  // Unbinding and removing leave the slot in the same empty state but differ for the defender:
  // here it lives on and can be seated elsewhere, below it is destroyed.
  slot.UnbindDefender();
  EXPECT_TRUE(slot.Empty());
  EXPECT_FALSE(kept.shadowLocked) << "the shadow lock goes with the slot";
  EXPECT_FALSE(kept.IsDestroyed());
  EXPECT_EQ(notified, (std::vector<std::string>{"Empty", "Defender"}));

  DefenderView& removed = MakeDefender("Removed");
  slot.SetDefender(&removed);
  // The handle is taken while the defender is alive, because the reference may not be used after
  // the removal.
  const Handle<DefenderView> handle(removed);
  slot.RemoveDefender();
  EXPECT_TRUE(slot.Empty());
  EXPECT_FALSE(handle.Valid());
}

TEST_F(Slots, ARefusedDropPutsTheDefenderBackOnTheSlot) {
  DefenderPlaceholder& slot = MakeSlot({1.1f, 0, -2});
  DefenderView& view = MakeDefender("View");
  slot.SetDefender(&view);
  // Detaching and lifting the defender puts it where a drag would leave it, away from the slot and
  // without a parent.
  view.transform().SetParent(nullptr, true);
  view.transform().SetPosition({3, 0.8f, 1});
  slot.ResetDefenderPosition();
  EXPECT_EQ(view.transform().Parent(), &slot.transform()) << "re-parented at once";
  // The parent changes in the call itself, but the way back is animated, so the position is
  // compared only after the full duration and three more steps to cover rounding to whole frames.
  board.Seconds(slot.resetPositionAnimationDuration + 3 * board.step);
  EXPECT_NEAR(glm::length(view.transform().Position() - slot.transform().Position()), 0, 1e-5);
}

TEST_F(Slots, ThePackagedSlotsStartClearAndOnlyTheGridSlotTakesDrops) {
  GameObject& grid = board.host.Scenes().Instantiate("Defenders/Slot");
  GameObject& spawn = board.host.Scenes().Instantiate("Defenders/SpawnSlot");
  board.Frame();
  DefenderPlaceholder* gridSlot = grid.GetComponent<DefenderPlaceholder>();
  DefenderPlaceholder* spawnSlot = spawn.GetComponent<DefenderPlaceholder>();
  ASSERT_NE(gridSlot, nullptr);
  ASSERT_NE(spawnSlot, nullptr);
  EXPECT_TRUE(gridSlot->CanBeDragTarget());
  EXPECT_FALSE(spawnSlot->CanBeDragTarget());
  ASSERT_TRUE(gridSlot->highlight.Valid());
  // With a shared material, fading one slot would change the alpha of every slot that uses it.
  EXPECT_TRUE(gridSlot->highlight->HasOwnMaterial()) << "each slot fades its own highlight";
  EXPECT_EQ(gridSlot->highlight->material()->BaseColor().a, 0);
  ASSERT_TRUE(gridSlot->dragHighlight.Valid());
  EXPECT_FALSE(gridSlot->dragHighlight->ActiveSelf());

  // A merge offer plus a drag makes DragTargetAvailable true, the flag that brings up the marker.
  gridSlot->Highlight(false, true, false);
  gridSlot->DragHighlight(true);
  // The highlight fades over time, so it is read after 0.3 seconds: by then it must be past half,
  // and after the same time again fully back at 0.
  board.Seconds(0.3);
  EXPECT_TRUE(gridSlot->dragHighlight->ActiveSelf()) << "the marker shows on an available drop target";
  EXPECT_GT(gridSlot->highlight->material()->BaseColor().a, 0.5f);
  gridSlot->DragHighlight(false);
  gridSlot->Highlight(false, false, false);
  board.Seconds(0.3);
  EXPECT_FALSE(gridSlot->dragHighlight->ActiveSelf());
  EXPECT_EQ(gridSlot->highlight->material()->BaseColor().a, 0);
}

}  // namespace
}  // namespace mg::test
