#pragma once
// The spawn slot's key slots on the board: one pip per key of the locked defender's price,
// lit as each key lands, shown while the lock is. It follows the spawn view's key list and
// touches its pips only when that list or a key's state changes.
//
// Template type "LockedKeysView"; fields: spawnView (path of the DefenderSpawnView object),
// collectedMaterial, missingMaterial (material paths), spacing (0.26), pipSize (0.2).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace mg {

class DefenderSpawnView;
class Material;
class MeshRenderer;

class LockedKeysView : public Component {
 public:
  Handle<DefenderSpawnView> spawnView;
  std::string collectedMaterial;
  std::string missingMaterial;
  float spacing = 0.26f;
  float pipSize = 0.2f;

  /// Pips shown now, and how many of them are lit.
  int Pips() const { return int(pips_.size()); }
  int LitPips() const;

  static auto Describe() {
    return mg::Fields(mg::Field("spawnView", &LockedKeysView::spawnView),
                      mg::Field("collectedMaterial", &LockedKeysView::collectedMaterial),
                      mg::Field("missingMaterial", &LockedKeysView::missingMaterial),
                      mg::Field("spacing", &LockedKeysView::spacing),
                      mg::Field("pipSize", &LockedKeysView::pipSize));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void Refresh();

  std::vector<Handle<MeshRenderer>> pips_;
  std::vector<bool> lit_;
  std::shared_ptr<Material> collected_;
  std::shared_ptr<Material> missing_;
  // What the pips show: the key count, which are lit, and whether they show at all.
  std::uint64_t shown_ = ~std::uint64_t(0);
};

}  // namespace mg
