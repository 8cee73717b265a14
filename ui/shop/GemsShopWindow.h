#pragma once
// The gems shop, as little as the commands that open it need: a titled panel and a close
// button ("Close"). The shop's offers come with the purchases.
#include "core/windows/Window.h"

namespace mg {

class GemsShopWindow : public Window<> {
 public:
  void OnBackPressed() override { Close(); }

 protected:
  void SetUpViewModel(WindowViewModel& viewModel) override {
    viewModel.RegisterCommand("Close", [this] { Close(); });
  }
};

}  // namespace mg
