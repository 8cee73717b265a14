#pragma once
// What a destroyed block shows as it goes. The effect sits on the block's own object, so
// destroying its object removes the block.
#include "platform/scene/Component.h"

namespace mg {

class BlockDestroyEffectBase : public Component {
 public:
  virtual void PlayEffect(bool actuallyPlayEffect) {}
};

}  // namespace mg
