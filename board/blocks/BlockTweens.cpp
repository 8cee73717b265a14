#include "board/blocks/BlockTweens.h"

#include "board/guns/HostServicesOf.h"

#include "platform/scene/Component.h"

namespace mg {

TweenEngine& BlockTweens(const Component& component) { return host_services::Tweens(component); }

}  // namespace mg
