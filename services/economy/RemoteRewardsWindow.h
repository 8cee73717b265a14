#pragma once
// The window that hands over rewards granted from outside the game: the service's message
// and one entry per reward (icon and amount). Collecting closes it, and closing gives the
// rewards (the options' callback).
// Layout fields: message (path of the message label), list (path of the object the entries
// go under), itemTemplate (the entry's template, "UI/RemoteRewardItem").
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/widgets/Text.h"
#include "core/windows/Window.h"
#include "platform/scene/Handle.h"
#include "services/economy/CurrencyViewModel.h"
#include "services/economy/RemoteRewards.h"

namespace mg {


struct RemoteRewardsWindowOptions : IWindowOptions {
  std::vector<std::shared_ptr<CurrencyReward>> Rewards;
  std::string Message;
  /// Runs once, as the window closes.
  std::function<void()> ClosingCallback;
};

class RemoteRewardsWindow : public Window<RemoteRewardsWindowOptions> {
 public:
  Handle<mg::Text> message;
  Handle<GameObject> list;
  std::string itemTemplate = "UI/RemoteRewardItem";

  /// The entries shown, one per reward, in order.
  const std::vector<std::shared_ptr<CurrencyViewModel>>& Entries() const { return entries_; }
  /// The collect button: closes the window, which gives the rewards.
  void Collect() { Close(); }

  std::shared_ptr<RemoteRewardsWindowOptions> DefaultOptions() const override { return nullptr; }
  void Prepare() override;
  void BeforeClosing() override;

  static auto Describe() {
    return mg::Fields(Window<void>::Describe(), mg::Field("message", &RemoteRewardsWindow::message),
                      mg::Field("list", &RemoteRewardsWindow::list),
                      mg::Field("itemTemplate", &RemoteRewardsWindow::itemTemplate));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void SetUpViewModel(WindowViewModel& viewModel) override;

 private:
  std::vector<std::shared_ptr<CurrencyViewModel>> entries_;
  bool given_ = false;
};

}  // namespace mg
