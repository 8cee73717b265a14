#pragma once
#include <map>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/kits/pooling/IPooler.h"

namespace mg {

class Pooler : public IPooler {
 public:
  /// Keeps released objects under `poolParent` (the app's persistent root), which must outlive the pooler.
  explicit Pooler(Transform& poolParent) : poolParent_(poolParent) {}

 protected:
  IComponentPool& FindOrMakePool(std::type_index type, const PoolMaker& make) override;
  void StoreSettings(std::type_index type, PoolSettings settings) override;
  SceneManager& Manager() override;

 private:
  Transform& PoolParent() override { return poolParent_; }

  Transform& poolParent_;
  std::vector<std::pair<std::type_index, std::unique_ptr<IComponentPool>>> pools_;
  std::map<std::type_index, PoolSettings> typesToPoolSettingses_;
};

}  // namespace mg
