/*
 * Wires the defender commands to a live turn board and records what they do. The constructor
 * replaces or adds bindings in the board's injector, listens to the two outgoing signals and
 * clears the slots. A test then adjusts the modifiers or configuration, seats defenders, raises a
 * move and runs frames with Settle. The outcome is read from the slots and from the recorded
 * reports, ad placements, drag switches and count of ended moves.
 */
#pragma once
// The packaged board with the player's move commands bound as the game binds them: real
// defenders built by the load command from their templates, the run's economy, and stand-ins
// for the running mode's analytics, the advertiser and the mode's modifiers. Tests seat
// defenders by record and dispatch the move signals as the drag input does.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/economy/EconomicManager.h"
#include "board/moves/BindDefenderCommands.h"
#include "core/contracts/IAdvertiser.h"
#include "core/contracts/ILevelAnalytic.h"
#include "core/contracts/InterstitialAdsConfiguration.h"
#include "core/standins/NoAds.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/scene/Resources.h"
#include "tests/scenarios/TurnBoard.h"

namespace mg::test {

// Keeps one word per call in order, so comparing the whole list catches a wrong report, a missing
// one and a repeated one alike.
class MoveReports : public ILevelAnalytic {
 public:
  std::vector<std::string> calls;
  void OnDefenderMerged(const DefenderMergeModel&) override { calls.push_back("merged"); }
  void OnDefenderMoved(const DefenderSwapModel&) override { calls.push_back("moved"); }
  void OnDefenderSwapped(const DefenderSwapModel&) override { calls.push_back("swapped"); }
  void OnDefenderPlaced(const DefenderSwapModel&) override { calls.push_back("placed"); }
  void OnDefenderPlacedAndMerged(const DefenderMergeModel&) override { calls.push_back("placed and merged"); }
};

/// Interstitials that end when the test says so.
class HeldAds : public standin::NoAds {
 public:
  std::vector<std::string> placements;
  std::optional<TaskCompletionSource<AdWatchResult>> pending;
  Task<AdWatchResult> ShowInterstitialAd(std::string placement) override {
    placements.push_back(std::move(placement));
    // A new source replaces the previous one, so Finish acts on the latest ad.
    pending.emplace();
    return pending->GetTask();
  }
  // Call this only after an ad was requested, because pending is empty until then.
  void Finish(AdWatchResult result) { pending->TrySetResult(result); }
};

// Serves as both the provider and the modifiers it provides, so one object is bound and a field
// set by a test counts from the next query on. The defaults change nothing: multipliers of 1 and
// switches off.
class RunModifiers : public IGameModifiers, public IGameModifiersProvider {
 public:
  bool free = false;
  int damage = 1;
  bool boost = false;
  bool doublePrice = false;
  bool IsDefendersFree() const override { return free; }
  int DefenderDamageMultiplier() const override { return damage; }
  bool HasDefenderMergeBoost() const override { return boost; }
  bool DefenderHasDoublePrice() const override { return doublePrice; }
  int BlocksHPMultiplier() const override { return 1; }
  int BossHPMultiplier() const override { return 1; }
  const IGameModifiers& Modifiers() const override { return *this; }
};

class MoveBoard {
 public:
  MoveBoard() {
    turn.seatByTest = false;
    Injector& injector = turn.injector;
    // The existing provider binding is dropped first so that this board's modifiers answer in its
    // place.
    injector.Unbind<IGameModifiersProvider>();
    injector.Bind<IGameModifiersProvider>().ToValue(modifiers);
    injector.Bind<DefenderViewConfig>().ToValue(config);
    injector.Bind<ILevelAnalytic>().ToValue(reports);
    injector.Bind<IAdvertiser>().ToValue(ads);
    injector.Bind<InterstitialAdsConfiguration>().ToValue(adConfig);
    // One object stands behind both interfaces, so payments and balance queries share the same
    // currency.
    injector.Bind<IEconomicManager, ICurrencyData>().ToValue(economy);
    // Single instances are needed here: the listeners added below must hang on the same signal
    // objects that the commands dispatch.
    injector.Bind<PlayerEndMove>().ToSingle();
    injector.Bind<SetDragEnabledSignal>().ToSingle();
    BindDefenderCommands(turn.binder);
    injector.Get<PlayerEndMove>()->AddListener(listening, *this, +[](MoveBoard& board) { ++board.endMoves; });
    injector.Get<SetDragEnabledSignal>()->AddListener(listening, *this,
                                                      +[](MoveBoard& board, const bool& on) { board.drag.push_back(on); });
    // Each test lays out its own defenders.
    for (DefenderPlaceholder* slot : turn.field.GetAllPlaceholders()) slot->RemoveDefender();
    // A field may have no spawn slot, hence the check. SpawnSlot makes no such check and needs a
    // field that has one.
    if (DefenderPlaceholder* spawn = turn.field.GetSpawnPlaceholder()) spawn->RemoveDefender();
    // Lets the removals finish before a test seats its own defenders.
    turn.board.Frame();
  }

