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
}

}  // namespace mg
