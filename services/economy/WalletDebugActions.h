#pragma once
// The wallet's developer actions: gems on a modified click, a complete reload on R. Compiled
// into debug builds only; a release build has no way to give itself gems.
#ifndef NDEBUG
#include <vector>

#include "core/installers/DebugAction.h"
#include "core/installers/HotKeyAction.h"
#include "core/installers/MouseClickAction.h"

namespace mg {

/// Space: does nothing (kept as the module's first entry).
class EmptyWalletAction final : public HotKeyAction {
 public:
  Key Code() const override { return Key::Space; }
  void Action() override {}
};

/// A click with the left Ctrl key held: 10,000,000 gems through the rewarder.
class AddCoinsRewardAction final : public MouseClickAction {
  Inject<Injector> Context;
  MG_INJECT_DERIVED(MouseClickAction, Context)

 public:
  static constexpr int kGems = 10000000;
  std::vector<Key> Codes() const override { return {Key::LeftControl}; }
  void Action() override;
};

/// A click with the left Alt key held: 1,000,000 gems through the rewarder.
class AddGoldRewardAction final : public MouseClickAction {
  Inject<Injector> Context;
  MG_INJECT_DERIVED(MouseClickAction, Context)

 public:
  static constexpr int kGems = 1000000;
  std::vector<Key> Codes() const override { return {Key::LeftAlt}; }
  void Action() override;
};

/// R: reloads the whole game.
class ReloadGameAction final : public HotKeyAction {
  Inject<Injector> Context;
  MG_INJECT_DERIVED(HotKeyAction, Context)

 public:
  Key Code() const override { return Key::R; }
  void Action() override;
};

/// The four actions, in the module's order.
DebugActions MakeWalletDebugActions();

}  // namespace mg
#endif
