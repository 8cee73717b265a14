#pragma once
// Reading and writing the vector and number fields colliders carry in templates.
// Errors: throws std::invalid_argument naming the field that is malformed or unknown.
#include <string_view>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

namespace mg::physics_fields {

/// Reads name as [x, y, z] into value when present; throws std::invalid_argument when malformed.
void ReadVec3(const nlohmann::json& fields, std::string_view name, glm::vec3& value);
/// Reads name as a number into value when present; throws std::invalid_argument when not a number.
void ReadFloat(const nlohmann::json& fields, std::string_view name, float& value);
/// Throws std::invalid_argument naming the first field not in known.
void RejectUnknown(const nlohmann::json& fields, std::initializer_list<std::string_view> known);
nlohmann::json Vec3Json(const glm::vec3& value);

}  // namespace mg::physics_fields
