/*
 * Keeps a table of recipes, not of windows: each row pairs a type name with functions that do
 * their work only when the caller runs them with its own context. An opening goes from the row
 * through Builder to the UiBuilder, and the typed window comes back as a plain Handle<Window<>>.
 * Plain and WithOptions make the rows whose windows need nothing after creation; the others are
 * written out by hand, because they touch the open window or leave a dress step for the caller to
 * run later.
 */
#include "app/screens/WindowSamples.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/contracts/CurrencyReward.h"
#include "core/contracts/Currencies.h"
#include "core/windows/ExitWindow.h"
#include "core/windows/InfoPopUp.h"
#include "core/windows/UiBuilder.h"
#include "platform/di/Injector.h"
#include "services/ads/FakeAdWindow.h"
#include "services/economy/RemoteRewardsWindow.h"
#include "services/localization/L10n.h"
#include "services/rewards/compensation/SaveConversionCompensationWindow.h"
#include "modes/session/RestartDailyChallengeWindowOptions.h"
#include "ui/ads/AdRewardWaiterWindow.h"
#include "ui/ads/CheckConnectionWindow.h"
#include "ui/daily/RestartDailyChallengeWindow.h"
#include "ui/hints/PlaceHintWindow.h"
#include "ui/hud/DailyChallengeHUDWindow.h"
#include "ui/hud/EndlessModeHUDWindow.h"
#include "ui/hud/LevelHUDWindow.h"
#include "ui/menus/RateUsWindow.h"
#include "ui/menus/StartGameWindow.h"
#include "ui/rewards/BossDefeatedWindow.h"
#include "ui/rewards/GoalCompletedWindow.h"
#include "ui/rewards/HeadstartWindow.h"
#include "ui/rewards/InterstitialAchievementProvider.h"
#include "ui/rewards/InterstitialAchievementRewardWindow.h"
#include "ui/shop/GemsShopWindow.h"
#include "ui/shop/NotVerifiedIAPWindow.h"
#include "ui/tutorial/TutorialMediationWindow.h"

namespace mg {

namespace {

// Looked up at each opening and not kept, so the rows, which live until the program ends, hold on
// to no context. The UiBuilder must be bound by then, as the result is dereferenced at once.
UiBuilder& Builder(Injector& context) { return *context.Get<UiBuilder>(); }

/// A window shown without options.
template <typename T>
WindowSample Plain() {
  // The name is taken from the type, so the two cannot drift apart. A creation that fails gives a
  // null Get() and so an invalid handle. The row leaves `dress` empty, and calling an empty
  // std::function throws, so callers test it first.
  return {ShortTypeName<T>(), [](Injector& context) -> Handle<Window<>> {
            return Handle<Window<>>(Builder(context).CreateWindow<T>(UiRootType::Local).Get());
          }};
}

/// A window shown with the options `make` returns.
template <typename T, typename Make>
WindowSample WithOptions(Make make) {
  // `make` is copied into the closure because the row outlives this call. It runs at each opening,
  // so every window gets an options object of its own and texts are localized at that moment, not
  // when the table is built.
  return {ShortTypeName<T>(), [make](Injector& context) -> Handle<Window<>> {
            return Handle<Window<>>(Builder(context).CreateWindowWithOptions<T>(make(context), UiRootType::Local).Get());
          }};
}

/// A Daily challenge a dozen waves in, seven blocks of ten destroyed, for a game that has none.
class SampleDailyChallenge final : public IDailyChallengeModeInfo {
 public:
  int Score() const override { return 12; }
  int Wave() const override { return 12; }
  int BestScore() const override { return 9; }
  // GoalCompleted is a fixed false and does not compare these numbers: 7 of 10 agrees with it, but
  // a progress of 10 or more would need it changed too.
  int GoalProgress() const override { return 7; }
  int GoalTarget() const override { return 10; }
  DailyChallengeGoalType GoalType() const override { return DailyChallengeGoalType::Blocks; }
  const DailyChallengeModeData* Challenge() const override { return nullptr; }
  bool GoalCompleted() const override { return false; }
  Signal<>& OnRestart() override { return restart_; }
  Signal<>& OnStart() override { return start_; }
  Signal<std::int64_t>& OnProgressChanged() override { return progress_; }

