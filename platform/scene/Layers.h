#pragma once
// The process-wide layer table: 32 numbered layers, some named. Objects carry a
// layer number; queries and cameras select layers by mask.
// Errors: throws std::out_of_range for a layer outside 0..31.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace mg {

class Layers {
 public:
  static constexpr int kCount = 32;

  /// The layer number of a name, or -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  /// The name of a layer number, or "" when it is unnamed or out of range.
  static std::string LayerToName(int layer);
  /// Names a layer (0..31), replacing its previous name. Throws std::out_of_range.
  static void Define(int layer, std::string name);
  /// A mask with the bits of the named layers; unknown names are skipped.
  static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
  /// Restores the built-in table: Default 0, TransparentFX 1, Ignore Raycast 2, Water 4, UI 5.
  static void Reset();
};

}  // namespace mg
