/*
 * Builds the surroundings a Rewarder needs out of fakes, so a test can pay rewards and read back
 * what happened. RewardsWorld binds the signals, the recording wallet and the random source in its
 * constructor, and the Rewarder is taken from the injector later, through Get. A payment ends in
 * the wallet's list, which Gems sums; a reward with particles ends as a Flight whose callback
 * waits until the test calls Land. A test that wants icons has to call WithIcons before Get,
 * because the visual rewarder is bound only there.
 */
#pragma once
// A rewarder on its own container: a recording wallet, a visual rewarder whose icons land
// when the test says so, and the game-started gate.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/contracts/CurrencyReward.h"
#include "core/contracts/Currencies.h"
#include "core/contracts/IWallet.h"
#include "core/contracts/MoneyFactory.h"
#include "core/logic/GameStartedAwaiter.h"
#include "core/logic/LogicSignals.h"
#include "platform/random/RandomSource.h"
#include "services/rewards/IVisualRewarder.h"
#include "services/rewards/RewardDataFactory.h"
#include "services/rewards/Rewarder.h"
#include "services/saves/SaveSignals.h"

namespace mg::test {

/// Balances by currency; Add throws for a currency named in `refused` (a faulty payment).
class RecordingWallet : public IWallet {
 public:
  // Currencies are compared by address, so the caller must pass the same instance the payment
  // carried. Payments of 5 and 3 stars give 8; a currency that was not paid gives a default
  // Amount.
  Amount GetAmountOf(const ICurrencyType& type) const override {
    Amount total;
    for (const auto& [currency, amount] : added)
      if (currency == &type) total += amount;
    return total;
  }
  Account* GetAccount(const ICurrencyType&) const override { return nullptr; }
  void Add(const Money& money, const std::string& info) override {
    // The refusal comes before either list grows, so a failed payment leaves no trace, and entry i
    // of `added` and of `infos` belong to the same call.
    if (&money.Type() == refused) throw std::runtime_error("the wallet refuses " + money.Type().Name());
    added.emplace_back(&money.Type(), money.GetAmount());
    infos.push_back(info);
  }
  // Spending is not modelled: CanSpend denies everything and Spend leaves the balance as it was.
  bool CanSpend(const Money&) const override { return false; }
  void Spend(const Money&, const std::string&) override {}
  bool WasInitialized() const override { return true; }

  std::vector<std::pair<const ICurrencyType*, Amount>> added;
  std::vector<std::string> infos;
  const ICurrencyType* refused = nullptr;
};

/// Keeps every flight; Land(i) reports flight i's first icon.
class ManualVisualRewarder : public IVisualRewarder {
 public:
  struct Flight {
    RewardOptions options;
    std::function<void(RewardOptions)> arrived;
  };
  void GiveRewardWithParticles(RewardOptions options, std::function<void(RewardOptions)> arrived) override {
    flights.push_back({std::move(options), std::move(arrived)});
  }
  void ShowRewardsPopup(glm::vec3 position, float scale, const std::vector<std::shared_ptr<IReward>>& rewards) override {
    popUps.push_back({position, scale, rewards.size()});
  }
  RewardVisualOptions PrepareVisualOptionsFor(const IReward&) const override { return {}; }
  // The flight stays in the list, so indices keep their meaning after a landing and a second
  // Land(i) calls the same callback again. An index past the end throws std::out_of_range.
  void Land(std::size_t i) { flights.at(i).arrived(flights.at(i).options); }

  struct PopUp {
    glm::vec3 position;
    float scale;
    // Just the count, so a recorded pop-up keeps no reward alive.
    std::size_t rewards;
  };
  std::vector<Flight> flights;
  std::vector<PopUp> popUps;
};

class RewardsWorld : public LifetimeOwner {
 public:
  RewardsWorld() {
    injector.Bind<Injector>().ToValue(injector);
    injector.Bind<LogicComponentStarted>().ToSingle();
    injector.Bind<SaveRequested>().ToSingle();
    injector.Bind<GameStarted>().ToSingle();
    injector.Bind<GameIsReloading>().ToSingle();
    injector.Bind<GameStartedAwaiter>().ToSingle();
    injector.Bind<MoneyFactory>().ToValue(money);
    injector.Bind<IWallet>().ToValue(wallet);
    injector.Bind<IRandomSource>().ToValue(random);
    injector.Bind<IRewardDataFactory>().ToSingle<RewardDataFactory>();
    injector.Bind<IRewarder, Rewarder>().ToSingle<Rewarder>();
    // Subscribing here puts the counter in place before a test can pay a reward that forces a
    // save.
    injector.Get<SaveRequested>()->AddListener(*this, &RewardsWorld::OnSaveRequested);
  }
  /// Binds the flying icons (a scene's view) before the rewarder first needs them.
  ManualVisualRewarder& WithIcons() {
    injector.Bind<IVisualRewarder>().ToValue(visual);
    return *visual;
  }
  Rewarder& Get() { return *injector.Get<Rewarder>(); }
  void StartGame() { injector.Get<GameStartedAwaiter>()->OnGameStarted(); }
  // The gems of these tests are the Stars currency.
  Amount Gems() const { return wallet->GetAmountOf(Stars::Instance()); }

  static std::shared_ptr<CurrencyReward> GemReward(int amount, std::string info = "Test", bool forceSave = false) {
    return std::make_shared<CurrencyReward>(Money(Stars::Instance(), Amount(amount)), std::move(info), forceSave);
  }
  /// Options whose icons start from a screen point.
  static RewardOptions Flying(std::shared_ptr<IReward> reward) {
    RewardOptions options(std::move(reward));
    options.Particles = OptionalPosition::MouseScreenPosition({540, 960});
    return options;
  }

  void OnSaveRequested(SaveType) { ++saveRequests; }

  Injector injector;
  std::shared_ptr<MoneyFactory> money = MoneyFactory::MakeDefault();
  std::shared_ptr<RecordingWallet> wallet = std::make_shared<RecordingWallet>();
  std::shared_ptr<RandomSource> random = std::make_shared<RandomSource>(11);
  std::shared_ptr<ManualVisualRewarder> visual = std::make_shared<ManualVisualRewarder>();
  int saveRequests = 0;
};

}  // namespace mg::test
