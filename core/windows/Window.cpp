#include "core/windows/Window.h"

#include <nlohmann/json.hpp>

#include "core/windows/DefaultFader.h"
#include "core/windows/WindowTexts.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/binding/DataContext.h"
#include "platform/ui/layout/RectTransform.h"

namespace mg {

void Window<void>::Awake() {
  // The fader first, so the window's own after-injection code (run when the context
  // registers it, just below) already finds it.
  EnsureFader();
  WindowTexts::Of(gameObject().Manager()).Localize(gameObject());
  model_ = std::make_shared<WindowViewModel>();
  SetUpViewModel(*model_);
  DataContext* context = GetComponent<DataContext>();
  if (context == nullptr) context = &AddComponent<DataContext>();
  context->SetViewModel(model_);
  windows::UiElement::Awake();
}

UiFader& Window<void>::EnsureFader() {
  if (UiFader* fader = Fader.Get()) return *fader;
  UiFader* found = GetComponent<UiFader>();
  UiFader& fader = found != nullptr ? *found : AddComponent<DefaultFader>();
  Fader = &fader;
  return fader;
}

WindowViewModel& Window<void>::Model() {
  if (!model_) model_ = std::make_shared<WindowViewModel>();
  return *model_;
}

void Window<void>::Show() {
  shown_ = true;
  if (!gameObject().ActiveSelf()) gameObject().SetActive(true);
  WindowOpening->Dispatch(this);
  const LifetimeWatch alive = GetLifetime().Watch();
  EnsureFader().FadeIn([this, alive] {
    if (!alive.Alive()) return;
    IsHidden = false;
    Opened.Raise();
    OnWindowOpened();
    WindowOpened->Dispatch(this);
  });
}

void Window<void>::ShowWithOptions(std::shared_ptr<IWindowOptions> /*options*/) {
  LogError(CsFormat("Window {0} can not parse any options, use Window<T> instead", UiElement::Describe()));
}

void Window<void>::Close() {
  // A second Close (a button tapped twice, the back key in the same update) must not
  // announce the window closed twice.
  if (IsStatic() || gameObject().IsDestroyed() || closing_) return;
  closing_ = true;
  BeforeClosing();
  WindowClosing->Dispatch(this);
  Closing.Raise();
  const LifetimeWatch alive = GetLifetime().Watch();
  EnsureFader().FadeOut([this, alive] {
    if (!alive.Alive()) return;
    Closed.Raise();
    WindowClosed->Dispatch(this);
    if (alive.Alive()) Destroy(&gameObject());
  });
}

void Window<void>::Hide() {
  IsHidden = true;
  const LifetimeWatch alive = GetLifetime().Watch();
  EnsureFader().FadeOut([this, alive] {
    if (alive.Alive()) gameObject().SetActive(false);
  });
}

void Window<void>::AnchorToPoint(const Camera& camera, glm::vec3 anchor) {
  auto* rect = GetComponent<RectTransform>();
  if (rect == nullptr) return;
  RectTransform* parent = rect->ParentRect();
  const glm::vec3 screen = camera.WorldToScreenPoint(anchor);
  if (parent == nullptr) {
    rect->SetAnchoredPosition(rect->ScreenToCanvasPoint(glm::vec2(screen)));
    return;
  }
  glm::vec2 local;
  if (!parent->ScreenToLocalPoint(glm::vec2(screen), local)) return;
  // The anchored position counts from the pivot's point between the anchor corners.
  const Rect parentRect = parent->LocalRect();
  const glm::vec2 anchorPoint = rect->AnchorMin() + (rect->AnchorMax() - rect->AnchorMin()) * rect->Pivot();
  const glm::vec2 reference = glm::vec2(parentRect.x, parentRect.y) + anchorPoint * parentRect.Size();
  rect->SetAnchoredPosition(local - reference);
}

void Window<void>::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void Window<void>::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
