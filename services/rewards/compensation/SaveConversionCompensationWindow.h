#pragma once
// Tells the player why their gems were topped up after an old save was converted, and pays
// the gems as it closes. Layout fields: message (path of the label), amount (path of the
// gems label).
#include <functional>
#include <memory>
#include <string>

#include "core/contracts/IRewarder.h"
#include "core/windows/Window.h"
#include "platform/scene/Handle.h"
#include "platform/ui/widgets/Text.h"

namespace mg {

struct SaveConversionWindowOptions : IWindowOptions {
  std::string LocKey;
  int GemsPrize = 0;
  /// Runs once, as the window closes.
  std::function<void()> ClosedCallback;
};

class SaveConversionCompensationWindow : public Window<SaveConversionWindowOptions> {
 public:
  Handle<mg::Text> message;
  Handle<mg::Text> amount;

  std::shared_ptr<SaveConversionWindowOptions> DefaultOptions() const override { return nullptr; }
  void Prepare() override;
  /// Pays the gems (once), then reports the close.
  void BeforeClosing() override;
  void Collect() { Close(); }

  static auto Describe() {
    return mg::Fields(Window<void>::Describe(), mg::Field("message", &SaveConversionCompensationWindow::message),
                      mg::Field("amount", &SaveConversionCompensationWindow::amount));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void SetUpViewModel(WindowViewModel& viewModel) override;
  Inject<IRewarder> Rewarder;
  MG_INJECT_DERIVED(Window<>, Rewarder)

 private:
  bool closed_ = false;
};

}  // namespace mg
