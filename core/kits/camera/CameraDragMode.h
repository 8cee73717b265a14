#pragma once
// Pans the game camera with one finger (the rig moves 1.2 times the finger's way on the
// zero plane, the other way) and zooms it with a pinch.
#include <glm/vec3.hpp>

#include "core/kits/drag/DragMode.h"
#include "platform/scene/Handle.h"

namespace mg {

class GameCamera;
class GameObject;

class CameraDragMode : public DragMode {
 public:
  void Start() override;
  void CleanUp() override;
  void OnDragStart(const Gesture& gesture) override;
  void OnDrag(const Gesture& gesture) override;
  void OnDragEnd(const Gesture& gesture) override;
  void OnPinch(float delta) override;

  /// In the other view or locked: the camera is not the player's to move.
  bool CantDrag() const;
  bool IsDragging() const { return isDragging_; }

 private:
  void StartDragging(const Gesture& gesture);
  void OnCameraCentered(const glm::vec3& delta);

  Handle<GameCamera> camera_;
  Handle<GameObject> plane_;
  glm::vec3 dragStartPosition_{0.0f};
  glm::vec3 dragStartPositionDelta_{0.0f};
  bool isDragging_ = false;
  bool needReset_ = false;
};

}  // namespace mg
