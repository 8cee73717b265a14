#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/widgets/Graphic.h"
#include "platform/ui/widgets/RectMask.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/UiLayout.h"
#include "platform/ui/UiRenderer.h"

namespace mg {

struct UiSystem::Chunk {
  int order = 0;
  // A nested canvas with its own sorting starts a chunk of its own, walked later
  // with what its ancestors pass down.
  RectTransform* root = nullptr;
  float alpha = 1;
  bool blocks = true;
  std::optional<Rect> clip;
  std::vector<UiElement> items;
};

namespace {

void FitSizes(GameObject& object) {
  if (!object.ActiveInHierarchy()) return;
  Transform& t = object.transform();
  for (int i = 0; i < t.ChildCount(); ++i) FitSizes(t.GetChild(i).gameObject());
  for (Component* component : object.AllComponents()) {
    if (auto* controller = dynamic_cast<IUiSizeController*>(component); controller && component->Enabled()) {
      controller->FitSize();
    }
  }
}

void ApplyLayouts(GameObject& object) {
  if (!object.ActiveInHierarchy()) return;
  for (Component* component : object.AllComponents()) {
    if (auto* controller = dynamic_cast<IUiLayoutController*>(component); controller && component->Enabled()) {
      controller->ApplyLayout();
    }
  }
  Transform& t = object.transform();
  for (int i = 0; i < t.ChildCount(); ++i) ApplyLayouts(t.GetChild(i).gameObject());
}

}  // namespace

UiSystem::UiSystem(SceneManager& manager)
    : manager_(manager), events_(std::make_unique<EventSystem>(*this)), renderer_(std::make_unique<UiRenderer>(manager)) {
  RegisterUiComponents();
}

UiSystem::~UiSystem() = default;

std::vector<Canvas*> UiSystem::RootCanvases() const {
  std::vector<Canvas*> roots;
  for (Canvas* canvas : manager_.FindObjectsOfType<Canvas>()) {
    if (canvas->Enabled() && canvas->IsRootCanvas()) roots.push_back(canvas);
  }
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
  return roots;
}

void UiSystem::UpdateLayout() {
  for (Canvas* canvas : RootCanvases()) {
    canvas->SetScreenSize(screenSize_);
    canvas->SetSafeArea(SafeArea());
    FitSizes(canvas->gameObject());
    ApplyLayouts(canvas->gameObject());
  }
}

bool UiSystem::IsDirty() const {
  // The version comes first: a destroyed component's stamp entry must not be read.
  if (!built_ || manager_.HierarchyVersion() != builtVersion_ || screenSize_ != builtScreen_ ||
      SafeArea() != builtSafeArea_)
    return true;
  for (const Stamp& stamp : stamps_)
    if (stamp.component->ParameterStamp() != stamp.value) return true;
  return false;
}

const std::vector<UiElement>& UiSystem::CollectElements() {
  if (IsDirty()) Rebuild();
  return elements_;
}

void UiSystem::Rebuild() {
  ++rebuilds_;
  // Taken before the layout pass: whatever the pass itself moves makes the next frame lay out again,
  // as every frame did before the cache, until a pass changes nothing.
  const std::uint64_t version = manager_.HierarchyVersion();
  builtScreen_ = screenSize_;
  builtSafeArea_ = SafeArea();
  stamps_.clear();
  UpdateLayout();
  chunks_.clear();
  for (Canvas* canvas : RootCanvases()) {
    auto* rect = canvas->GetComponent<RectTransform>();
    if (rect == nullptr) continue;
    Chunk chunk;
    chunk.order = canvas->SortingOrder();
    chunk.root = rect;
    chunks_.push_back(std::move(chunk));
  }
  // Walking may add chunks for nested canvases; index, since the vector grows.
  for (size_t i = 0; i < chunks_.size(); ++i) {
    RectTransform* root = chunks_[i].root;
    Walk(root->gameObject(), root->LocalToScreen(), root->LocalRect(), chunks_[i].alpha, chunks_[i].blocks,
         chunks_[i].clip, int(i), true);
  }
  std::vector<size_t> order(chunks_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return chunks_[a].order < chunks_[b].order; });
  elements_.clear();
  for (size_t index : order) {
    for (UiElement& element : chunks_[index].items) {
      element.sortingOrder = chunks_[index].order;
      elements_.push_back(element);
    }
  }
  builtVersion_ = version;
  built_ = true;
}

