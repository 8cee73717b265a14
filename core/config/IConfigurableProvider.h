#pragma once
#include <typeindex>
#include <vector>

#include "core/config/Configurable.h"

namespace mg {

/// The objects that remote configuration fills at start-up.
class IConfigurableProvider {
 public:
  virtual ~IConfigurableProvider() = default;
  /// Appends an object (no duplicate check).
  virtual void AddObjectToConfigure(Configurable configurable) = 0;
  /// A copy of the list, in the order added.
  virtual std::vector<Configurable> Configurables() const = 0;
  /// True when an object of that type is already listed.
  virtual bool Contains(std::type_index type) const = 0;
};

}  // namespace mg