  // An index outside the grid throws; a negative one becomes a huge unsigned value and throws too.
  DefenderPlaceholder& Slot(int index) { return *turn.field.GetAllPlaceholders().at(std::size_t(index)); }
  DefenderPlaceholder& SpawnSlot() { return *turn.field.GetSpawnPlaceholder(); }
  int Slots() { return int(turn.field.GetAllPlaceholders().size()); }
  /// Builds a defender in the slot through the load signal, as the game does.
  DefenderView* Seat(DefenderPlaceholder& slot, int level, bool locked = false,
                     DefenderModel::DefenderType type = DefenderModel::DefenderType::Simple) {
    turn.injector.Get<DefenderLoadSignal>()->Dispatch(DefenderModel(type, level, locked),
                                                      Handle<DefenderPlaceholder>(&slot));
    return slot.Defender();
  }
  int LevelOn(DefenderPlaceholder& slot) {
    // Gives 0 for an empty slot and for a view without a record.
    return slot.Defender() != nullptr && slot.Defender()->Model() != nullptr ? slot.Defender()->Model()->Level : 0;
  }

  template <typename S, typename... A>
  void Raise(A&&... payload) {
    turn.injector.Get<S>()->Dispatch(std::forward<A>(payload)...);
  }
  void Move(DefenderPlaceholder& from, DefenderPlaceholder& to) {
    Raise<DefenderMovedToCell>(DefenderSwapModel{Handle<DefenderPlaceholder>(&from), Handle<DefenderPlaceholder>(&to)});
  }
  void Swap(DefenderPlaceholder& from, DefenderPlaceholder& to) {
    Raise<DefenderSwapWith>(DefenderSwapModel{Handle<DefenderPlaceholder>(&from), Handle<DefenderPlaceholder>(&to)});
  }
  void Merge(DefenderPlaceholder& from, DefenderPlaceholder& to) {
    Raise<DefenderMergeWith>(DefenderMergeModel{Handle<DefenderPlaceholder>(&from), Handle<DefenderPlaceholder>(&to)});
  }
  void Sell(DefenderPlaceholder& slot) { Raise<DefenderSell>(DefenderSellModel{Handle<DefenderPlaceholder>(&slot)}); }
  /// Runs the move animations out (a second of updates).
  void Settle(double seconds = 1) {
    // The frame count is cut to a whole number: with a step of 0.25 one second runs 4 frames, and
    // a time shorter than the step runs none.
    for (int i = 0; i < int(seconds / turn.board.step); ++i) turn.board.Frame();
  }

  TurnBoard turn{60};
  DefenderViewConfig config = DefenderViewConfig::LoadDefaults(Resources(MG_RESOURCES_DIR));
  RunModifiers modifiers;
  MoveReports reports;
  HeldAds ads;
  InterstitialAdsConfiguration adConfig;
  EconomicManager economy;
  // Declared after the turn board and so destroyed before it, which ends the subscriptions while
  // the signals still exist.
  Lifetime listening;
  int endMoves = 0;
  std::vector<bool> drag;
};

}  // namespace mg::test
