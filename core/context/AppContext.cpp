#include "core/context/AppContext.h"

#include <stdexcept>

#include "core/app/QuitCommand.h"
#include "core/config/ConfigurableProvider.h"
#include "core/context/AppRoot.h"
#include "core/context/ContextView.h"
#include "core/context/ContextViews.h"
#include "core/contracts/Currencies.h"
#include "core/contracts/MoneyExt.h"
#include "core/contracts/MoneyFactory.h"
#include "core/device/AppInfo.h"
#include "core/device/ContactSupportCommand.h"
#include "core/device/ContactSupportRequest.h"
#include "core/device/DesktopPlatform.h"
#include "core/device/PlatformSettings.h"
#include "core/icons/DefaultIcons.h"
#include "core/icons/Icons.h"
#include "core/installers/ContextInstallersHolder.h"
#include "core/installers/HotKeyActionsHolder.h"
#include "core/kits/drag/UiDragSignals.h"
#include "core/kits/leveling/Experience.h"
#include "core/kits/pooling/Pooler.h"
#include "core/kits/resources/LocalResourcesProvider.h"
#include "core/kits/scheduler/Scheduler.h"
#include "core/kits/session/SessionStarted.h"
#include "core/logic/GameStartedAwaiter.h"
#include "core/logic/LogicGuard.h"
#include "core/logic/SignalWrapper.h"
#include "core/logic/StartGameCommand.h"
#include "core/logic/StartLogicComponentsCommand.h"
#include "core/scenes/LoadingStage.h"
#include "core/scenes/RemoveSplashCommand.h"
#include "core/scenes/SceneSignals.h"
#include "core/scenes/ShowSplashCommand.h"
#include "core/scenes/Splash.h"
#include "core/scenes/StartGameSceneLoadingCommand.h"
#include "core/scenes/UnloadGameSceneCommand.h"
#include "core/settings/AppSettings.h"
#include "core/settings/DebugSettings.h"
#include "core/sounds/Sounds.h"
#include "core/startup/ApplyFetchedConfigsCommand.h"
#include "core/startup/ChooseStartUpTypeCommand.h"
#include "core/startup/CreateOrLoadDeviceIdCommand.h"
#include "core/startup/GetOrCreateLocalDataCommand.h"
#include "core/startup/InitConfigsFetchingCommand.h"
#include "core/startup/InternetChecker.h"
#include "core/startup/LocallySavedData.h"
#include "core/startup/ResettableDeviceId.h"
#include "core/startup/SessionData.h"
#include "core/startup/SessionProfileIdProvider.h"
#include "core/startup/StartAnalyticsCommand.h"
#include "core/windows/NoTutorialChecker.h"
#include "core/windows/QuitFromApp.h"
#include "core/windows/UiBuilder.h"
#include "core/windows/WindowSignals.h"
#include "core/windows/WindowStack.h"
#include "platform/async/MainThreadDispatcher.h"
#include "platform/async/RoutineRunner.h"
#include "platform/async/ThreadPool.h"
#include "platform/async/Timers.h"
#include "platform/external/DesktopReachabilityVerifier.h"
#include "platform/external/IUrlOpener.h"
#include "platform/external/UrlOpener.h"
#include "platform/host/Host.h"
#include "platform/tween/TweenEngine.h"
#include "platform/scene/Resources.h"
#include "platform/log/Log.h"
#include "platform/random/IRandomSource.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/IFileStorage.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/text/CsFormat.h"
#include "platform/time/IClock.h"

