#include "board/blocks/BlockTweens.h"

#include "core/helpers/TweenExtensions.h"
#include "platform/scene/Component.h"

namespace mg {

TweenEngine& BlockTweens(const Component&) { return Extensions::CurrentTweens(); }

}  // namespace mg
