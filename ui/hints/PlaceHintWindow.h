#pragma once
// The placement hint: a hand over the spawn slot, pointing at the defender waiting there,
// on a window that lets every touch through to the board. It closes at the next touch-down
// anywhere, so the touch that starts the drag it suggests also takes it away.
//
// Layout fields: hand (path of the RectTransform placed over the spawn slot).
#include "board/field/IDefenderSpawnProvider.h"
#include "core/windows/Window.h"
#include "platform/scene/Handle.h"

namespace mg {

class RectTransform;

class PlaceHintWindow : public Window<> {
  Inject<IDefenderSpawnProvider> DefenderSpawnProvider;
  MG_INJECT_DERIVED(Window<>, DefenderSpawnProvider)

 public:
  Handle<RectTransform> hand;

  static auto Describe() { return mg::Fields(Window<void>::Describe(), mg::Field("hand", &PlaceHintWindow::hand)); }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void ViewStart() override;
};

}  // namespace mg
