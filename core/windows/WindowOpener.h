#pragma once
// A button that opens a window: put a subclass on an object with a Button; each click
// opens T on the Local root, with Options when a subclass gives some.
#include <memory>

#include "core/context/ContextView.h"
#include "core/windows/UiBuilder.h"
#include "platform/ui/Button.h"

namespace mg {

template <typename T>
class WindowOpener : public ContextView {
 public:
  Inject<mg::UiBuilder> UiBuilder;

  /// The options the window opens with; none unless a subclass says otherwise.
  virtual std::shared_ptr<IWindowOptions> Options() const { return options_; }

 protected:
  void ViewStart() override {
    if (Button* button = GetComponent<Button>()) button->onClick.AddListener(*this, &WindowOpener::Open);
  }

  MG_INJECT(UiBuilder)

 private:
  void Open() {
    if (auto options = Options()) {
      UiBuilder->template CreateWindowWithOptions<T>(std::move(options), UiRootType::Local, false);
    } else {
      UiBuilder->template CreateWindow<T>(UiRootType::Local, nullptr, false);
    }
  }

  std::shared_ptr<IWindowOptions> options_;
};

}  // namespace mg
