#pragma once
// Shows its object once feature T is available, or, inverted, only until then. Decided
// when the game has started; with no T registered the object keeps its start state.
#include "core/context/ContextView.h"
#include "core/context/ICoroutineProvider.h"
#include "core/kits/features/IFeatureSet.h"
#include "core/logic/GameStartedAwaiter.h"
#include "platform/reflect/Field.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"

namespace mg {

template <typename T>
class ShowWhenFeatureAvailable : public ContextView {
  Inject<IFeatureSet> FeatureSet;
  Inject<GameStartedAwaiter> GameStartedGate;
  Inject<ICoroutineProvider> Coroutines;
  MG_INJECT(FeatureSet, GameStartedGate, Coroutines)

 public:
  bool inverted = false;

  static auto Describe() { return mg::Fields(mg::Field("inverted", &ShowWhenFeatureAvailable::inverted)); }
  void ReadFields(const nlohmann::json& fields) override { ReadComponentFields(fields, *this); }

 protected:
  void ViewStart() override {
    GameStartedGate->OnGameStarted([this, watch = GetLifetime().Watch()] {
      if (watch.Alive()) Coroutines->StartCoroutine(watch, Follow());
    });
  }

 private:
  Routine Follow() {
    gameObject().SetActive(inverted);
    T* feature = FeatureSet->template GetFeature<T>();
    if (feature == nullptr) co_return;
    co_await feature->TillUnlocked();
    gameObject().SetActive(!inverted);
  }
};

}  // namespace mg
