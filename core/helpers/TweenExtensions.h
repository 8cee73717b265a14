#pragma once
// Fades of canvas groups and scale pops, on the tween engine of the object's scenes.
// Each returns the tween it starts, so a caller may add to it or replace its callbacks.
#include "platform/tween/Tween.h"

namespace mg {
class CanvasGroup;
class GameObject;
class Transform;
class TweenEngine;
}  // namespace mg

namespace mg::Extensions {

/// The engine the helpers below use: the one the object's scene manager provides. Throws
/// std::logic_error when it provides none.
TweenEngine& TweenEngineOf(const GameObject& object);

/// Activates the group's object, sets its alpha to 0 and tweens it to 1 over `duration` seconds.
Tween FadeIn(CanvasGroup& cg, float duration);

/// Tweens the group's alpha from 1 (set when the tween starts) to 0 and deactivates the
/// group's object when it completes. Giving the tween another OnComplete replaces the
/// deactivation.
Tween FadeOut(CanvasGroup& cg, float duration);

/// Scales the object to (size, size, 0) and back: two passes, the second mirrored.
Tween DoPunch(GameObject& g, float size, float duration);

/// Stops the transform's tweens where they stand, sets its local scale to `scale` on every
/// axis and punches the scale by `size` with one vibration and full elasticity.
Tween Punch(Transform& transform, float scale, float size, float duration);

}  // namespace mg::Extensions
