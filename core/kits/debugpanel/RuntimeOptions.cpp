/*
 * Prepares each option before listing it; null is ignored.
 */
#ifndef NDEBUG
#include "core/kits/debugpanel/RuntimeOptions.h"

#include "platform/storage/PreferencesStore.h"

namespace mg {

void RuntimeOptions::AddOption(std::shared_ptr<RuntimeOption> option) {
  if (option == nullptr) return;
  if (option->Preferences == nullptr) option->Preferences = Preferences.Pointer();
  // The store must be set first, as Init looks there for a saved value.
  option->Init();
  options_.push_back(std::move(option));
}

}  // namespace mg
#endif
