#pragma once
// A pop-up window that sits over a point of the scene and follows it every update; once
// the followee has nothing left to follow, the window closes (only the first request
// counts, so it closes and goes once). It never blocks dragging.
#include <concepts>

#include "core/kits/widgets/IFollowee.h"
#include "core/windows/Window.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/world/CameraComponent.h"

namespace mg {

template <typename T>
  requires std::derived_from<T, IFollowee>
class FollowingPopUp : public Window<> {
 public:
  bool IsBlockingDrag() const { return false; }

  /// Follows `folowee`; with nothing to follow the window closes.
  void Init(T* folowee) {
    if (folowee == nullptr || !folowee->Anchor()) Close();
    folowee_ = folowee;
    // A followee that is a scene component is dropped the moment it is destroyed.
    if constexpr (std::derived_from<T, Component>) {
      watch_ = folowee != nullptr ? folowee->GetLifetime().Watch() : LifetimeWatch();
    } else {
      watch_ = folowee != nullptr ? LifetimeWatch::Forever() : LifetimeWatch();
    }
    canvas_ = gameObject().GetComponentInParent<Canvas>(true);
    UpdatePosition();
    InitInternal();
  }
  T* Folowee() const { return watch_.Alive() ? folowee_ : nullptr; }

  /// Grows in from nothing over `duration` after `delay`, in place; closes with nothing to follow.
  void AnimateShow(float duration, float delay) {
    if (!CurrentAnchor()) {
      Close();
      return;
    }
    if (auto* tweens = Manager().template FindService<TweenEngine>()) {
      const glm::vec3 scale = transform().LocalScale();
      transform().SetLocalScale(glm::vec3(0.0f));
      tweens->Scale(transform(), scale, duration).SetEase(Ease::OutBack).SetDelay(delay).SetTarget(transform());
    }
    UpdatePosition();
  }

  void UpdatePosition() {
    const auto anchor = CurrentAnchor();
    CameraComponent* camera = CameraComponent::Main(Manager());
    if (!anchor || camera == nullptr) return;
    AnchorToPoint(camera->GetCamera(), *anchor);
  }

 protected:
  virtual void InitInternal() {}

  void LateUpdate() override {
    if (CurrentAnchor()) {
      UpdatePosition();
    } else {
      Close();
    }
  }

 private:
  std::optional<glm::vec3> CurrentAnchor() const {
    const T* folowee = Folowee();
    return folowee != nullptr ? folowee->Anchor() : std::nullopt;
  }

  T* folowee_ = nullptr;
  LifetimeWatch watch_;
  Handle<Canvas> canvas_;
};

}  // namespace mg
