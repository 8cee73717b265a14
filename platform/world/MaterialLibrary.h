#pragma once
// Shared materials by resource path ("Materials/Cell" is resources/Materials/Cell.json,
// a Material in its JSON form, see Material.h). Each path is read once and the same
// material handed to every renderer that names it, so editing it (a colour tween on
// the cells' material) shows on all of them. The cache is dropped when the resources
// root changes.
//
// Errors: Load throws ResourceError for a missing or malformed file and std::invalid_argument
// naming the fields that are not valid.
#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace mg {

class Material;

class MaterialLibrary {
 public:
  /// The shared material at a resource path (see the error convention above).
  static std::shared_ptr<Material> Load(std::string_view path);
  /// A new material from its JSON form (unknown names are warned about); throws
  /// std::invalid_argument naming the fields that are not valid.
  static std::shared_ptr<Material> FromJson(const nlohmann::json& json, std::string_view label);
  /// Forgets every loaded material (renderers keep the ones they hold).
  static void ClearCache();
};

}  // namespace mg
