/*
 * Rebuilds a patch of randomly chosen cubes under this object. Build removes the old children,
 * loads the usable materials, then makes one cube per grid cell with a height and material drawn
 * by the same index.
 */
#include "board/effects/TestGenerateCubeBackground.h"

#include "board/guns/HostServicesOf.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/random/RandomSource.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/SceneManager.h"
#include "platform/world/MaterialLibrary.h"
#include "platform/world/MeshRenderer.h"

namespace mg {

void TestGenerateCubeBackground::Build() { Build(host_services::Random(*this)); }

void TestGenerateCubeBackground::Build(IRandomSource& random) {
  std::vector<GameObject*> children;
  // Collected first, so the index loop does not depend on when Destroy detaches a child.
  for (int i = 0; i < transform().ChildCount(); ++i) children.push_back(&transform().GetChild(i).gameObject());
  for (GameObject* child : children) Destroy(child);

  // Only indices present in both lists can be drawn: three materials with two heights give two
  // choices, and the third material is not used.
  const int choices = static_cast<int>(std::min(materials.size(), yPositions.size()));
  if (choices == 0 || cube.empty()) return;
  std::vector<std::shared_ptr<Material>> loaded;
  // Everything is loaded before the first cube is made, so a bad material path leaves the patch
  // empty, not half built.
  try {
    for (int k = 0; k < choices; ++k) loaded.push_back(MaterialLibrary::Of(Manager()).Load(materials[k]));
  } catch (const std::exception& error) {
    LogErrorF("TestGenerateCubeBackground: {}", error.what());
    return;
  }
  for (int x = 0; x < width; ++x) {
    for (int z = 0; z < height; ++z) {
      GameObject& made = Manager().Instantiate(cube, &transform());
      const int k = random.Range(0, choices);
      made.transform().SetLocalPosition(glm::vec3(float(x), yPositions[k], float(z)));
      if (MeshRenderer* renderer = made.GetComponent<MeshRenderer>()) renderer->SetSharedMaterial(loaded[k]);
    }
  }
}

void TestGenerateCubeBackground::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void TestGenerateCubeBackground::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
