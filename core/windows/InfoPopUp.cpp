#include "core/windows/InfoPopUp.h"

#include <algorithm>

#include "platform/scene/ComponentFields.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/widgets/Text.h"

namespace mg {

void InfoPopUp::Prepare() {
  for (InfoPopUp* other : Manager().FindObjectsOfType<InfoPopUp>()) {
    if (other == this || !other->Options || other->Options->Text != Options->Text) continue;
    Destroy(&gameObject());
    return;
  }
  if (mg::Text* label = text.Get()) label->SetText(Options->Text);
  if (TweenEngine* tweens = Manager().FindService<TweenEngine>()) {
    tweens->DelayedCall(lifetime, [this] { Close(); }, true).SetLink(*this);
  }
}

void InfoPopUp::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
  lifetime = std::clamp(lifetime, kMinLifetime, kMaxLifetime);
}

void InfoPopUp::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
