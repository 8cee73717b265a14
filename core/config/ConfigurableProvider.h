#pragma once
#include <typeindex>
#include <vector>

#include "core/config/Configurable.h"
#include "core/config/IConfigurableProvider.h"

namespace mg {

class ConfigurableProvider : public IConfigurableProvider {
 public:
  void AddObjectToConfigure(Configurable configurable) override;
  std::vector<Configurable> Configurables() const override { return configurables_; }
  bool Contains(std::type_index type) const override;

 private:
  std::vector<Configurable> configurables_;
};

}  // namespace mg
