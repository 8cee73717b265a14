#pragma once
// The burst of a destroyed block: particles (when asked), the parts to hide at once, and
// the block's object removed once the particles have lived out.
//
// Template type "BlockDestroyEffect"; fields: particles (path of a ParticleSystem),
// toOff (paths of objects to hide).
#include <vector>

#include "board/blocks/BlockDestroyEffectBase.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Handle.h"

namespace mg {

class ParticleSystemComponent;

class BlockDestroyEffect : public BlockDestroyEffectBase {
 public:
  Handle<ParticleSystemComponent> particles;
  std::vector<Handle<GameObject>> toOff;

  void PlayEffect(bool actuallyPlayEffect) override;

  static auto Describe() {
    return mg::Fields(mg::Field("particles", &BlockDestroyEffect::particles),
                      mg::Field("toOff", &BlockDestroyEffect::toOff));
  }
  void ReadFields(const nlohmann::json& fields) override;
};

}  // namespace mg