void UiSystem::Walk(GameObject& object, const Affine2D& parentToScreen, const Rect& parentRect, float alpha,
                    bool blocks, std::optional<Rect> clip, int chunk, bool isRoot) {
  if (!object.ActiveInHierarchy()) return;
  auto* rect = object.GetComponent<RectTransform>();
  Transform& t = object.transform();
  if (rect == nullptr) {
    // A plain object among UI objects takes no part in layout; its children do.
    for (int i = 0; i < t.ChildCount(); ++i) {
      Walk(t.GetChild(i).gameObject(), parentToScreen, parentRect, alpha, blocks, clip, chunk, false);
    }
    return;
  }
  if (!isRoot) {
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->Enabled() && canvas->OverrideSorting()) {
      Chunk nested;
      nested.order = canvas->SortingOrder();
      nested.root = rect;
      nested.alpha = alpha;
      nested.blocks = blocks;
      nested.clip = clip;
      chunks_.push_back(std::move(nested));
      return;
    }
  }
  for (const IUiLayoutParameters* parameters : object.GetComponents<IUiLayoutParameters>())
    stamps_.push_back({parameters, parameters->ParameterStamp()});
  const Affine2D toScreen = isRoot ? parentToScreen : parentToScreen * rect->LocalPlacementIn(parentRect);
  const Rect localRect = isRoot ? parentRect : rect->LocalRectIn(parentRect);

  for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
    if (!group->Enabled()) continue;
    if (group->IgnoreParentGroups()) {
      alpha = group->Alpha();
      blocks = group->BlocksRaycasts();
    } else {
      alpha *= group->Alpha();
      blocks = blocks && group->BlocksRaycasts();
    }
  }
  const RectMask* mask = nullptr;
  for (RectMask* candidate : object.GetComponents<RectMask>()) {
    if (candidate->Enabled()) mask = candidate;
  }
  const auto* visibleMask = dynamic_cast<const Mask*>(mask);
  const bool showGraphics = visibleMask == nullptr || visibleMask->ShowMaskGraphic();
  for (Graphic* graphic : object.GetComponents<Graphic>()) {
    if (!graphic->IsActiveAndEnabled()) continue;
    UiElement element;
    element.graphic = graphic;
    element.toScreen = toScreen;
    element.localRect = localRect;
    element.alpha = alpha;
    element.clipped = clip.has_value();
    element.clip = clip.value_or(Rect{});
    element.blocksRaycasts = blocks;
    element.visible = showGraphics;
    chunks_[chunk].items.push_back(element);
  }
  if (mask != nullptr) {
    const Rect bounds = TransformRect(toScreen, localRect);
    clip = clip ? clip->Intersect(bounds) : bounds;
  }
  for (int i = 0; i < t.ChildCount(); ++i) {
    Walk(t.GetChild(i).gameObject(), toScreen, localRect, alpha, blocks, clip, chunk, false);
  }
}

std::vector<RaycastResult> UiSystem::RaycastAll(glm::vec2 screenPoint) { return Hits(screenPoint, false); }

std::vector<RaycastResult> UiSystem::Hits(glm::vec2 screenPoint, bool firstOnly) {
  std::vector<RaycastResult> hits;
  const auto& elements = CollectElements();
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    const UiElement& element = *it;
    if (!element.blocksRaycasts || !element.graphic->RaycastTarget()) continue;
    if (element.clipped && !element.clip.Contains(screenPoint)) continue;
    Affine2D toLocal;
    if (!InvertAffine(element.toScreen, toLocal)) continue;
    const glm::vec2 local = toLocal.Apply(screenPoint);
    if (!element.localRect.Contains(local) || !element.graphic->HitTest(local)) continue;
    hits.push_back({element.graphic, &element.graphic->gameObject(), element.sortingOrder});
    if (firstOnly) break;
  }
  return hits;
}

std::optional<RaycastResult> UiSystem::Raycast(glm::vec2 screenPoint) {
  auto hits = Hits(screenPoint, true);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

bool UiSystem::IsOverUi(glm::vec2 screenPoint) const {
  // Answering brings the layout up to date; nothing a caller can see changes otherwise.
  return const_cast<UiSystem*>(this)->Raycast(screenPoint).has_value();
}

void UiSystem::ProcessPointerEvents(std::span<const PointerEvent> events) {
  for (const PointerEvent& event : events) events_->Process(event);
}

void UiSystem::CancelAllPointers(double time) { events_->CancelAll(time); }

void UiSystem::Draw(Renderer& renderer) {
  screenSize_ = glm::vec2(renderer.Size().x > 0 ? renderer.Size() : glm::ivec2(screenSize_));
  renderer_->Draw(renderer, CollectElements(), baseLayer_);
}

}  // namespace mg
