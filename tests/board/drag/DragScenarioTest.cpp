// The player's hand on the packaged board: pointer presses, movements and releases go
// through the host's gesture recogniser, as a finger on the screen does, and the drop turns
// into the move the bound commands carry out.
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "board/drag/DefenderPlayerActionProvider.h"
#include "board/drag/DefenderSellView.h"
#include "board/drag/DragComponents.h"
#include "core/context/ContextView.h"
#include "core/context/ContextViews.h"
#include "platform/input/Input.h"
#include "platform/scene/physics/BoxCollider.h"
#include "platform/world/CameraComponent.h"
#include "tests/board/moves/MoveBoard.h"

namespace mg::test {
namespace {

using Strings = std::vector<std::string>;

/// The field as the drag input sees it, telling each idle switch.
class IdleWatch : public IEnemyField {
 public:
  // Keeps only a reference, so the wrapped field has to outlive this object. In DragBoard it is
  // the base class's turn.field, which is built before idleWatch and destroyed after it.
  explicit IdleWatch(IEnemyField& field) : field_(field) {}
  std::vector<bool> idle;
  BlockList* Enemies() override { return field_.Enemies(); }
  const FieldModel& GetFieldModel() const override { return field_.GetFieldModel(); }
  void SetDangerZone(const std::vector<bool>& values) override { field_.SetDangerZone(values); }
  void BuildLevel(const FieldModel& fieldModel) override { field_.BuildLevel(fieldModel); }
  void LoadField() override { field_.LoadField(); }
  void LoadEnemies(const SerializedGameField& gameField) override { field_.LoadEnemies(gameField); }
  void DestroyBottomLine() override { field_.DestroyBottomLine(); }
  void HalveHitPoints(bool destroyIfOne) override { field_.HalveHitPoints(destroyIfOne); }
  void SpawnEnemies(const BlockList& blocks) override { field_.SpawnEnemies(blocks); }
  void BuildBossWay(const std::vector<glm::ivec2>& waypoints, const std::vector<BossMoveDirection>& moves) override {
    field_.BuildBossWay(waypoints, moves);
  }
  void DestroyBossWay() override { field_.DestroyBossWay(); }
  void SetStyle(const LevelStyle& style) override { field_.SetStyle(style); }
  void SpawnGemsReward(const BlockList& blocks, glm::vec3 startPosition) override {
    field_.SpawnGemsReward(blocks, startPosition);
  }
  int AddOnBuildField(std::function<void()> listener) override { return field_.AddOnBuildField(std::move(listener)); }
  void RemoveOnBuildField(int id) override { field_.RemoveOnBuildField(id); }
  // The one call that is recorded as well as forwarded. Both true and false are kept in order of
  // arrival, so a test can tell a repeated start from a stop.
  void SetIdleAnimation(bool animation) override {
    idle.push_back(animation);
    field_.SetIdleAnimation(animation);
  }

