#include "app/GameComposition.h"

#include <memory>
#include <utility>

#include "app/AdsComposition.h"
#include "app/AnalyticsComposition.h"
#include "app/LocalizedLoadingTips.h"
#include "app/RetentionAnalytics.h"
#include "app/RewardsComposition.h"
#include "app/SaveComposition.h"
#include "modes/RunServiceConfigs.h"
#include "app/GameComponents.h"
#include "app/GameInstaller.h"
#include "board/config/BoardConfigs.h"
#include "board/turn/BuildEnemyFieldCommand.h"
#include "core/app/GameApplication.h"
#include "core/windows/WindowTexts.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/external/FileLocalNotifications.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/time/IClock.h"
#include "services/config/RemoteConfiguration.h"
#include "services/localization/L10n.h"
#include "services/localization/Localization.h"
#include "services/localization/LocalizationSwitched.h"
#include "services/localization/LocalizedText.h"
#include "services/localization/PrefsLanguageStore.h"
#include "services/localization/PrepareLocalizationCommand.h"
#include "services/notifications/NotificationsInstaller.h"
#include "services/notifications/SendRetentionEventCommand.h"
#include "services/notifications/SetUpLocalNotificationsCommand.h"
#include "ui/ads/AdRewardWaiterWindow.h"
#include "ui/commands/OpenWindowCommand.h"
#include "ui/menus/OpenStartGameWindowCommand.h"
#include "ui/menus/StartGameWindow.h"

namespace mg {

namespace {

// "German" as the table names it, else a locale or language code ("de", "pt_BR").
void ApplyDeviceLanguage(Localization& localization, const std::string& lang) {
  if (lang.empty()) return;
  std::optional<HostLanguage> language = ParseHostLanguage(lang);
  if (!language) language = HostLanguageFromLocale(lang);
  if (*language == HostLanguage::Unknown) {
    LogWarningF("Unknown language '{}': the desktop's language is used", lang);
    return;
  }
  localization.SetDeviceLanguage(*language);
}

void SetUpLocalization(Host& host, const HostServices& services, const GameCompositionOptions& options) {
  // Replaces a table left from an earlier application in this process, which points at its preferences.
  auto localization = std::make_shared<Localization>(host.ResourcesPtr(),
                                                     std::make_shared<PrefsLanguageStore>(*services.preferences));
  ApplyDeviceLanguage(*localization, options.lang);
  L10n::Install(std::move(localization));
}

template <typename T>
void Chain(std::function<void(T&)>& slot, std::function<void(T&)> next) {
  slot = [first = std::move(slot), next = std::move(next)](T& target) {
    if (first) first(target);
    next(target);
  };
}

}  // namespace

AppComposition MakeGameComposition(GameApplication& app, Host& host, const GameCompositionOptions& options) {
  AppComposition composition = AppComposition::WithStandIns();
  const HostServices services = app.Services();

  RemoteConfigurationOptions remote;
  remote.url = options.remoteConfigUrl;
  remote.workers = &host.Workers();
  remote.resources = host.ResourcesPtr();
  composition.bindRemoteConfiguration = RemoteConfigurationBinder(remote);

  // Localisation.
  SetUpLocalization(host, services, options);
  composition.prepareLocalization = Step<StartApp, PrepareLocalizationCommand>();
  Chain<CommandBinder>(composition.bindModuleCommands,
                       [](CommandBinder& binder) { binder.Bind<LocalizationSwitched>().InSequence(); });

  // Windows: every template that carries a component names it, so all are known before a scene is built.
  RegisterGameComponents();
  // The configuration classes the board reads, filled from the remote configuration.
  RegisterBoardConfigs();
  RegisterRunServiceConfigs();
  WindowTexts::Of(host.Scenes()).SetLocalizer([](std::string_view key) { return L10n::Localize(key); });
  composition.openStartGameWindow = Step<GameSceneLoaded, OpenStartGameWindowCommand>();
  // The note about a rewarded ad closed early stays over every screen of the game scene.
  composition.openAdRewardWaiterWindow = Step<GameSceneLoaded, OpenWindowCommand<AdRewardWaiterWindow>>();

  // The game: the board, its turns and the player's moves.
  composition.installers[InstallerSlot::Game] = [] { return std::make_shared<GameInstaller>(); };
  composition.buildEnemyField = Step<GameSceneLoaded, BuildEnemyFieldCommand>();

  // Saves and the wallet.
  ComposeSaves(composition, services);
  // Rewards, their flying icons and the wallet's views.
  ComposeRewards(composition, services);

  // Ads: the advertiser and its provider over the local ad mediation service.
  ComposeAds(composition, host);
  // Analytics and attribution.
  ComposeAnalytics(composition, services);

  // Notifications.
  composition.installers[InstallerSlot::Notifications] = [] { return std::make_shared<NotificationsInstaller>(); };
  composition.setUpLocalNotifications = Step<GameSceneLoaded, SetUpLocalNotificationsCommand>();
  composition.sendRetentionEvent = Step<GameSceneLoaded, SendRetentionEventCommand>();

  // The platform services the modules run on.
  IFileStorage* storage = services.storage;
  IClock* clock = services.clock;
  std::shared_ptr<IRandomSource> random = host.RandomPtr();
  // The start-up registers the channel and schedules each reminder in one update: one write. The
  // store is made while the context starts, so it is held from the update after that one.
  auto notificationsNow = std::make_shared<std::weak_ptr<FileLocalNotifications>>();
  composition.holdStartUpdateWrites = [notificationsNow]() -> std::shared_ptr<void> {
    struct Held {
      explicit Held(std::shared_ptr<FileLocalNotifications> held) : store(std::move(held)), batch(*store) {}
      std::shared_ptr<FileLocalNotifications> store;  // outlives its batch
      FileLocalNotifications::WriteBatch batch;
    };
    auto store = notificationsNow->lock();
    return store ? std::make_shared<Held>(std::move(store)) : nullptr;
  };
  Chain<Injector>(composition.bindImplicit, [storage, clock, random, notificationsNow](Injector& injector) {
    auto notifications =
        std::make_shared<FileLocalNotifications>(*storage, [clock] { return clock->UtcNow(); });
    *notificationsNow = notifications;
    injector.Bind<ILocalNotifications>().CrossContext().ToValue(notifications);
    injector.Bind<IRetentionAnalytics>().ToSingle<RetentionAnalytics>();
    injector.Bind<ILoadingTips>().ToValue(std::make_shared<LocalizedLoadingTips>(random));
  });
  return composition;
}

}  // namespace mg
