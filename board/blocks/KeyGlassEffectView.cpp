#include "board/blocks/KeyGlassEffectView.h"

#include <algorithm>

#include "platform/scene/ComponentFields.h"
#include "platform/world/WorldDrawable.h"

namespace mg {

void KeyGlassEffectView::MoveNext(glm::vec3 direction) {
  index += direction.z < 0 ? 1 : -1;
  if (index < 0) index += int(images.size());
}

void KeyGlassEffectView::AnimateFade(float e) {
  if (images.empty()) return;
  e = std::clamp(e, 0.0f, 1.0f);
  const int count = int(images.size());
  const int lit = ((index % count) + count) % count;
  for (int i = 0; i < count; ++i) {
    WorldDrawable* image = images[std::size_t(i)].Get();
    if (image == nullptr) continue;
    image->SetOpacity(i == lit ? 0.6f * e : image->Opacity() * (1 - e));
  }
}

void KeyGlassEffectView::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

}  // namespace mg
