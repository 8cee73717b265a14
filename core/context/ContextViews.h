#pragma once
// Where the views of one host find the application context: each scene manager has one
// registry, so the views of two hosts in one process never mix contexts.
#include <vector>

namespace mg {

class ContextView;
class Injector;
class SceneManager;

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
