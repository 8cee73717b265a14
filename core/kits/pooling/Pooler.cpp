/*
 * Holds one pool per component type, made on first use with the stored width, or INT_MAX when no
 * settings were registered.
 */
#include "core/kits/pooling/Pooler.h"

#include <climits>

#include "platform/scene/Transform.h"

namespace mg {

IComponentPool& Pooler::FindOrMakePool(std::type_index type, const PoolMaker& make) {
  for (auto& [poolType, pool] : pools_) {
    if (poolType == type) return *pool;
  }
  auto settings = typesToPoolSettingses_.find(type);
  const int capacity = settings == typesToPoolSettingses_.end() ? INT_MAX : settings->second.WidthSize;
  pools_.emplace_back(type, make(capacity));
  // The pool sits behind a unique_ptr, so this reference survives later growth of the vector.
  return *pools_.back().second;
}

void Pooler::StoreSettings(std::type_index type, PoolSettings settings) {
  typesToPoolSettingses_.insert_or_assign(type, settings);
}

SceneManager& Pooler::Manager() { return poolParent_.gameObject().Manager(); }

}  // namespace mg
