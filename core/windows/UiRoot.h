#pragma once
// One of the two window roots in the scenes: where windows and pop-ups are placed, and
// the backdrop template made behind windows that want one.
//
// Layout fields: type ("Global" | "Local"), windowsParent and popUpsParent (paths of
// objects below the root; the root itself when absent), back (the backdrop template's
// resource path, e.g. "UI/UiBackground"; a plain dark backdrop is made when absent).
#include <string>

#include "core/windows/UiRootType.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace mg {

class UiBackground;

class UiRoot : public Component {
 public:
  UiRootType Type() const { return type; }
  Transform& WindowsParent() const;
  Transform& PopUpsParent() const;
  /// Makes a new backdrop under `parent` (local placement kept) and returns it.
  UiBackground& SpawnBackground(Transform& parent) const;

  UiRootType type = UiRootType::Local;
  Handle<GameObject> windowsParent;
  Handle<GameObject> popUpsParent;
  std::string back;

  static auto Describe() {
    return mg::Fields(mg::Field("type", &UiRoot::type),
                      mg::Field("windowsParent", &UiRoot::windowsParent),
                      mg::Field("popUpsParent", &UiRoot::popUpsParent),
                      mg::Field("back", &UiRoot::back));
  }
  void ReadFields(const nlohmann::json& fields) override;
};

}  // namespace mg
