# Old source paths to their new homes, after the folders were renamed to say what they hold,
# and identifiers whose spelling was corrected.
# Apply to code written against the old layout:
#   sed -E -i -f scripts/dev/rename-includes.sed $(git ls-files '*.h' '*.cpp' '*.txt' '*.cmake' '*.md')
# A rule only matches a path that starts there (not tests/... for a source rule); the
# specific rules come before the folder rules that would otherwise catch them.
s#(^|[^/A-Za-z0-9_])core/platform/TemplateProxy\.h#\1core/components/TemplateProxy.h#g
s#(^|[^/A-Za-z0-9_])core/platform/TemplateProxy\.cpp#\1core/components/TemplateProxy.cpp#g
s#(^|[^/A-Za-z0-9_])core/platform/#\1core/device/#g
s#(^|[^/A-Za-z0-9_])core/services/standin/#\1core/standins/#g
s#(^|[^/A-Za-z0-9_])core/services/#\1core/contracts/#g
s#(^|[^/A-Za-z0-9_])core/extensions/#\1core/helpers/#g
s#(^|[^/A-Za-z0-9_])core/touch/#\1core/kits/touch/#g
s#(^|[^/A-Za-z0-9_])core/widgets/#\1core/kits/widgets/#g
s#(^|[^/A-Za-z0-9_])platform/services/#\1platform/external/#g
s#(^|[^/A-Za-z0-9_])platform/ui/RectTransform\.#\1platform/ui/layout/RectTransform.#g
s#(^|[^/A-Za-z0-9_])platform/ui/LayoutGroup\.#\1platform/ui/layout/LayoutGroup.#g
s#(^|[^/A-Za-z0-9_])platform/ui/HorizontalOrVerticalLayoutGroup\.#\1platform/ui/layout/HorizontalOrVerticalLayoutGroup.#g
s#(^|[^/A-Za-z0-9_])platform/ui/GridLayoutGroup\.#\1platform/ui/layout/GridLayoutGroup.#g
s#(^|[^/A-Za-z0-9_])platform/ui/ContentSizeFitter\.#\1platform/ui/layout/ContentSizeFitter.#g
s#(^|[^/A-Za-z0-9_])platform/ui/LayoutElement\.#\1platform/ui/layout/LayoutElement.#g
s#(^|[^/A-Za-z0-9_])platform/ui/Canvas\.#\1platform/ui/layout/Canvas.#g
s#(^|[^/A-Za-z0-9_])platform/ui/SafeArea\.#\1platform/ui/layout/SafeArea.#g
s#(^|[^/A-Za-z0-9_])platform/ui/UiLayout\.#\1platform/ui/layout/UiLayout.#g
s#(^|[^/A-Za-z0-9_])platform/ui/Graphic\.#\1platform/ui/widgets/Graphic.#g
s#(^|[^/A-Za-z0-9_])platform/ui/Image\.#\1platform/ui/widgets/Image.#g
s#(^|[^/A-Za-z0-9_])platform/ui/Text\.#\1platform/ui/widgets/Text.#g
s#(^|[^/A-Za-z0-9_])platform/ui/Button\.#\1platform/ui/widgets/Button.#g
s#(^|[^/A-Za-z0-9_])platform/ui/ToggleGroup\.#\1platform/ui/widgets/ToggleGroup.#g
s#(^|[^/A-Za-z0-9_])platform/ui/Toggle\.#\1platform/ui/widgets/Toggle.#g
s#(^|[^/A-Za-z0-9_])platform/ui/Slider\.#\1platform/ui/widgets/Slider.#g
s#(^|[^/A-Za-z0-9_])platform/ui/ScrollRect\.#\1platform/ui/widgets/ScrollRect.#g
s#(^|[^/A-Za-z0-9_])platform/ui/RectMask\.#\1platform/ui/widgets/RectMask.#g
s#(^|[^/A-Za-z0-9_])platform/ui/Selectable\.#\1platform/ui/widgets/Selectable.#g
s#(^|[^/A-Za-z0-9_])platform/ui/CanvasGroup\.#\1platform/ui/widgets/CanvasGroup.#g
s#(^|[^/A-Za-z0-9_])platform/ui/ViewModel\.#\1platform/ui/binding/ViewModel.#g
s#(^|[^/A-Za-z0-9_])platform/ui/DataContext\.#\1platform/ui/binding/DataContext.#g
s#(^|[^/A-Za-z0-9_])platform/ui/BindingBase\.#\1platform/ui/binding/BindingBase.#g
s#(^|[^/A-Za-z0-9_])platform/ui/ButtonBinding\.#\1platform/ui/binding/ButtonBinding.#g
s#(^|[^/A-Za-z0-9_])platform/ui/Binding\.#\1platform/ui/binding/Binding.#g
s#(^|[^/A-Za-z0-9_])platform/ui/PropertyValue\.#\1platform/ui/binding/PropertyValue.#g
s#(^|[^/A-Za-z0-9_])tests/core/platform/TemplateProxyTest\.cpp#\1tests/core/components/TemplateProxyTest.cpp#g
s#(^|[^/A-Za-z0-9_])tests/core/platform/#\1tests/core/device/#g
s#(^|[^/A-Za-z0-9_])tests/core/services/#\1tests/core/contracts/#g
s#(^|[^/A-Za-z0-9_])tests/core/extensions/#\1tests/core/helpers/#g
s#(^|[^/A-Za-z0-9_])tests/core/touch/#\1tests/core/kits/touch/#g
s#(^|[^/A-Za-z0-9_])tests/platform/physics/#\1tests/platform/scene/physics/#g
s#(^|[^/A-Za-z0-9_])tests/platform/services/#\1tests/platform/external/#g
s#(^|[^/A-Za-z0-9_])tests/platform/ui/BindingTest\.cpp#\1tests/platform/ui/binding/BindingTest.cpp#g
s#(^|[^/A-Za-z0-9_])tests/platform/ui/LayoutTest\.cpp#\1tests/platform/ui/layout/LayoutTest.cpp#g

