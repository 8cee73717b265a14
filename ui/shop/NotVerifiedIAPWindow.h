#pragma once
// A purchase that could not be verified, as little as its command needs: the title, the
// store's reason ("Text") and a close button ("Close").
#include <memory>

#include "core/windows/Window.h"
#include "ui/shop/NotVerifiedIAPWindowOptions.h"

namespace mg {

class NotVerifiedIAPWindow : public Window<NotVerifiedIAPWindowOptions> {
 public:
  std::shared_ptr<NotVerifiedIAPWindowOptions> DefaultOptions() const override {
    return std::make_shared<NotVerifiedIAPWindowOptions>();
  }
  bool IsPopup() const override { return true; }
  void OnBackPressed() override { Close(); }
  void Prepare() override { Model().SetProperty("Text", Options->text); }

 protected:
  void SetUpViewModel(WindowViewModel& viewModel) override {
    viewModel.SetProperty("Text", std::string());
    viewModel.RegisterCommand("Close", [this] { Close(); });
  }
};

}  // namespace mg
