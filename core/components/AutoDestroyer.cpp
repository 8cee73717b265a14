#include "core/components/AutoDestroyer.h"

#include "core/helpers/TweenExtensions.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenEngine.h"

namespace mg {

void AutoDestroyer::Start() {
  Handle<GameObject> object(gameObject());
  Extensions::TweenEngineOf(gameObject()).DelayedCall(delay, [object] { Destroy(object.Get()); }, true).SetLink(*this);
}

void AutoDestroyer::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

}  // namespace mg