 private:
  IEnemyField& field_;
};

// Fixture that adds the drag input to the move board. The constructor swaps in its bindings, makes
// the hand and the sell zone, then listens to the signals; each signal becomes a line of text in
// events, in the order it was raised. Preview targets go to their own list, because one drag can
// report several of them and they would clutter the event order the tests compare.
class DragBoard : public MoveBoard {
 public:
  DragBoard() {
    RegisterDragComponents();
    Injector& injector = turn.injector;
    // Each instantiation of Single has the same member pointer type, so they fit in one braced
    // list and are called in turn on this object.
    for (auto bind : {&DragBoard::Single<DefenderStartDrag>, &DragBoard::Single<ShowPlaceHintSignal>,
                      &DragBoard::Single<InterstitialAdRequested>, &DragBoard::Single<RewardedAdRequested>}) {
      (this->*bind)();
    }
    // The place hint test waits 11 seconds to get past this value, so a change here has to be
    // matched there.
    tutorialConfig.PlaceHint.Cooldown = 10;
    injector.Bind<TutorialConfig>().ToValue(tutorialConfig);
    // The existing field binding is replaced by the watch before the hand is made, so that the
    // drag input gets the watch and its idle switches are recorded on their way to the real field.
    injector.Unbind<IEnemyField>();
    injector.Bind<IEnemyField>().ToValue(idleWatch);
    ContextViews::Of(Scenes()).SetInjector(&injector);

    GameObject& hand = Scenes().CreateGameObject("Hand");
    // The scene object holds the component; provider is just a pointer for the tests to look
    // through, and so is sellView below.
    provider = &hand.AddComponent<DefenderPlayerActionProvider>();
    provider->draggingPlanePosition = kLift;
    // The sell zone lies beside the spawn slot, on the board's plane.
    GameObject& zone = Scenes().CreateGameObject("SellZone");
    // The zone's centre is 2.5 to the side in x and its box is 1.2 wide, so it covers x offsets
    // from 1.9 to 3.1 and leaves the spawn slot itself uncovered.
    zone.transform().SetPosition(SpawnSlot().transform().Position() + glm::vec3(2.5f, 0, 0));
    zone.AddComponent<BoxCollider>().size = {1.2f, 0.1f, 1.2f};
    sellView = &zone.AddComponent<DefenderSellView>();
    // The new components get a frame before the listeners are attached, so nothing raised during
    // that frame shows up in events or targets.
    turn.board.Frame();

    // The listeners call back into this very object, so the board must stay where it was built:
    // the tests make it as a local and don't copy or move it.
    injector.Get<DefenderTap>()->AddListener(listening, *this, &DragBoard::OnTap);
    injector.Get<DefenderTapEnd>()->AddListener(listening, *this, &DragBoard::OnTapEnd);
    injector.Get<DefenderStartDrag>()->AddListener(listening, *this, &DragBoard::OnStartDrag);
    injector.Get<DefenderEndDrag>()->AddListener(listening, *this, &DragBoard::OnEndDrag);
    injector.Get<DefenderMovedToCell>()->AddListener(listening, *this, &DragBoard::OnMove);
    injector.Get<DefenderSwapWith>()->AddListener(listening, *this, &DragBoard::OnSwap);
    injector.Get<DefenderMergeWith>()->AddListener(listening, *this, &DragBoard::OnMerge);
    injector.Get<DefenderSell>()->AddListener(listening, *this, &DragBoard::OnSell);
    injector.Get<ShowPlaceHintSignal>()->AddListener(listening, *this, &DragBoard::OnPlaceHint);
    injector.Get<DefenderDraggingTargetSignal>()->AddListener(listening, *this, &DragBoard::OnTarget);
  }

  void OnTap(const Handle<DefenderPlaceholder>& slot) { events.push_back("tap " + Name(slot.Get())); }
  void OnTapEnd() { events.push_back("tap end"); }
  void OnStartDrag(const Handle<DefenderView>&) { events.push_back("start drag"); }
  void OnEndDrag() { events.push_back("end drag"); }
  void OnMove(const DefenderSwapModel& m) {
    events.push_back("move " + Name(m.fromPlaceholder.Get()) + " to " + Name(m.toPlaceholder.Get()));
  }
  void OnSwap(const DefenderSwapModel& m) {
    events.push_back("swap " + Name(m.fromPlaceholder.Get()) + " with " + Name(m.toPlaceholder.Get()));
  }
  void OnMerge(const DefenderMergeModel& m) {
    events.push_back("merge " + Name(m.fromPlaceholder.Get()) + " into " + Name(m.toPlaceholder.Get()));
  }
  void OnSell(const DefenderSellModel& m) { events.push_back("sell " + Name(m.placeholder.Get())); }
  void OnPlaceHint() { events.push_back("place hint"); }
  // A null handle is recorded as "none", which is how a test sees that the preview has left the
  // slots.
  void OnTarget(const Handle<DefenderPlaceholder>& slot) { targets.push_back(Name(slot.Get())); }

  static constexpr glm::vec3 kLift{0, 0.8f, 0};

