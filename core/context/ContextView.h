#pragma once
// A scene component that receives its injections from the application context before its
// own start code. A view that wakes before the context is mapped is injected as soon as
// the context has made its bindings. Views reach the context through their own scene
// manager (ContextViews), so the views of two hosts in one process never mix contexts.
#include <vector>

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

/// The views of one scene manager waiting for the context, and the context's injector once
/// it is mapped. One per manager (SceneManager::Extension); the context maps itself here.
class ContextViews {
 public:
  /// The registry of the views of `scenes`.
  static ContextViews& Of(SceneManager& scenes);

  /// Sets the injector views are filled from (null: none, views wait) and fills the waiting ones.
  void SetInjector(Injector* injector);
  Injector* CurrentInjector() const { return injector_; }
  /// Injects `view` now when a context is mapped, else keeps it for then.
  void Register(ContextView& view);
  void Unregister(ContextView& view);

 private:
  Injector* injector_ = nullptr;
  std::vector<ContextView*> waiting_;
};

}  // namespace mg
