#pragma once
// Fills a width x height patch with cubes, each at one of a few heights with that height's
// material: a quick decorative ground for trying out looks.
//
// Template type "TestGenerateCubeBackground"; fields: width, height, yPositions (list of
// heights), cube (template path of the cube), materials (material paths, one per height).
#include <string>
#include <vector>

#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"

namespace mg {

class IRandomSource;

class TestGenerateCubeBackground : public Component {
 public:
  int width = 0;
  int height = 0;
  std::vector<float> yPositions;
  std::string cube;
  std::vector<std::string> materials;

  /// Replaces every child with a new patch; the heights are drawn from `random`.
  void Build(IRandomSource& random);
  /// Build with the game's random source.
  void Build();

  static auto Describe() {
    return mg::Fields(mg::Field("width", &TestGenerateCubeBackground::width),
                      mg::Field("height", &TestGenerateCubeBackground::height),
                      mg::Field("yPositions", &TestGenerateCubeBackground::yPositions),
                      mg::Field("cube", &TestGenerateCubeBackground::cube),
                      mg::Field("materials", &TestGenerateCubeBackground::materials));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;
};

}  // namespace mg
