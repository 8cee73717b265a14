/*
 * Places a hand over the defender's spawn position when the window appears, then closes at the
 * first touch. The position is worked out once, so the hand does not follow later camera moves.
 */
#include "ui/hints/PlaceHintWindow.h"

#include "platform/host/Host.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/world/CameraComponent.h"

namespace mg {

void PlaceHintWindow::ViewStart() {
  Window<>::ViewStart();
  SceneManager& scenes = Manager();
  CameraComponent* camera = CameraComponent::Main(scenes);
  Host* host = scenes.FindService<Host>();
  // Without a hand or a main camera the layout's own placement stays.
  if (RectTransform* handRect = hand.Get(); handRect != nullptr && camera != nullptr) {
    // The viewport and UI anchors both run from the top-left corner, y downwards.
    const glm::vec3 viewport = camera->WorldToViewportPoint(DefenderSpawnProvider->GetSpawnPosition());
    // A viewport point of (0.5, 0.8) puts the hand halfway across and four fifths down.
    handRect->SetAnchors({viewport.x, viewport.y});
  }
  if (host != nullptr) {
    // The subscription is tied to the window's lifetime because the callback captures this.
    host->Gestures().Subscribe(GestureType::TouchStart, GetLifetime().Watch(), [this](const Gesture&) { Close(); });
  }
}

void PlaceHintWindow::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void PlaceHintWindow::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
