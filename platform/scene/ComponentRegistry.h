#pragma once
// Component types by name, so templates can name the components they carry.
// Errors: registering one name for two types throws std::logic_error.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/scene/Component.h"

namespace mg {

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  /// Registers T (default-constructible) under name. Registering the same type again
  /// under the same name is ignored; reusing a name for another type throws std::logic_error.
  template <typename T>
  static void Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from mg::Component");
    Add(std::move(name), std::type_index(typeid(T)), [] {
      auto component = std::make_unique<T>();
      component->passes_ = Component::PassesOf<T>();
      return std::unique_ptr<Component>(std::move(component));
    });
  }
  /// A new component of the named type, or nullptr when the name is not registered.
  static std::unique_ptr<Component> Create(std::string_view name);
  static bool Contains(std::string_view name);
  /// The registered name of a component's exact type, or "" when it has none.
  static std::string NameOf(const Component& component);
  /// Every registered name, sorted.
  static std::vector<std::string> Names();

 private:
  static void Add(std::string name, std::type_index type, Factory factory);
};

}  // namespace mg
