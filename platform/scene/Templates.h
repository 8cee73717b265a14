#pragma once
// Templates ("prefabs"): JSON resources describing an object tree, instantiated by
// SceneManager::Instantiate. A node is
//   { "template": "Other/Path",            optional: start from another template
//     "name": "Panel", "active": true, "layer": "UI" (or a number),
//     "transform": { "position": [x,y,z], "rotation": [ex,ey,ez] degrees or [x,y,z,w],
//                    "scale": [x,y,z] or s },
//     "components": [ { "type": "RegisteredName", "enabled": true, "fields": { ... } } ],
//     "children": [ node, ... ] }
// Every key is optional; a node naming a template overrides its name, active flag,
// layer and the transform values it gives, and adds its components and children.
#include <memory>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace mg {

class GameObject;
class Resources;

/// A template that is missing, malformed, or names an unknown component type or layer.
class TemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Templates {
 public:
  /// The parsed template at a resource path of `resources`, read once per resources folder
  /// and cached; throws TemplateError.
  static std::shared_ptr<const nlohmann::json> Load(const Resources& resources, std::string_view path);
  /// Whether a template exists at path (without reading it).
  static bool Exists(const Resources& resources, std::string_view path);
  /// Forgets every cached template (for tests that edit a resources folder in place).
  static void ClearCache();
  /// The template node describing an object tree as it is now (for copying objects).
  /// Throws TemplateError when a component's type is not registered.
  static nlohmann::json Describe(const GameObject& object);
};

}  // namespace mg
