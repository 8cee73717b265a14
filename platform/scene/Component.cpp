#include "platform/scene/Component.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"

namespace mg {

Transform& Component::transform() const { return owner_->transform(); }

SceneManager& Component::Manager() const { return owner_->Manager(); }

void Component::NoteHierarchyChange() const {
  if (owner_ != nullptr) owner_->Manager().NoteHierarchyChange();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (owner_ != nullptr) owner_->NoteChange();
  if (destroyRequested_ || owner_ == nullptr || !owner_->ActiveInHierarchy()) return;
  if (enabled) {
    Activate();
  } else {
    Deactivate();
  }
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroyRequested_ && owner_ != nullptr && owner_->ActiveInHierarchy();
}

void Component::ReadFields(const nlohmann::json& fields) {
  if (fields.is_object() && !fields.empty()) {
    std::string type = ComponentRegistry::NameOf(*this);
    LogWarningF("Component '{}' on '{}' does not read template fields; {} value(s) ignored",
                type.empty() ? typeid(*this).name() : type, owner_ ? owner_->Name() : std::string(), fields.size());
  }
}

void Component::WriteFields(nlohmann::json&) const {}

void Component::Activate() {
  if (!awoken_) {
    awoken_ = true;
    Call(&Component::Awake);
  }
  if (enabled_ && !live_ && !destroyRequested_ && owner_->ActiveInHierarchy()) {
    live_ = true;
    Call(&Component::OnEnable);
  }
}

void Component::Deactivate() {
  if (!live_) return;
  live_ = false;
  Call(&Component::OnDisable);
}

void Component::Call(void (Component::*callback)()) {
  try {
    (this->*callback)();
  } catch (const std::exception& error) {
    LogException(error);
  } catch (...) {
    LogCurrentException(owner_ ? owner_->Name() : std::string());
  }
}

}  // namespace mg