  SceneManager& Scenes() { return turn.board.host.Scenes(); }
  // Slots are told apart by address, not by content, so two slots with equal defenders still get
  // different names. A placeholder that is neither the spawn slot nor one of the numbered slots
  // gives "?", which makes a comparison fail visibly.
  std::string Name(const DefenderPlaceholder* slot) {
    if (slot == nullptr) return "none";
    if (slot == &SpawnSlot()) return "spawn";
    for (int i = 0; i < Slots(); ++i) {
      if (&Slot(i) == slot) return fmt::format("slot {}", i);
    }
    return "?";
  }
  // Goes through the main camera, so the points fit whatever view the board has at the moment of
  // the call. The depth is dropped, as a pointer has only two coordinates.
  glm::vec2 ScreenOf(glm::vec3 world) {
    const glm::vec3 screen = CameraComponent::Main(Scenes())->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }
  glm::vec2 ScreenOf(const GameObject& object) { return ScreenOf(object.transform().Position()); }
  glm::vec2 ScreenOf(const DefenderPlaceholder& slot) { return ScreenOf(slot.gameObject()); }

  /// One pointer sample, then an update.
  void Pointer(int finger, PointerPhase phase, glm::vec2 at) {
    // The sample is stamped with the unscaled clock and followed by a frame of its own, so a press
    // and its release are not handled in the same update.
    turn.board.host.GetInput().FeedPointer({finger, phase, at, turn.board.clock.UnscaledTime()});
    turn.board.Frame();
  }
  void Press(glm::vec2 at, int finger = 0) { Pointer(finger, PointerPhase::Down, at); }
  /// Moves in a few steps, as a finger does.
  void DragTo(glm::vec2 from, glm::vec2 to, int finger = 0) {
    // Starts at step 1 because the press has already reported the starting point, and the last
    // step lands exactly on the target. From x 100 to 180 the samples are 120, 140, 160 and 180.
    // Dividing by 4.0f matters: with whole numbers the first three steps would stay at the start.
    for (int step = 1; step <= 4; ++step) Pointer(finger, PointerPhase::Move, from + (to - from) * (step / 4.0f));
  }
  void Release(glm::vec2 at, int finger = 0) { Pointer(finger, PointerPhase::Up, at); }
  /// A whole drag of one finger from one point to another.
  void DragAndDrop(glm::vec2 from, glm::vec2 to) {
    Press(from);
    DragTo(from, to);
    Release(to);
  }
  // Measures the position relative to the parent, so a view counts as home when it sits on its
  // parent's origin, wherever that slot is on the board.
  bool AtHome(const DefenderView& view) { return glm::length(view.transform().LocalPosition()) < 1e-3f; }

  TutorialConfig tutorialConfig;
  // Initialised before the constructor body runs, which is why the body can already bind it; turn
  // comes from the base class and exists by then.
  IdleWatch idleWatch{turn.field};
  DefenderPlayerActionProvider* provider = nullptr;
  DefenderSellView* sellView = nullptr;
  Strings events;
  Strings targets;

