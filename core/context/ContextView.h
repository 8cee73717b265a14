#pragma once
// A scene component that receives its injections from the application context before its
// own start code. A view that wakes before the context is mapped is injected as soon as
// the context has made its bindings. Views reach the context through their own scene
// manager (ContextViews), so the views of two hosts in one process never mix contexts.
#include "platform/di/Inject.h"
#include "platform/scene/Component.h"

namespace mg {

class ContextViews;
class SceneManager;

class ContextView : public Component, public Injectable {
 public:
  ~ContextView() override;

 protected:
  /// The view's start code, run after its injection. A view that starts before the
  /// context is mapped runs it when the context injects it.
  virtual void ViewStart() {}

  void Awake() override;
  void Start() final;
  void OnDestroy() override;

  /// The registry of this view's scene manager; null before Awake.
  ContextViews* Views() const { return views_; }

 private:
  friend class ContextViews;
  ContextViews* views_ = nullptr;
  bool registered_ = false;
  bool startPending_ = false;
};

}  // namespace mg
