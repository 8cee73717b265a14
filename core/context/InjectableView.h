#pragma once
// A scene view that, once started, is what the context serves under T: objects resolving
// T afterwards get the view (a view made by a scene that loads after the context).
//
//   class EffectsView : public InjectableView<IEffects>, public IEffects { ... };
//
// T is bound to the view by reference (the container does not own it), so the view takes
// the binding away again before it is destroyed; a binding some later view has put in its
// place is left alone. Objects injected meanwhile keep a plain reference to the view:
// hold a LazyInject<T> or a Handle to check it instead.
#include <stdexcept>

#include "core/context/ContextView.h"
#include "core/context/ContextViews.h"
#include "platform/di/TypeName.h"

namespace mg {

template <typename T>
class InjectableView : public ContextView {
  Inject<Injector> Binder;
  MG_INJECT(Binder)

 public:
  ~InjectableView() override { UnbindSelf(); }

  /// True while T resolves to this view through its own binding.
  bool IsBoundAsView() const { return bound_ != nullptr; }

 protected:
  /// The view's own start code, run after it became what T resolves to.
  virtual void BoundViewStart() {}

  void ViewStart() final {
    T* self = dynamic_cast<T*>(this);
    if (self == nullptr) throw std::logic_error(TypeName<T>() + ": an injectable view must itself be a " + TypeName<T>());
    Binder->template Unbind<T>();
    Binder->template Bind<T>().ToValue(*self);
    bound_ = self;
    context_ = Binder.Pointer();
    BoundViewStart();
  }
  void OnDestroy() override {
    UnbindSelf();
    ContextView::OnDestroy();
  }

 private:
  void UnbindSelf() {
    if (bound_ == nullptr) return;
    T* self = bound_;
    bound_ = nullptr;
    // A context already gone (the root is destroyed first at quit) has nothing left to serve.
    if (context_ == nullptr || Views() == nullptr || Views()->CurrentInjector() != context_) return;
    if (context_->template IsBound<T>() && context_->template TryGet<T>().get() == self) context_->template Unbind<T>();
  }

  T* bound_ = nullptr;
  Injector* context_ = nullptr;
};

}  // namespace mg