 private:
  // The interface hands out references, so the signals have to live in the object. Nothing here
  // dispatches them: the sample's values stay as they are for as long as it is shown.
  Signal<> restart_, start_;
  Signal<std::int64_t> progress_;
};

// The type of the argument matters as well as the name: a bare 57 would arrive as an int and a
// bare "Wave 3/12" as a char pointer, which is why callers write std::int64_t{57} and
// std::string(...).
void SetSample(Window<>& window, std::string_view name, PropertyValue value) {
  window.Model().SetProperty(name, std::move(value));
}

// The currency behind the name is Stars; the amount is in whole units of it.
std::shared_ptr<CurrencyReward> Gems(int amount) {
  return std::make_shared<CurrencyReward>(Money(Stars::Instance(), Amount(amount)), "gallery");
}

std::vector<WindowSample> MakeRows() {
  std::vector<WindowSample> rows;
  rows.push_back(Plain<StartGameWindow>());
  rows.push_back(Plain<ExitWindow>());
  rows.push_back(Plain<PlaceHintWindow>());
  rows.push_back(WithOptions<InfoPopUp>([](Injector&) {
    return std::make_shared<InfoPopUpOptions>(L10n::Localize("idBoosterTutorial"));
  }));
  rows.push_back(WithOptions<RemoteRewardsWindow>([](Injector& context) {
    auto options = std::make_shared<RemoteRewardsWindowOptions>();
    options->Message = L10n::Localize("saveCompensationTowns");
    options->Rewards = {Gems(120),
                        std::make_shared<CurrencyReward>(Money(FreeFreeze::Instance(), Amount(2)), "gallery")};
    // The rewards come from make_shared, not from the injector, so their injected members are
    // filled here, before the window gets to use them.
    for (auto& reward : options->Rewards) context.Inject(*reward);
    return options;
  }));
  rows.push_back(WithOptions<SaveConversionCompensationWindow>([](Injector&) {
    auto options = std::make_shared<SaveConversionWindowOptions>();
    // This field takes the key itself, while RemoteRewardsWindow above is given the finished text
    // of the same key.
    options->LocKey = "saveCompensationTowns";
    options->GemsPrize = 50;
    return options;
  }));
  // As the local ad service shows a rewarded ad: the placement and kind are set once it is open.
  rows.push_back({"FakeAdWindow", [](Injector& context) -> Handle<Window<>> {
                    Handle<FakeAdWindow> window = Builder(context).CreateWindow<FakeAdWindow>(UiRootType::Local);
                    // A window that did not open skips the fields and falls through to the return,
                    // which then gives the invalid handle.
                    if (window) {
                      window->Placement = "Revive";
                      window->IsRewarded = true;
                    }
                    return Handle<Window<>>(window.Get());
                  }});
  // The HUDs: a run well past the tutorial, the next stretch ending with the mega boss.
  rows.push_back({"EndlessModeHUDWindow",
                  [](Injector& context) -> Handle<Window<>> {
                    return Builder(context).CreateWindow<EndlessModeHUDWindow>(UiRootType::Local);
                  },
                  [](Window<>& window, Injector&) {
                    // The cast reaches members that Window<> lacks. On a reference it throws
                    // std::bad_cast for another type, so this step works only on the window its
                    // own row opened.
                    auto& hud = dynamic_cast<EndlessModeHUDWindow&>(window);
                    SetSample(hud, "Score", std::int64_t{57});
                    // The best score goes in as finished text with the 80 already in it, unlike
                    // the score, which is a number.
                    SetSample(hud, "BestScore", L10n::Localize("idBest", 80));
                    SetSample(hud, "BestScoreActive", true);
                    SetSample(hud, "AreAdsEnabled", true);
                    SetSample(hud, "IsMegaBossProgress", true);
                    SetSample(hud, "FirstOfTenWaveCompleted", true);
                    SetSample(hud, "LevelProgressSliderValue", 6.0);
                    SetSample(hud, "LevelProgressFill", 0.7);
                    // The bar is switched on by hand, and only if the window has one; without it
                    // the rest of the dressing still runs.
                    if (GameObject* bar = hud.levelProgressBar.Get()) bar->SetActive(true);
                    hud.ShowBossComingWarning();
                  }});
  rows.push_back({"DailyChallengeHUDWindow",
                  [](Injector& context) -> Handle<Window<>> {
                    // The game's own binding wins. The sample has to be bound before the window is
                    // created, so that the window can find it. This row never unbinds it: a second
                    // opening finds it bound and keeps the same object.
                    if (!context.IsBound<IDailyChallengeModeInfo>())
                      context.Bind<IDailyChallengeModeInfo>().ToValue(std::make_shared<SampleDailyChallenge>());
                    return Builder(context).CreateWindow<DailyChallengeHUDWindow>(UiRootType::Local);
                  },
                  [](Window<>& window, Injector&) {
                    auto& hud = dynamic_cast<DailyChallengeHUDWindow&>(window);
                    using enum DailyChallengeModifierType;
                    // The modifiers are joined into one int mask, which relies on each having bits
                    // of its own.
                    DailyChallengeHUDWindow::ShowModifierIcons(hud.modifierIcons,
                                                               int(BlockHP) | int(DefenderDamage) | int(DoubleWaveProgress));
                  }});
  rows.push_back({"LevelHUDWindow",
                  [](Injector& context) -> Handle<Window<>> {
                    return Builder(context).CreateWindow<LevelHUDWindow>(UiRootType::Local);
                  },
                  [](Window<>& window, Injector&) {
                    // Model properties are all this HUD needs, so no cast is made. Each value
                    // stands alone: Progress is 0.4 although wave 3 of 12 would give 0.25.
                    SetSample(window, "Score", std::int64_t{3});
                    SetSample(window, "Level", std::int64_t{4});
                    SetSample(window, "NextLevel", std::int64_t{5});
                    SetSample(window, "WaveText", std::string("Wave 3/12"));
                    SetSample(window, "Progress", 0.4);
                  }});
  // The run's reward windows, with the packaged boss reward and the first goal step.
  rows.push_back(WithOptions<BossDefeatedWindow>([](Injector&) {
    return std::make_shared<BossDefeatedWindowOptions>(15, 3);
  }));
  rows.push_back(WithOptions<GoalCompletedWindow>([](Injector&) {
    // The 25 and the icon path each appear twice, in the step and as arguments of their own;
    // change both places together to keep the sample consistent.
    return std::make_shared<GoalCompletedWindowOptions>(
        GoalStep{10, 25, "UI/Icons/Star", GoalAchievementType::goalCompleted2}, 25,
        std::make_shared<Sprite>(Sprite{"UI/Icons/Star"}));
  }));
  rows.push_back(WithOptions<HeadstartWindow>([](Injector&) { return std::make_shared<HeadstartWindowOptions>(); }));
  rows.push_back(WithOptions<InterstitialAchievementRewardWindow>([](Injector&) {
    return std::make_shared<InterstitialAchievementOptions>(
        InterstitialAchievementType::Enemy, L10n::Localize(InterstitialAchievementProvider::ENEMY_KEY),
        std::optional<std::string>("150"), 1240);
  }));
  rows.push_back(Plain<RateUsWindow>());
  // The ad pop-ups: the note as a rewarded ad closed early shows it, and the connection prompt.
  rows.push_back({"AdRewardWaiterWindow", [](Injector& context) -> Handle<Window<>> {
                    Handle<AdRewardWaiterWindow> window =
                        Builder(context).CreateWindow<AdRewardWaiterWindow>(UiRootType::Local);
                    // Plain would not do here, as it leaves no moment between creating the window
                    // and returning it in which to set this.
                    if (window) window->Model().SetProperty("Timeout", true);
                    return Handle<Window<>>(window.Get());
                  }});
  rows.push_back(WithOptions<CheckConnectionWindow>([](Injector&) {
    return std::make_shared<CheckConnectionWindowOptions>(false);
  }));
  // The least windows of the shop, the tutorial and the Daily challenge that the run opens.
  rows.push_back(Plain<GemsShopWindow>());
  rows.push_back(WithOptions<NotVerifiedIAPWindow>([](Injector&) {
    return std::make_shared<NotVerifiedIAPWindowOptions>(L10n::Localize("idIAPFailedDescription"));
  }));
  rows.push_back(Plain<TutorialMediationWindow>());
  rows.push_back(WithOptions<RestartDailyChallengeWindow>([](Injector&) {
    auto options = std::make_shared<RestartDailyChallengeWindowOptions>();
    // The same 12 as the score and wave of SampleDailyChallenge, so both Daily challenge samples
    // tell of one run.
    options->currentProgress = 12;
    return options;
  }));
  return rows;
}

}  // namespace

const std::vector<WindowSample>& WindowSamples() {
  // Built on the first call and shared by later ones, so the reference stays valid until the
  // program ends. Should MakeRows throw, the next call builds the table again.
  static const std::vector<WindowSample> rows = MakeRows();
  return rows;
}

}  // namespace mg
