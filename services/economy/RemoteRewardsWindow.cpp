/*
 * Fills the window with the message and one entry per reward, and runs the options' closing
 * callback at most once. The Collect command merely closes the window; the callback runs from
 * BeforeClosing, so it does not depend on the button.
 */
#include "services/economy/RemoteRewardsWindow.h"

#include <exception>

#include "platform/log/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace mg {

void RemoteRewardsWindow::SetUpViewModel(WindowViewModel& viewModel) {
  viewModel.RegisterCommand("Collect", [this] { Collect(); });
}

void RemoteRewardsWindow::Prepare() {
  if (!Options) return;
  if (mg::Text* label = message.Get()) {
    label->SetText(Options->Message);
    label->gameObject().SetActive(!Options->Message.empty());
  }
  entries_.clear();
  for (const auto& reward : Options->Rewards) {
    if (!reward) continue;
    auto entry = std::make_shared<CurrencyViewModel>(reward->Currency());
    // Recorded before the list object is checked, so Entries() also holds rewards whose item could
    // not be shown.
    entries_.push_back(entry);
    GameObject* parent = list.Get();
    if (parent == nullptr) continue;
    // A template that fails costs only this one item; the remaining rewards are still shown.
    try {
      GameObject& item = Manager().Instantiate(itemTemplate, &parent->transform());
      if (Transform* icon = item.transform().Find("Icon")) {
        if (auto* image = icon->gameObject().GetComponent<Image>(); image && !entry->Icon().empty())
          image->SetSprite(entry->Icon());
      }
      if (Transform* amount = item.transform().Find("Amount")) {
        if (auto* text = amount->gameObject().GetComponent<mg::Text>()) text->SetText(entry->GetAmount().ToString());
      }
    } catch (const std::exception& error) {
      LogErrorF("A remote reward entry cannot be shown: {}", error.what());
    }
  }
}

void RemoteRewardsWindow::BeforeClosing() {
  if (given_ || !Options || !Options->ClosingCallback) return;
  // Set before the call, so a callback that leads back into closing cannot run a second time.
  given_ = true;
  Options->ClosingCallback();
}

void RemoteRewardsWindow::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

}  // namespace mg
