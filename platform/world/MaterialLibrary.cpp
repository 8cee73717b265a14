/*
 * Turns material JSON into Material objects and remembers those loaded by path, so a repeated path
 * gives back the same shared object. Load reads the resource, hands it to FromJson and stores the
 * result last, so a path that throws leaves no entry behind. Materials built straight through
 * FromJson never enter the map.
 */
#include "platform/world/MaterialLibrary.h"

#include <map>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/reflect/JsonReflect.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/world/Material.h"
#include "platform/scene/ComponentFields.h"

namespace mg {
MaterialLibrary& MaterialLibrary::Of(SceneManager& manager) { return manager.Service<MaterialLibrary>(); }

std::shared_ptr<Material> MaterialLibrary::FromJson(const nlohmann::json& json, std::string_view label) {
  if (!json.is_object()) throw std::invalid_argument(fmt::format("material '{}' must be a JSON object", label));
  const TypeDescription& description = DescriptionOf<Material>();
  // An unknown key only logs a warning, while failures gathered in context while reading known
  // fields are thrown afterwards.
  for (auto it = json.begin(); it != json.end(); ++it) {
    if (description.FindIgnoringCase(it.key()) == nullptr)
      LogWarningF("Material '{}' has no field '{}' (ignored)", label, it.key());
  }
  auto material = std::make_shared<Material>();
  ReadContext context;
  description.ReadObject(material.get(), Json(json), context);
  component_fields::ThrowIfFailed(context.Result(), "material");
  return material;
}

std::shared_ptr<Material> MaterialLibrary::Load(std::string_view path) {
  if (auto found = materials_.find(path); found != materials_.end()) return found->second;
  auto material = FromJson(Resources::Of(manager_).LoadJson(path), path);
  if (material->Name().empty()) material->SetName(std::string(path));
  materials_.emplace(std::string(path), material);
  return material;
}

// A later Load of the same path makes a second object, so edits to it do not reach renderers still
// holding the first.
void MaterialLibrary::ClearCache() { materials_.clear(); }

}  // namespace mg
