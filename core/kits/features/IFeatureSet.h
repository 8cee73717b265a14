#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/kits/features/GameFeature.h"

namespace mg {

/// The registry of the game's features, in registration order.
class IFeatureSet {
 public:
  virtual ~IFeatureSet() = default;
  /// Injects the feature, lets it start listening, and keeps it. Ids are not checked for repeats.
  virtual void RegisterFeature(std::shared_ptr<GameFeature> feature) = 0;
  /// The first registered feature with exactly this id, or null.
  virtual GameFeature* GetFeatureById(const std::string& id) const = 0;
  virtual const std::vector<std::shared_ptr<GameFeature>>& Features() const = 0;

  /// The first registered feature that is a T (subclasses included), or null.
  template <typename T>
  T* GetFeature() const {
    for (const auto& feature : Features()) {
      if (auto* match = dynamic_cast<T*>(feature.get())) return match;
    }
    return nullptr;
  }
};

}  // namespace mg
