#ifndef NDEBUG
#include "core/kits/debugpanel/RuntimeOption.h"

#include <algorithm>

#include "platform/storage/PreferencesStore.h"

namespace mg {

void RuntimeOption::Init() {
  const bool stored = Preferences != nullptr && Preferences->HasKey(Name);
  UpdateWith(stored ? Preferences->GetFloat(Name, Default) : Default);
}

void RuntimeOption::UpdateWith(float value) {
  // min/max guards a range given upside down rather than letting std::clamp misbehave.
  Value = std::clamp(value, std::min(Min, Max), std::max(Min, Max));
  if (OnValueChanged) OnValueChanged(Value);
  if (Preferences != nullptr) Preferences->SetFloat(Name, Value);
}

}  // namespace mg
#endif
