#include "core/scenes/NoSaveIndicator.h"

#include "platform/scene/GameObject.h"

namespace mg {

void NoSaveIndicator::Awake() {
  constexpr bool noSaveMode = false;
  gameObject().SetActive(noSaveMode);
}

}  // namespace mg
