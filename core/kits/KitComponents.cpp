#include "core/kits/KitComponents.h"

#include "core/kits/camera/GameCamera.h"
#include "core/kits/drag/DragBlocker.h"
#include "core/kits/drag/DragController.h"
#include "core/kits/draglist/DraggableItemWrapper.h"
#include "core/kits/draglist/PooledScrollRect.h"
#include "core/kits/draglist/TypedDraggable.h"
#include "core/kits/features/FeatureSuspensionToggle.h"
#include "core/kits/particles/EmitParticlesOnBallBounce.h"
#include "core/kits/particles/EmitParticlesOnKartBounce.h"
#include "core/kits/particles/EmitParticlesOnLand.h"
#include "core/kits/widgets/AnimatedValue.h"
#include "core/kits/widgets/ImageMaterialSwitcher.h"
#include "core/kits/widgets/NotificationIcon.h"
#include "core/kits/widgets/OneClickButton.h"
#include "core/kits/widgets/PlayerAvatarIndicator.h"
#include "core/kits/widgets/PlayerIdIndicator.h"
#include "core/kits/widgets/PlayerNameIndicator.h"
#include "platform/scene/ComponentRegistry.h"

#ifndef NDEBUG
#include "core/kits/debugpanel/CompleteChallengeDebugComponent.h"
#include "core/kits/debugpanel/DebugButton.h"
#include "core/kits/debugpanel/DebugComponentHeader.h"
#include "core/kits/debugpanel/DebugPanel.h"
#include "core/kits/debugpanel/OptionView.h"
#include "core/kits/debugpanel/OptionsPanel.h"
#include "core/kits/debugpanel/ResetAdDebugComponent.h"
#include "core/kits/debugpanel/SetProgressDebugComponent.h"
#endif

namespace mg {

void RegisterKitComponents() {
  ComponentRegistry::Register<FeatureSuspensionToggle>("FeatureSuspensionToggle");
  ComponentRegistry::Register<DragController>("DragController");
  ComponentRegistry::Register<DragBlocker>("DragBlocker");
  ComponentRegistry::Register<GameCamera>("GameCamera");
  ComponentRegistry::Register<PooledScrollRect>("PooledScrollRect");
  ComponentRegistry::Register<DraggableItemWrapper>("DraggableItemWrapper");
  ComponentRegistry::Register<TypedDraggable>("TypedDraggable");
  ComponentRegistry::Register<EmitParticlesOnBallBounce>("EmitParticlesOnBallBounce");
  ComponentRegistry::Register<EmitParticlesOnKartBounce>("EmitParticlesOnKartBounce");
  ComponentRegistry::Register<EmitParticlesOnLand>("EmitParticlesOnLand");
  ComponentRegistry::Register<OneClickButton>("OneClickButton");
  ComponentRegistry::Register<AnimatedValue>("AnimatedValue");
  ComponentRegistry::Register<NotificationIcon>("NotificationIcon");
  ComponentRegistry::Register<ImageMaterialSwitcher>("ImageMaterialSwitcher");
  ComponentRegistry::Register<PlayerAvatarIndicator>("PlayerAvatarIndicator");
  ComponentRegistry::Register<PlayerIdIndicator>("PlayerIdIndicator");
  ComponentRegistry::Register<PlayerNameIndicator>("PlayerNameIndicator");
#ifndef NDEBUG
  // The debug panel exists in debug builds only: a release build has no cheats to reach.
  ComponentRegistry::Register<DebugButton>("DebugButton");
  ComponentRegistry::Register<DebugPanel>("DebugPanel");
  ComponentRegistry::Register<DebugComponentHeader>("DebugComponentHeader");
  ComponentRegistry::Register<OptionsPanel>("OptionsPanel");
  ComponentRegistry::Register<OptionView>("OptionView");
  ComponentRegistry::Register<SetProgressDebugComponent>("SetProgressDebugComponent");
  ComponentRegistry::Register<ResetAdDebugComponent>("ResetAdDebugComponent");
  ComponentRegistry::Register<CompleteChallengeDebugComponent>("CompleteChallengeDebugComponent");
#endif
}

}  // namespace mg
