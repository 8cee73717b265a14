#pragma once
// Shared materials by resource path ("Materials/Cell" is resources/Materials/Cell.json,
// a Material in its JSON form, see Material.h). One library per scene manager (a
// SceneManager service) reads through that manager's Resources; each path is read once and
// the same material handed to every renderer of that manager that names it, so editing it
// (a colour tween on the cells' material) shows on all of them.
//
// Errors: Load throws ResourceError for a missing or malformed file and std::invalid_argument
// naming the fields that are not valid.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace mg {

class Material;
class SceneManager;

class MaterialLibrary {
 public:
  /// A library over a manager's Resources (made by Of, through SceneManager::Service).
  explicit MaterialLibrary(SceneManager& manager) : manager_(manager) {}
  /// The library of a scene manager.
  static MaterialLibrary& Of(SceneManager& manager);

  /// The shared material at a resource path (see the error convention above).
  std::shared_ptr<Material> Load(std::string_view path);
  /// A new material from its JSON form (unknown names are warned about); throws
  /// std::invalid_argument naming the fields that are not valid.
  static std::shared_ptr<Material> FromJson(const nlohmann::json& json, std::string_view label);
  /// Forgets every loaded material (renderers keep the ones they hold).
  void ClearCache();

 private:
  SceneManager& manager_;
  std::map<std::string, std::shared_ptr<Material>, std::less<>> materials_;
};

}  // namespace mg
