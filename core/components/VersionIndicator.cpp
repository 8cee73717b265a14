#include "core/components/VersionIndicator.h"

#include "core/device/AppInfo.h"
#include "platform/ui/widgets/Text.h"

namespace mg {

void VersionIndicator::Awake() {
  if (auto* label = GetComponent<Text>()) label->SetText("v" + AppInfo{}.Version);
}

}  // namespace mg
