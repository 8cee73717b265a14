#pragma once
#include <memory>

#include "core/app/HostServices.h"
#include "core/context/AppComposition.h"
#include "core/context/AppContext.h"
#include "core/context/CoroutinerContextView.h"

namespace mg {

class ContextViews;

/// The first object that lives as long as the process: it survives every scene change,
/// owns the injection context and is the per-update dispatcher of the whole program.
class AppRoot : public CoroutinerContextView {
 public:
  AppRoot(HostServices host, AppComposition composition);
  ~AppRoot() override;

  /// True once a root has made its context in this process.
  static bool Inited();
  /// Forgets the process-wide state of the previous application (a new one in the same process).
  static void ResetProcessState();

  /// The context, made when the root wakes.
  AppContext* Context() { return context_.get(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  void QuitHook();
  // The views stop being filled from a context that is going.
  void UnmapContext();

  HostServices host_;
  AppComposition composition_;
  std::unique_ptr<AppContext> context_;
  ContextViews* views_ = nullptr;
};

}  // namespace mg