s#(^|[^/A-Za-z0-9_])core/context/ProcessContainer\.h#\1core/kits/widgets/ProcessContainer.h#g

# Files renamed after their main type (the other types they held got files of their own; see the end).
s#(^|[^/A-Za-z0-9_])core/windows/CoreWindows\.h#\1core/windows/SideMenuWindow.h#g
s#(^|[^/A-Za-z0-9_])core/windows/CoreWindows\.cpp#\1core/windows/SideMenuWindow.cpp#g
s#(^|[^/A-Za-z0-9_])core/scenes/SceneCommands\.h#\1core/scenes/SwitchSceneCommand.h#g
s#(^|[^/A-Za-z0-9_])core/scenes/SceneCommands\.cpp#\1core/scenes/SwitchSceneCommand.cpp#g
s#(^|[^/A-Za-z0-9_])core/scenes/SceneViews\.h#\1core/scenes/GameView.h#g
s#(^|[^/A-Za-z0-9_])core/scenes/SceneViews\.cpp#\1core/scenes/GameView.cpp#g
s#(^|[^/A-Za-z0-9_])core/standins/StandIns\.cpp#\1core/standins/AppCompositionWithStandIns.cpp#g
s#(^|[^/A-Za-z0-9_])core/standins/StandInSaveHolder\.h#\1core/standins/FreshSaveHolder.h#g
s#(^|[^/A-Za-z0-9_])core/standins/StandInSaveHolder\.cpp#\1core/standins/PrepareFreshStartCommand.cpp#g
s#(^|[^/A-Za-z0-9_])core/standins/StandInInstaller\.h#\1core/standins/ModuleInstaller.h#g
s#(^|[^/A-Za-z0-9_])core/standins/StandInGameModifiers\.h#\1core/standins/GameModifiersProvider.h#g
s#(^|[^/A-Za-z0-9_])core/standins/StandIn([A-Za-z]+)\.(h|cpp)#\1core/standins/\2.\3#g
s#(^|[^/A-Za-z0-9_])services/saves/SaveIo\.h#\1services/saves/ISaveIoWorker.h#g
s#(^|[^/A-Za-z0-9_])services/saves/SaveCommands\.h#\1services/saves/ProcessSaveCommand.h#g
s#(^|[^/A-Za-z0-9_])platform/ui/PointerHandlers\.h#\1platform/ui/PointerEventData.h#g
s#(^|[^/A-Za-z0-9_])platform/tween/Tweeners\.h#\1platform/tween/ValueTweener.h#g
s#(^|[^/A-Za-z0-9_])board/waves/FixedSpawners\.h#\1board/waves/TutorialSpawner.h#g
s#(^|[^/A-Za-z0-9_])board/waves/FixedSpawners\.cpp#\1board/waves/TutorialSpawner.cpp#g
s#(^|[^/A-Za-z0-9_])core/startup/StartupCommands\.h#\1core/startup/ApplyFetchedConfigsCommand.h#g
s#(^|[^/A-Za-z0-9_])core/startup/StartupCommands\.cpp#\1core/startup/ApplyFetchedConfigsCommand.cpp#g
s#(^|[^/A-Za-z0-9_])core/startup/StartupAnalyticsCommands\.h#\1core/startup/SendGameStartedAnalyticsCommand.h#g
s#(^|[^/A-Za-z0-9_])core/startup/StartupAnalyticsCommands\.cpp#\1core/startup/SendGameStartedAnalyticsCommand.cpp#g
s#(^|[^/A-Za-z0-9_])board/config/AnimationCurve\.h#\1board/config/AnimationCurveCodec.h#g
s#(^|[^/A-Za-z0-9_])core/kits/widgets/IFolowee\.h#\1core/kits/widgets/IFollowee.h#g

