#pragma once
// The strip before a column's first enemy row that glows while the column is in danger.
// The animator's flag starts and stops the glow; its channel "dangerAlpha" gives the
// strip's opacity over the colour its material had.
//
// Template type "DangerZoneCellView"; fields: animator (path of an Animator object),
// boolTrigger ("danger"), dangerRenderer (path of a MeshRenderer object).
#include <string>

#include "platform/reflect/Field.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/world/MaterialPropertyBlock.h"

namespace mg {

class Animator;
class MeshRenderer;

class DangerZoneCellView : public Component {
 public:
  /// The animator channel that carries the strip's opacity.
  static constexpr const char* kAlphaChannel = "dangerAlpha";

  Handle<Animator> animator;
  std::string boolTrigger = "danger";
  Handle<MeshRenderer> dangerRenderer;
  float alpha = 0;
  Color dangerColor{1, 0, 0, 1};
  MaterialPropertyBlock block;

  void SetDanger(bool value);
  bool Danger() const { return danger_; }
  void SetAlpha(float value);

  static auto Describe() {
    return mg::Fields(mg::Field("animator", &DangerZoneCellView::animator),
                      mg::Field("boolTrigger", &DangerZoneCellView::boolTrigger),
                      mg::Field("dangerRenderer", &DangerZoneCellView::dangerRenderer));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Paint();

  bool danger_ = false;
  float painted_ = -1;
};

}  // namespace mg
