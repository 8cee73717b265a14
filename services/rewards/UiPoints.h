#pragma once
// Screen points and the anchored positions of icons that fly inside a full-screen layer.
#include <glm/vec2.hpp>

namespace mg {

class RectTransform;
class Transform;

/// The anchored position that puts a child anchored at `parent`'s top-left corner on the
/// screen point; the parent's own origin when the parent cannot map screen points.
glm::vec2 AnchoredPointIn(const RectTransform& parent, glm::vec2 screen);
/// The screen point of an object: its rectangle's pivot, or (0, 0) for an object outside the UI.
glm::vec2 ScreenPointOf(const Transform& transform);

}  // namespace mg