# Spelling slips corrected in identifiers (stored and exchanged texts keep their spelling).
s#\bEmenyFieldAnimationParameters\b#EnemyFieldAnimationParameters#g
s#\bminSegmentLegth\b#minSegmentLength#g
s#\bmaxSegmentLegth\b#maxSegmentLength#g
s#\bMakeRewindSingal\b#MakeRewindSignal#g
s#\bisTowerDamageInstedOfLevels\b#isTowerDamageInsteadOfLevels#g
s#\bOnDefenderSwaped\b#OnDefenderSwapped#g
s#\bCompleteSuccessfuly\b#CompleteSuccessfully#g
s#\bIFolowee\b#IFollowee#g

# Types that left a file for one of their own, in the same folder unless a path is given.
# Code that used them through the old header needs the new one (the compiler names them):
#   core/windows/CoreWindows.h (now SideMenuWindow.h, with SideMenuWindowOpener):
#     UpdateAvailableWindow, AppNeedInternetWindow, ConnectionLostWindow,
#     ProfileWindow (with ProfileWindowOpener)
#   core/windows/UiFader.h: DefaultFader (DefaultFader.h, .cpp was UiFader.cpp)
#   core/windows/SlideFader.h: BottomUpFader, RightLeftFader
#   core/windows/WindowStack.h: IOpener;  core/windows/ITutorialChecker.h: NoTutorialChecker
#   core/scenes/SceneCommands.h (now SwitchSceneCommand.h): StartGameSceneLoadingCommand,
#     SwitchToGameCommand, SwitchToMenuCommand, RemoveSplashCommand, ShowSplashCommand,
#     UnloadGameSceneCommand, InitSplashCommand, RemoveSplashQuicklyCommand,
#     QuitCommand (core/app/QuitCommand.h)
#   core/scenes/SceneViews.h (now GameView.h): MenuView, NoSaveIndicator,
#     QuickPlay and LoadMenu (SceneSignals.h)
#   core/scenes/InitialSplash.h: StartSceneLoader;  core/scenes/LoadingTipView.h: ILoadingTips
#   core/startup/StartupCommands.h (now ApplyFetchedConfigsCommand.h): CreateOrLoadDeviceIdCommand,
#     StartAnalyticsCommand, GetOrCreateLocalDataCommand, InitConfigsFetchingCommand,
#     ChooseStartUpTypeCommand
#   core/startup/StartupAnalyticsCommands.h (now SendGameStartedAnalyticsCommand.h):
#     SendSplashShownAnalyticsCommand
#   core/startup/IStoreVersionSource.h: NoStoreVersionSource
#   core/services/standin/StandInSaveHolder.h (now core/standins/FreshSaveHolder.h):
#     HandFreshSaveCommand, PrepareFreshStartCommand (StandIn<Name>.h)
#   core/services/standin/StandInGameModifiers.h (now StandInGameModifiersProvider.h):
#     NeutralGameModifiers (StandInNeutralGameModifiers.h)
#   core/services/Money.h (now core/contracts/): IHasAmount, IHasPrice, MoneyBag
#   core/services/MoneyFactory.h: MoneyExt;  core/services/CurrencyType.h: ICurrencyType
#   core/services/IAnalytics.h: IAnalyticsEventTracker
#   core/config/ConfigurableProvider.h: IConfigurableProvider
#   core/logic/ISaveable.h: ISaveablesProvider
#   core/extensions/SaveGameSerializationBinder.h (now core/helpers/): TypeNameRegistry
#   board/waves/FixedSpawners.h (now TutorialSpawner.h): GemsLineSpawner,
#     GemsLineWithoutKeysSpawner, CheckersSpawner, ColumnSpawner
#   services/localization/ILanguageStore.h: MemoryLanguageStore
#   services/notifications/SendRetentionEventCommand.h: SendPlayerIdCommand
#   services/saves/SaveIo.h (now ISaveIoWorker.h, with OfflineSaveWorker): ISaveIoReader, ISaveIoWriter
#   services/saves/SaveCommands.h (now ProcessSaveCommand.h): WaitAndApplySaveCommand,
#     TryUnblockSavesCommand, BlockSavingToInitialStateCommand, PrepareInitialSaveCommand,
#     WriteSaveCommand, DrainSaveWritesCommand
#   services/saves/SaveConverter.h: IncrementalSaveConverter, DropOlderSavesConverter,
#     DropTownsSaveConverter, BuildingIdsConverter, UpdateDailyChallengesSaveConverter,
#     SaveFromNewVersionConverter, NewContentSaveConverter, ISaveConverter
#   services/saves/SaveModel.h: SaveData, InitialSaveData, LocalSaveData, RemoteSaveData,
#     SaveParsingResult
#   services/saves/SaveParser.h: ISaveParser;  services/saves/Saver.h: ISaver (with SaveLoadReport)
#   services/saves/AutoConflictSolver.h: IAutoConflictSolver (with ConflictSolveStatus/Result)
#   services/economy/Account.h: IAccountFactory, InjectingAccountFactory
#   core/context/ContextView.h: ContextViews
#   core/async/AsyncTools.h: AsyncToolsHost, Awaiter and its kinds (DelayAwaiter,
#     SynchronizationContextAwaiter, ThreadPoolContextAwaiter, NextFrameAwaiter,
#     AsyncOperationAwaiter), no longer nested in AsyncTools
#   platform/async/Task.h: TaskCompletionSource, WhenAll, WhenAny
#   platform/ui/PointerHandlers.h (now PointerEventData.h): IPointerDownHandler, IPointerUpHandler,
#     IPointerClickHandler, IPointerEnterHandler, IPointerExitHandler, IBeginDragHandler,
#     IDragHandler, IEndDragHandler
#   platform/tween/Tweeners.h (now ValueTweener.h): RotateMode, RotationTweener, JumpTweener,
#     PunchTweener, ShakeTweener
#   platform/sdl/SdlVideo.h: SdlFonts, SdlImages
#   platform/external/UrlOpener.h: IProcessLauncher, SpawnProcessLauncher, IUrlOpener
#   board/blocks/BlockNumberText.h: gone; ToShortString (core/format/TextExtensions.h) is
#     callable beside the reflection's enum names again
# Calls that changed: WindowTexts::SetLocalizer/Localize are now WindowTexts::Of(scenes).SetLocalizer/
#   Localize; an enum read by TryParseEnum declares DescribeEnum (platform/reflect/EnumNames.h)
#   in place of an EnumNames<E> specialisation.
