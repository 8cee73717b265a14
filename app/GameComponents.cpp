#include "app/GameComponents.h"

#include "board/drag/DragComponents.h"
#include "board/effects/PresentationComponents.h"
#include "board/field/FieldComponents.h"
#include "core/components/CoreComponents.h"
#include "core/scenes/SplashScene.h"
#include "core/windows/WindowComponents.h"
#include "platform/scene/physics/Collider.h"
#include "platform/ui/UiComponents.h"
#include "platform/world/WorldComponents.h"
#include "services/ads/FakeAdInstaller.h"
#include "services/economy/WalletComponents.h"
#include "services/localization/LocalizedText.h"
#include "services/rewards/RewardComponents.h"
#include "ui/ads/AdComponents.h"
#include "ui/daily/DailyWindows.h"
#include "ui/defenders/DefenderInfoComponents.h"
#include "ui/endgame/EndgameWindows.h"
#include "ui/hints/HintWindows.h"
#include "ui/hud/HudWindows.h"
#include "ui/menus/StartGameWindow.h"
#include "ui/tweens/TweenComponents.h"
#include "ui/widgets/WidgetComponents.h"
#include "ui/shop/ShopWindows.h"
#include "ui/tutorial/TutorialWindows.h"
#include "ui/rewards/RewardWindows.h"

namespace mg {

void RegisterGameComponents() {
  RegisterUiComponents();
  RegisterWorldComponents();
  RegisterPhysicsComponents();
  RegisterSceneComponents();
  RegisterCoreComponents();
  RegisterLocalizationComponents();
  RegisterWindowComponents();
  RegisterMenuWindows();
  RegisterHintWindows();
  RegisterEndgameWindows();
  // The widgets the screens' layouts place: counting texts, score sliders, tween players.
  RegisterWidgetComponents();
  RegisterRewardWindows();
  RegisterTweenComponents();
  // The run's HUDs over the board.
  RegisterHudWindows();
  // The board, with its blocks, defenders and guns, the player's hand and the sell zone.
  RegisterFieldComponents();
  RegisterDragComponents();
  RegisterPresentationComponents();
  // The panel with the figures of the defender a finger holds.
  RegisterDefenderInfoComponents();
  // The wallet's counter and icons, the reward flights and their windows.
  RegisterWalletComponents();
  RegisterRewardComponents();
  // The local ad service's count-down window and banner.
  RegisterFakeAdComponents();
  // The rewarded-ad button and the ad pop-ups of the run's screens.
  RegisterAdComponents();
  // The least windows of the gems shop, the tutorial and the Daily challenge that the run's
  // commands open.
  RegisterShopWindows();
  RegisterTutorialWindows();
  RegisterDailyWindows();
}

}  // namespace mg