namespace mg {

AppContext::AppContext(AppRoot& root, HostServices host, AppComposition composition)
    : root_(root), host_(host), composition_(std::move(composition)) {
  const auto& slots = composition_.installers;
  ShouldInstall(slots[InstallerSlot::Rewards]);
  ShouldInstall(slots[InstallerSlot::DebugPanel]);
  InstallAnalyticsAddon();
  ShouldInstall(slots[InstallerSlot::Advertising]);
  InstallAdsAddon();
  ShouldInstall(slots[InstallerSlot::Wallet]);
  ShouldInstall(slots[InstallerSlot::Game]);
  ShouldInstall(slots[InstallerSlot::Notifications]);
}

AppContext::~AppContext() = default;

void AppContext::ShouldInstall(const InstallerFactory& factory) {
  if (!factory) return;
  if (auto installer = factory()) addonInstallers_.push_back(std::move(installer));
}

void AppContext::InstallAnalyticsAddon() {
  const auto& slots = composition_.installers;
  ShouldInstall(slots[InstallerSlot::Analytics]);
  ShouldInstall(slots[InstallerSlot::AnalyticsFirebasePlatform]);
  ShouldInstall(slots[InstallerSlot::AnalyticsFacebookPlatform]);
  ShouldInstall(slots[InstallerSlot::AnalyticsAdjustPlatform]);
  ShouldInstall(slots[InstallerSlot::AnalyticsAppsFlyerPlatform]);
}

void AppContext::InstallAdsAddon() { ShouldInstall(composition_.installers[InstallerSlot::ApplovinMaxAds]); }

void AppContext::Start() {
  MapBindings();
  ContextViews::Of(root_.Manager()).SetInjector(&injector_);
  Launch();
}

void AppContext::MapBindings() {
  BindImplicit();
  BindPlatformSpecificStuff();
  BindCurrencyFactory();
  BindRemoteConfiguration();
  BindInjects();
  BindCommands();
  InstallAddons();
  RegisterIcons();
}

void AppContext::Launch() { injector_.Get<StartApp>()->Dispatch(); }

void AppContext::BindImplicit() {
  // The context itself, for the members that need the binders.
  injector_.Bind<Injector>().ToValue(injector_);
  injector_.Bind<mg::CommandBinder>().ToValue(commandBinder_);

  injector_.Bind<LocallySavedData>().Weak().ToSingle();
  injector_.Bind<SessionData>().Weak().ToSingle();
  injector_.Bind<HotKeyActionsHolder>().Weak().ToSingle();
  injector_.Bind<IConfigurableProvider>().Weak().ToSingle<ConfigurableProvider>();
  injector_.Bind<InternetChecker>().Weak().ToSingle();
  injector_.Bind<InternetAvailabilityChanged>().Weak().ToSingle();
  injector_.Bind<Defaults>().Weak().ToSingle();
  injector_.Bind<Leveling>().Weak().ToSingle();
  injector_.Bind<Experience>().Weak().ToSingle();
  injector_.Bind<SessionStarted>().Weak().ToSingle();
  injector_.Bind<DraggingUiElementStarted>().Weak().ToSingle();
  injector_.Bind<DraggingUiElementEnded>().Weak().ToSingle();

  injector_.Bind<StartApp>().Weak().ToSingle();
  injector_.Bind<AppContextRemoved>().Weak().ToSingle();
  injector_.Bind<PerformInitialStartup>().Weak().ToSingle();
  injector_.Bind<PerformUsualStartup>().Weak().ToSingle();
  injector_.Bind<LogicComponentStarted>().Weak().ToSingle();
  injector_.Bind<GameSceneLoaded>().Weak().ToSingle();
  injector_.Bind<GameStarted>().Weak().ToSingle();
  injector_.Bind<GameIsReloading>().Weak().ToSingle();
  injector_.Bind<ReloadGameCompletely>().Weak().ToSingle();
  injector_.Bind<WindowStack>().Weak().ToSingle();
  injector_.Bind<WindowOpening>().Weak().ToSingle();
  injector_.Bind<WindowOpened>().Weak().ToSingle();
  injector_.Bind<WindowClosing>().Weak().ToSingle();
  injector_.Bind<WindowClosed>().Weak().ToSingle();
  injector_.Bind<QuitFromApp>().Weak().ToSingle();
  injector_.Bind<Splash>().Weak().ToSingle();
  injector_.Bind<QuickPlay>().Weak().ToSingle();
  injector_.Bind<LoadMenu>().Weak().ToSingle();

  if (composition_.bindImplicit) composition_.bindImplicit(injector_);
}

void AppContext::BindPlatformSpecificStuff() {
  // The host's services: what this desktop build runs on.
  if (host_.clock) injector_.Bind<IClock>().CrossContext().ToValue(*host_.clock);
  if (host_.dispatcher) injector_.Bind<MainThreadDispatcher>().CrossContext().ToValue(*host_.dispatcher);
  if (host_.routines) injector_.Bind<RoutineRunner>().CrossContext().ToValue(*host_.routines);
  if (host_.timers) injector_.Bind<Timers>().CrossContext().ToValue(*host_.timers);
  if (host_.workers) injector_.Bind<ThreadPool>().CrossContext().ToValue(*host_.workers);
  if (host_.scenes) injector_.Bind<SceneManager>().CrossContext().ToValue(*host_.scenes);
  if (host_.storage) injector_.Bind<IFileStorage>().CrossContext().ToValue(*host_.storage);
  if (host_.preferences) injector_.Bind<PreferencesStore>().CrossContext().ToValue(*host_.preferences);
  if (host_.random) injector_.Bind<IRandomSource>().CrossContext().ToValue(*host_.random);
  if (host_.resources) injector_.Bind<Resources>().CrossContext().ToValue(*host_.resources);
  injector_.Bind<IReachabilityVerifier>().CrossContext().ToSingle<DesktopReachabilityVerifier>();
  if (host_.host) injector_.Bind<Input>().CrossContext().ToValue(host_.host->GetInput());
  if (host_.host) injector_.Bind<TweenEngine>().CrossContext().ToValue(host_.host->Tweens());
  // One platform object for the store page, the review request and the analytics keys.
  injector_.Bind<IGameAnalyticsKeysProvider, IStoreOpener, IReviewOpener, Platform>().CrossContext().ToSingle<DesktopPlatform>();
}

void AppContext::BindCurrencyFactory() {
  injector_.Bind<MoneyFactory>().CrossContext().ToSingle();
  std::shared_ptr<MoneyFactory> factory = injector_.Get<MoneyFactory>();
  MoneyExt::Factory = factory;
  factory->Register<Stars>();
  factory->Register<FreeFreeze>();
  factory->Register<FreeHalveLives>();
  factory->Register<FreeKey>();
  factory->Register<FreeDestroyBottomLine>();
}

void AppContext::BindRemoteConfiguration() {
  if (!composition_.bindRemoteConfiguration) throw std::logic_error("the application has no remote configuration wiring");
  composition_.bindRemoteConfiguration(injector_);
}

void AppContext::BindInjects() {
  injector_.Bind<AppSettings>().CrossContext().ToSingle();
  injector_.Bind<DebugSettings>().CrossContext().ToSingle();
  injector_.Bind<ICoroutineProvider, IMainThreadDispatcher>().ToValue(static_cast<CoroutinerContextView&>(root_));
  injector_.Bind<ISounds>().ToSingle<Sounds>();
  injector_.Bind<IPooler>().ToValue(std::make_shared<Pooler>(root_.transform()));
  injector_.Bind<LogicGuard, ISaveablesProvider>().CrossContext().ToSingle<LogicGuard>();
  injector_.Bind<UiBuilder, IWindowsChecker>().ToSingle<UiBuilder>();
  injector_.Bind<IScheduler>().ToSingle<Scheduler>();
  injector_.Bind<ILocalResourcesProvider>().ToSingle<LocalResourcesProvider>();
  // Until the tutorials bind their own answer, no tutorial ever holds the screen.
  injector_.Bind<ITutorialChecker>().Weak().ToSingle<NoTutorialChecker>();
  injector_.Bind<GameStartedAwaiter>().ToSingle();
  injector_.Bind<LoadingStageProgressChanged>().ToSingle();
  injector_.Bind<ResettableDeviceId>().ToSingle();
  if (host_.host) injector_.Bind<IAudio>().CrossContext().ToValue(host_.host->Audio());
  injector_.Bind<PlatformSettings>().ToSingle();
  injector_.Bind<AppInfo>().ToSingle();
  injector_.Bind<IUrlOpener>().ToSingle<UrlOpener>();
  injector_.Bind<IProfileIdProvider>().ToSingle<SessionProfileIdProvider>();
}

namespace {
template <typename S>
void Add(CommandBindingBuilder<S>& builder, const SequenceStep<S>& step) {
  if (step) step(builder);
}
}  // namespace

void AppContext::BindCommands() {
  const AppComposition& c = composition_;
  {
    auto builder = commandBinder_.Bind<StartApp>();
    builder.To<CreateOrLoadDeviceIdCommand>().To<StartAnalyticsCommand>().To<GetOrCreateLocalDataCommand>();
    Add(builder, c.prepareLocalization);
    builder.To<InitConfigsFetchingCommand>().To<ApplyFetchedConfigsCommand>().To<StartGameSceneLoadingCommand>();
    builder.To<ChooseStartUpTypeCommand>().InSequence();
  }
  {
    auto builder = commandBinder_.Bind<PerformInitialStartup>();
    Add(builder, c.prepareInitialSave);
    builder.InSequence();
  }
  {
    auto builder = commandBinder_.Bind<PerformUsualStartup>();
    Add(builder, c.processSave);
    builder.InSequence();
  }
  {
    auto builder = commandBinder_.Bind<GameSceneLoaded>();
    Add(builder, c.openStartGameWindow);
    Add(builder, c.openAdRewardWaiterWindow);
    Add(builder, c.buildEnemyField);
    builder.To<RemoveSplashCommand>().To<StartLogicComponentsCommand>();
    Add(builder, c.waitAndApplySave);
    builder.To<StartGameCommand>().To<SignalWrapper<GameStarted>>();
    Add(builder, c.tryUnblockSaves);
    Add(builder, c.setUpLocalNotifications);
    Add(builder, c.sendRetentionEvent);
    builder.InSequence();
  }
  {
    auto builder = commandBinder_.Bind<ReloadGameCompletely>();
    builder.To<ShowSplashCommand>().To<UnloadGameSceneCommand>().To<SignalWrapper<GameIsReloading>>();
    Add(builder, c.blockSavingToInitialState);
    builder.To<StartGameSceneLoadingCommand>().To<ChooseStartUpTypeCommand>().InSequence();
  }
  commandBinder_.Bind<QuitFromApp>().To<QuitCommand>();
  commandBinder_.Bind<ContactSupportRequest>().To<ContactSupportCommand>();
  // Bound without commands: they only become injectable.
  commandBinder_.Bind<GameStarted>();
  if (c.bindModuleCommands) c.bindModuleCommands(commandBinder_);
}

void AppContext::RegisterIcons() {
  if (host_.resources) {
    Icons::Register<DefaultIcons>(*host_.resources);
  } else {
    LogWarning("No resources folder: the icons are not registered");
  }
}

void AppContext::InstallAddons() {
  std::vector<std::shared_ptr<IAddonInstaller>> ordered = addonInstallers_;
  SortByPriority(ordered, [](const std::shared_ptr<IAddonInstaller>& installer) { return installer->Priority(); });
  auto holder = std::make_shared<ContextInstallersHolder>(addonInstallers_);
  injector_.Bind<ContextInstallersHolder>().CrossContext().ToValue(holder);

  for (const auto& installer : ordered) {
    try {
      injector_.Inject(*installer);
      installer->ContextInstaller().ExecuteAfterBind(injector_, commandBinder_);
    } catch (const std::exception& error) {
      LogError(CsFormat("Error installing {0} addon. Exception details:\r\n{1}", installer->Name(), error.what()));
      std::erase(addonInstallers_, installer);
    } catch (...) {
      LogError(CsFormat("Error installing {0} addon. Exception details:\r\n{1}", installer->Name(), "unknown exception"));
      std::erase(addonInstallers_, installer);
    }
  }
}

}  // namespace mg
