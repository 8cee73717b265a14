#pragma once
// A module installer standing in for a module that is not built yet: it has the module's
// name and, when the module has logic components, an initializer that prepares none.
#include <memory>
#include <string>

#include "core/installers/AddonInstaller.h"

namespace mg::standin {

class EmptyInitializer : public ILogicComponentInitializer {
 public:
  void Prepare() override {}
};

class ModuleInstaller : public AddonInstaller {
 public:
  ModuleInstaller(std::string name, bool hasInitializer) : name_(std::move(name)), hasInitializer_(hasInitializer) {}
  std::string Name() const override { return name_; }
  std::shared_ptr<ILogicComponentInitializer> LogicInitializer() override {
    return hasInitializer_ ? std::make_shared<EmptyInitializer>() : nullptr;
  }

 private:
  std::string name_;
  bool hasInitializer_;
};

}  // namespace mg::standin