 private:
  template <typename S>
  void Single() {
    turn.injector.Bind<S>().ToSingle();
  }
};

// The same gesture, from slot 0 to a target, gives a different move depending on what sits on the
// target: an equal level merges (2 and 2 become one 3), an empty slot takes the defender, and a
// different level trades places (1, 3 becomes 3, 1).
TEST(DragScenario, EachDropBecomesItsMove) {
  struct Case {
    const char* name;
    std::vector<int> levels;  // slots 0, 1, ...; 0 for empty
    int target;
    const char* signal;
    std::vector<int> after;  // levels after the move has played
  };
  const Case cases[] = {
      {"merge", {2, 2}, 1, "merge slot 0 into slot 1", {0, 3}},
      {"move", {2, 0, 0, 0}, 3, "move slot 0 to slot 3", {0, 0, 0, 2}},
      {"swap", {1, 3}, 1, "swap slot 0 with slot 1", {3, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new board for each case, so the counter of ended moves and the recorded events start
    // afresh and the final count of 1 belongs to this case alone.
    DragBoard board;
    for (std::size_t i = 0; i < c.levels.size(); ++i) {
      // Level 0 means that nothing is seated; the slot stays empty instead of getting a defender
      // of level 0.
      if (c.levels[i] > 0) board.Seat(board.Slot(int(i)), c.levels[i]);
    }
    board.Seat(board.SpawnSlot(), 5, true);
    board.DragAndDrop(board.ScreenOf(board.Slot(0)), board.ScreenOf(board.Slot(c.target)));
    // The whole list is compared, so order counts: the drag is closed first and the move signal
    // comes after it. Listeners to the move can rely on no drag being in progress.
    EXPECT_EQ(board.events, (Strings{"tap slot 0", "start drag", "tap end", "end drag", c.signal}));
    // Ending the drag adds no "none" of its own, so the last entry is still the slot that was
    // dropped on.
    EXPECT_EQ(board.targets.back(), fmt::format("slot {}", c.target)) << "the preview snapped onto the target";
    EXPECT_FALSE(board.provider->Dragging());
    EXPECT_EQ(board.provider->Held(), nullptr);
    // The levels are read after the move has played out, since a merge shows its result only at
    // the end.
    board.Settle();
    for (std::size_t i = 0; i < c.after.size(); ++i) EXPECT_EQ(board.LevelOn(board.Slot(int(i))), c.after[i]) << i;
    EXPECT_EQ(board.endMoves, 1);
  }
}

TEST(DragScenario, TheHeldDefenderFollowsTheFingerAndItsPreviewSnaps) {
  DragBoard board;
  DefenderView* held = board.Seat(board.Slot(0), 2);
  board.Seat(board.Slot(2), 4);
  const glm::vec2 start = board.ScreenOf(board.Slot(0));
  board.Press(start);
  // Pressing is enough to begin the drag; no movement has been fed yet.
  EXPECT_TRUE(board.provider->Dragging());
  EXPECT_TRUE(held->shadowLocked) << "the shadow stays on the slot";
  const glm::vec3 home = board.Slot(0).transform().Position();
  // The height is the slot's own plus the 0.8 of the dragging plane, with a tolerance of 0.05.
  EXPECT_NEAR(held->transform().Position().y, home.y + DragBoard::kLift.y, 0.05f) << "it jumps to the finger";

  // Walks the finger over an empty slot, an occupied one and finally the spawn slot, because each
  // gives a different preview: on the slot, raised by the lift, or none.
  board.DragTo(start, board.ScreenOf(board.Slot(1)));
  EXPECT_EQ(board.provider->Snapped(), &board.Slot(1));
  EXPECT_TRUE(board.Slot(1).DragTargetAnimation());
  EXPECT_LT(glm::length(held->snapLockedPosition - board.Slot(1).transform().Position()), 1e-3f)
      << "an empty slot shows the preview on the slot itself";
  board.DragTo(board.ScreenOf(board.Slot(1)), board.ScreenOf(board.Slot(2)));
  // The highlight has to leave the old slot when the preview snaps to another, or two slots would
  // look like targets at once.
  EXPECT_FALSE(board.Slot(1).DragTargetAnimation());
  EXPECT_LT(glm::length(held->snapLockedPosition - (board.Slot(2).transform().Position() + DragBoard::kLift)), 1e-3f)
      << "over a defender the preview is lifted";
  board.DragTo(board.ScreenOf(board.Slot(2)), board.ScreenOf(board.SpawnSlot()));
  EXPECT_EQ(board.provider->Snapped(), nullptr) << "the spawn slot is no target";
  EXPECT_EQ(board.targets.back(), "none");
  board.Release(board.ScreenOf(board.SpawnSlot()));
  EXPECT_FALSE(held->shadowLocked);
  board.Settle();
  // Released with nothing snapped, the defender keeps its seat in slot 0 and just travels back,
  // and the turn is not used up.
  EXPECT_EQ(board.Slot(0).Defender(), held);
  EXPECT_TRUE(board.AtHome(*held)) << "back on its slot";
  EXPECT_EQ(board.endMoves, 0);
}

TEST(DragScenario, DropsThatAreNoMoveSendTheDefenderBack) {
  struct Case {
    const char* name;
    bool outside;  // else: back onto its own slot
  };
  for (const Case& c : {Case{"outside the board", true}, Case{"onto its own slot", false}}) {
    SCOPED_TRACE(c.name);
    DragBoard board;
    DefenderView* held = board.Seat(board.Slot(0), 2);
    const glm::vec2 start = board.ScreenOf(board.Slot(0));
    // The point (2, 2) is close to a corner of the screen, away from every slot.
    const glm::vec2 drop = c.outside ? glm::vec2(2, 2) : start;
    board.Press(start);
    // The finger first visits the empty slot 3, a valid target, and then leaves it. A snap kept
    // from the way there would place the defender on slot 3, which the checks below would catch.
    board.DragTo(start, board.ScreenOf(board.Slot(3)));
    board.DragTo(board.ScreenOf(board.Slot(3)), drop);
    board.Release(drop);
    board.Settle();
    EXPECT_EQ(board.Slot(0).Defender(), held);
    EXPECT_TRUE(board.AtHome(*held));
    EXPECT_TRUE(board.Slot(3).Empty());
    EXPECT_EQ(board.endMoves, 0);
    // Looks for the word inside each entry, so a move between whichever slots fails the test while
    // taps and the drag's own events pass.
    for (const std::string& e : board.events) EXPECT_EQ(e.find("move"), std::string::npos) << e;
  }
}

TEST(DragScenario, ATouchTheSystemTakesAwayDropsNothing) {
  DragBoard board;
  DefenderView* held = board.Seat(board.Slot(0), 2);
  board.Seat(board.Slot(1), 2);
  const glm::vec2 start = board.ScreenOf(board.Slot(0));
  board.Press(start);
  board.DragTo(start, board.ScreenOf(board.Slot(1)));
  // Slot 1 holds an equal level, so lifting the finger here would merge. The phase of this last
  // sample is the only thing that makes the difference.
  board.Pointer(0, PointerPhase::Cancel, board.ScreenOf(board.Slot(1)));
  board.Settle();
  EXPECT_EQ(board.events.back(), "end drag") << "no merge where the touch was taken away";
  EXPECT_EQ(board.Slot(0).Defender(), held);
  EXPECT_TRUE(board.AtHome(*held));
  EXPECT_EQ(board.LevelOn(board.Slot(1)), 2);
  EXPECT_EQ(board.provider->Held(), nullptr);
}

TEST(DragScenario, ADropOnTheSellZoneSellsAndTheZoneShowsThePrice) {
  DragBoard board;
  board.Seat(board.Slot(0), 2);
  board.Seat(board.Slot(1), 3);
  struct Changes {
    DefenderSellView* view;
    Strings seen;
    // Reads the property from the view when the signal arrives, so the recorded text also shows
    // that the new value was already set before listeners were told.
    void On(const std::string& name) { seen.push_back(name + "=" + (view->TextActive() ? "on" : "off")); }
  } changes{board.sellView, {}};
  board.sellView->PropertyChanged.AddListener(board.listening, changes, &Changes::On);
  const glm::vec2 zone = board.ScreenOf(board.sellView->gameObject());
  // Stops the test at once if the zone falls outside this range of x, since the drop below relies
  // on the finger reaching it.
  ASSERT_GT(zone.x, 0);
  ASSERT_LT(zone.x, 540);
  board.Press(board.ScreenOf(board.Slot(0)));
  EXPECT_TRUE(board.sellView->TextActive());
  EXPECT_EQ(board.sellView->PriceText(), "+0") << "an unlocked defender sells for nothing";
  board.DragTo(board.ScreenOf(board.Slot(0)), zone);
  board.Release(zone);
  EXPECT_EQ(board.events.back(), "sell slot 0");
  EXPECT_FALSE(board.sellView->TextActive());
  // Exactly two changes for the whole gesture: on at the press and off at the release. Moving the
  // finger in between reports nothing more.
  EXPECT_EQ(changes.seen, (Strings{"TextActive=on", "TextActive=off"}));
  board.Settle();
  EXPECT_TRUE(board.Slot(0).Empty());
  EXPECT_EQ(board.LevelOn(board.Slot(1)), 3);
  EXPECT_EQ(board.endMoves, 0) << "a sale keeps the move";
}

TEST(DragScenario, ASecondFingerNeitherPicksUpNorDrops) {
  DragBoard board;
  DefenderView* held = board.Seat(board.Slot(0), 2);
  DefenderView* other = board.Seat(board.Slot(2), 5);
  const glm::vec2 start = board.ScreenOf(board.Slot(0));
  // Finger 0 holds the defender for the entire test, while finger 1 presses and lifts over another
  // defender in the middle of the drag.
  board.Press(start, 0);
  board.DragTo(start, board.ScreenOf(board.Slot(1)), 0);
  board.Press(board.ScreenOf(board.Slot(2)), 1);
  board.Release(board.ScreenOf(board.Slot(2)), 1);
  EXPECT_EQ(board.events, (Strings{"tap slot 0", "start drag", "tap end"})) << "the second touch taps nothing";
  EXPECT_EQ(board.provider->Held(), &board.Slot(0)) << "its lift does not drop";
  // Held and Dragging are separate states. The second finger's touch interrupts the dragging but
  // the slot stays held, and the next movement of finger 0 makes Dragging true again.
  EXPECT_FALSE(board.provider->Dragging());
  board.DragTo(board.ScreenOf(board.Slot(1)), board.ScreenOf(board.Slot(4)), 0);
  EXPECT_TRUE(board.provider->Dragging()) << "the holding finger carries on";
  board.Release(board.ScreenOf(board.Slot(4)), 0);
  EXPECT_EQ(board.events.back(), "move slot 0 to slot 4");
  // Checked without settling first: the seats already change in the frame of the drop, before the
  // movement has been played out.
  EXPECT_EQ(board.Slot(4).Defender(), held);
  EXPECT_EQ(board.Slot(2).Defender(), other);
}

TEST(DragScenario, NothingIsPickedUpDuringTheEnemyMove) {
  DragBoard board;
  DefenderView* defender = board.Seat(board.Slot(0), 2);
  // Switched off before the press, so the gesture leaves out "start drag" and "end drag" and slot
  // 3 stays empty.
  board.Raise<SetDragEnabledSignal>(false);  // as the running mode does around the turn
  board.DragAndDrop(board.ScreenOf(board.Slot(0)), board.ScreenOf(board.Slot(3)));
  EXPECT_EQ(board.events, (Strings{"tap slot 0", "tap end"})) << "a touch still taps";
  board.Settle();
  EXPECT_EQ(board.Slot(0).Defender(), defender);
  EXPECT_TRUE(board.AtHome(*defender));
  EXPECT_TRUE(board.Slot(3).Empty());

  // Disabled while held: it follows the finger, then goes back without an end of drag.
  board.Raise<SetDragEnabledSignal>(true);
  board.events.clear();
  board.Press(board.ScreenOf(board.Slot(0)));
  // Here the switch comes after the pickup. The defender is not taken from the finger and the
  // preview still snaps to slot 3, yet the release neither moves it nor raises "end drag".
  board.Raise<SetDragEnabledSignal>(false);
  board.DragTo(board.ScreenOf(board.Slot(0)), board.ScreenOf(board.Slot(3)));
  EXPECT_EQ(board.provider->Snapped(), &board.Slot(3));
  board.Release(board.ScreenOf(board.Slot(3)));
  EXPECT_EQ(board.events, (Strings{"tap slot 0", "start drag", "tap end"}));
  board.Settle();
  EXPECT_EQ(board.Slot(0).Defender(), defender);
  EXPECT_TRUE(board.AtHome(*defender));
  EXPECT_EQ(board.endMoves, 0);
}

TEST(DragScenario, ALockedSpawnDefenderIsOnlyTapped) {
  DragBoard board;
  DefenderView* locked = board.Seat(board.SpawnSlot(), 3, true);
  // The full gesture onto an empty slot, which would be a move for an unlocked defender, leaves
  // only the tap and its end.
  board.DragAndDrop(board.ScreenOf(board.SpawnSlot()), board.ScreenOf(board.Slot(3)));
  EXPECT_EQ(board.events, (Strings{"tap spawn", "tap end"}));
  board.Settle();
  EXPECT_EQ(board.SpawnSlot().Defender(), locked);
  EXPECT_TRUE(board.Slot(3).Empty());

  // Unlocked, it is placed from the spawn slot.
  locked->Model()->Locked = false;
  board.events.clear();
  board.DragAndDrop(board.ScreenOf(board.SpawnSlot()), board.ScreenOf(board.Slot(3)));
  EXPECT_EQ(board.events.back(), "move spawn to slot 3");
  // Covers the whole test, so the single entry also shows that the locked attempt before it
  // reported nothing.
  EXPECT_EQ(board.reports.calls, Strings{"placed"});
}

TEST(DragScenario, AnAdRequestWhileHoldingSendsTheDefenderBack) {
  DragBoard board;
  DefenderView* held = board.Seat(board.Slot(0), 2);
  const glm::vec2 start = board.ScreenOf(board.Slot(0));
  board.Press(start);
  board.DragTo(start, board.ScreenOf(board.Slot(3)));
  // Raised while the finger is still down over an empty slot. The checks right after it show that
  // the request itself ends the drag, without waiting for the release.
  board.Raise<InterstitialAdRequested>(true, std::string("MergeNewTier"));
  EXPECT_EQ(board.provider->Held(), nullptr);
  EXPECT_EQ(board.events.back(), "end drag");
  // The finger lifts later over slot 3, but nothing is held by then, so this release must not
  // place anything.
  board.Release(board.ScreenOf(board.Slot(3)));
  board.Settle();
  EXPECT_EQ(board.Slot(0).Defender(), held);
  EXPECT_TRUE(board.AtHome(*held));
  EXPECT_TRUE(board.Slot(3).Empty());
}

TEST(DragScenario, ThePlaceHintComesOncePerCooldownForGridDrops) {
  DragBoard board;
  board.Seat(board.Slot(0), 2);
  // Unlocked, so a press does pick it up; the missing hint below is therefore due to where it
  // stands and not to a lock.
  board.Seat(board.SpawnSlot(), 2, false);
  auto hints = [&board] { return std::count(board.events.begin(), board.events.end(), "place hint"); };
  const glm::vec2 slot = board.ScreenOf(board.Slot(0));
  // With a cooldown of 10, the first drop on slot 0 at about 11 seconds gives hint 1 and the next
  // one, right after it, gives none. After another 11 seconds the spawn drop still gives none, and
  // the following drop on slot 0 gives hint 2, so the spawn drop has not used up the waiting time.
  board.turn.board.Seconds(11);  // past the first cooldown
  board.Press(slot);
  board.Release(slot);
  EXPECT_EQ(hints(), 1);
  board.Press(slot);
  board.Release(slot);
  EXPECT_EQ(hints(), 1) << "within the cooldown";
  board.Press(board.ScreenOf(board.SpawnSlot()));
  board.Release(board.ScreenOf(board.SpawnSlot()));
  board.turn.board.Seconds(11);
  board.Press(board.ScreenOf(board.SpawnSlot()));
  board.Release(board.ScreenOf(board.SpawnSlot()));
  EXPECT_EQ(hints(), 1) << "never for a spawn defender";
  board.Press(slot);
  board.Release(slot);
  EXPECT_EQ(hints(), 2);
}

TEST(DragScenario, TheFieldIdlesAfterFiveQuietSecondsUntilTheNextTouch) {
  DragBoard board;
  board.Seat(board.Slot(0), 2);
  // Removes switches recorded while the board was set up, so the list holds just what the waiting
  // brings.
  board.idleWatch.idle.clear();
  // The waits add up to 4.9, then 5.2, then 10.4 seconds, so the limits at 5 and 10 seconds are
  // each passed once and each passing adds one true.
  board.turn.board.Seconds(4.9);
  EXPECT_TRUE(board.idleWatch.idle.empty());
  board.turn.board.Seconds(0.3);
  EXPECT_EQ(board.idleWatch.idle, std::vector<bool>{true});
  board.turn.board.Seconds(5.2);
  EXPECT_EQ(board.idleWatch.idle, (std::vector<bool>{true, true})) << "started again every further 5 s";
  board.Press(board.ScreenOf(board.Slot(0)));
  // Guards the index below: without a third entry, reading it would be out of bounds.
  ASSERT_GE(board.idleWatch.idle.size(), 3u);
  EXPECT_FALSE(board.idleWatch.idle[2]) << "a touch stops it";
  board.idleWatch.idle.clear();
  board.turn.board.Seconds(4.5);
  // Only starts are counted, so further stops are allowed. The 4.5 seconds since the touch are
  // short of 5, which shows that the touch restarted the wait.
  EXPECT_EQ(std::count(board.idleWatch.idle.begin(), board.idleWatch.idle.end(), true), 0);
}

}  // namespace
}  // namespace mg::test
