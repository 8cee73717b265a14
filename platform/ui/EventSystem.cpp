#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <exception>

#include <glm/glm.hpp>

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/IScrollHandler.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UiSystem.h"

namespace mg {
namespace {

template <typename H>
std::vector<H*> HandlersOn(GameObject& object) {
  std::vector<H*> handlers;
  for (Component* component : object.AllComponents()) {
    if (!component->IsActiveAndEnabled()) continue;
    if (auto* handler = dynamic_cast<H*>(component)) handlers.push_back(handler);
  }
  return handlers;
}

/// The first object from `start` up its ancestors with an enabled handler of type H.
template <typename H>
GameObject* FindHandler(GameObject* start) {
  for (GameObject* at = start; at != nullptr; at = at->Parent()) {
    if (at->IsDestroyed()) continue;
    if (!HandlersOn<H>(*at).empty()) return at;
  }
  return nullptr;
}

/// Calls every handler H on the object; one that throws is logged and the others still run.
template <typename H, typename F>
void Execute(GameObject* object, F&& call) {
  if (object == nullptr || object->IsDestroyed()) return;
  for (H* handler : HandlersOn<H>(*object)) {
    try {
      call(*handler);
    } catch (const std::exception& error) {
      LogException(error);
    } catch (...) {
      LogCurrentException(object->Name());
    }
  }
}

}  // namespace

const PointerEventData* EventSystem::Pointer(int fingerId) const {
  auto found = pointers_.find(fingerId);
  return found == pointers_.end() ? nullptr : &found->second.data;
}

GameObject* EventSystem::HitAt(glm::vec2 position) {
  auto hit = ui_.Raycast(position);
  return hit ? hit->gameObject : nullptr;
}

void EventSystem::UpdateHover(PointerState& state, GameObject* hit) {
  std::vector<GameObject*> chain;
  for (GameObject* at = hit; at != nullptr; at = at->Parent()) chain.push_back(at);
  auto contains = [](const std::vector<GameObject*>& list, GameObject* object) {
    return std::find(list.begin(), list.end(), object) != list.end();
  };
  std::vector<GameObject*> old;
  for (const auto& handle : state.hovered) {
    if (GameObject* object = handle.Get()) old.push_back(object);
  }
  for (GameObject* object : old) {
    if (!contains(chain, object)) {
      Execute<IPointerExitHandler>(object, [&](IPointerExitHandler& h) { h.OnPointerExit(state.data); });
    }
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!contains(old, *it)) {
      Execute<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(state.data); });
    }
  }
  state.hovered.clear();
  for (GameObject* object : chain) state.hovered.emplace_back(object);
}

void EventSystem::Process(const PointerEvent& event) {
  switch (event.Phase) {
    case PointerPhase::Down: Down(event); break;
    case PointerPhase::Move: Move(event); break;
    case PointerPhase::Up: End(event, false); break;
    case PointerPhase::Cancel: End(event, true); break;
    case PointerPhase::Scroll: Scroll(event); break;
  }
}

void EventSystem::Scroll(const PointerEvent& event) {
  GameObject* target = FindHandler<IScrollHandler>(HitAt(event.Position));
  if (target == nullptr) return;
  PointerEventData data;
  data.pointerId = event.FingerId;
  data.position = data.pressPosition = event.Position;
  data.time = event.Time;
  data.scrollDelta = event.ScrollDelta;
  data.pointerCurrentRaycast = Handle<GameObject>(target);
  Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::Down(const PointerEvent& event) {
  // A second down without an up (a lost event) ends the first press quietly.
  if (pointers_.count(event.FingerId) != 0) End(event, true);
  PointerState& state = pointers_[event.FingerId];
  PointerEventData& data = state.data;
  data.pointerId = event.FingerId;
  data.position = data.pressPosition = event.Position;
  data.time = event.Time;
  data.eligibleForClick = true;
  GameObject* hit = HitAt(event.Position);
  data.pointerCurrentRaycast = data.pointerPressRaycast = Handle<GameObject>(hit);
  UpdateHover(state, hit);

  GameObject* press = FindHandler<IPointerDownHandler>(hit);
  if (press != nullptr) {
    Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  } else {
    press = FindHandler<IPointerClickHandler>(hit);
  }
  data.pointerPress = Handle<GameObject>(press);
  state.clickTarget = Handle<GameObject>(FindHandler<IPointerClickHandler>(hit));
  data.pointerDrag = Handle<GameObject>(FindHandler<IDragHandler>(hit));
}

void EventSystem::Move(const PointerEvent& event) {
  auto found = pointers_.find(event.FingerId);
  if (found == pointers_.end()) return;
  PointerState& state = found->second;
  PointerEventData& data = state.data;
  data.delta = event.Position - data.position;
  data.position = event.Position;
  data.time = event.Time;
  GameObject* hit = HitAt(event.Position);
  data.pointerCurrentRaycast = Handle<GameObject>(hit);
  UpdateHover(state, hit);

  GameObject* drag = data.pointerDrag.Get();
  if (drag == nullptr) return;
  if (!data.dragging && glm::length(event.Position - data.pressPosition) >= dragThreshold_) {
    data.dragging = true;
    data.eligibleForClick = false;
    // What was pressed lets go when something else takes the drag (a button in a list).
    if (GameObject* press = data.pointerPress.Get(); press != nullptr && press != drag) {
      Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
      data.pointerPress = Handle<GameObject>();
    }
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
  }
  if (data.dragging) Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::End(const PointerEvent& event, bool cancelled) {
  auto found = pointers_.find(event.FingerId);
  if (found == pointers_.end()) return;
  PointerState state = std::move(found->second);
  pointers_.erase(found);
  PointerEventData& data = state.data;
  data.delta = event.Position - data.position;
  data.position = event.Position;
  data.time = event.Time;
  GameObject* hit = cancelled ? nullptr : HitAt(event.Position);
  data.pointerCurrentRaycast = Handle<GameObject>(hit);

  if (GameObject* press = data.pointerPress.Get()) {
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  }
  if (!cancelled && data.eligibleForClick) {
    GameObject* target = state.clickTarget.Get();
    if (target != nullptr && FindHandler<IPointerClickHandler>(hit) == target) {
      Execute<IPointerClickHandler>(target, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
  }
  if (data.dragging) {
    if (GameObject* drag = data.pointerDrag.Get()) {
      Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
  }
  UpdateHover(state, nullptr);
}

void EventSystem::CancelAll(double time) {
  std::vector<PointerEvent> ends;
  for (const auto& [id, state] : pointers_) ends.push_back({id, PointerPhase::Cancel, state.data.position, time});
  for (const PointerEvent& end : ends) End(end, true);
}

}  // namespace mg
