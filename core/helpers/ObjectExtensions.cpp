#include "core/helpers/ObjectExtensions.h"

#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Layers.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/layout/RectTransform.h"

namespace mg::Extensions {

RectTransform* rectTransform(const Component& component) { return component.GetComponent<RectTransform>(); }

GameObject& AddChild(GameObject& object, std::string name) {
  GameObject& child = object.Manager().CreateGameObject(std::move(name), &object.transform());
  Transform& transform = child.transform();
  transform.SetPositionAndRotation(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
  // A zero scale up the chain cannot be undone; that axis keeps its unit local scale.
  const glm::vec3 parentScale = object.transform().LossyScale();
  glm::vec3 local(1.0f);
  for (int axis = 0; axis < 3; ++axis) {
    if (parentScale[axis] != 0.0f) local[axis] = 1.0f / parentScale[axis];
  }
  transform.SetLocalScale(local);
  return child;
}

void MoveToLayer(GameObject& object, std::string_view layerName) {
  const int layer = Layers::NameToLayer(layerName);
  if (layer < 0) throw std::invalid_argument("unknown layer '" + std::string(layerName) + "'");
  if (object.Layer() == layer) return;
  object.SetLayerRecursively(layer);
}

}  // namespace mg::Extensions
