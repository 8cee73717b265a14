/*
 * Builds a row for each listed option under its own transform, and resets by finding those rows
 * again among its children.
 */
#ifndef NDEBUG
#include "core/kits/debugpanel/OptionsPanel.h"

#include <exception>

#include "core/kits/debugpanel/OptionView.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace mg {

void OptionsPanel::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void OptionsPanel::ViewStart() {
  if (Button* reset = resetButton_.Get()) reset->onClick.AddListener(*this, &OptionsPanel::Reset);
  for (const auto& option : RuntimeOptions->Options()) {
    try {
      GameObject& row = Manager().Instantiate(optionTemplate, &transform());
      if (OptionView* view = row.GetComponent<OptionView>()) view->Init(option);
    } catch (const std::exception& error) {
      LogException(error);
      // All rows share one template, so the first failure ends the loop instead of logging again
      // for each option; rows already built stay.
      return;
    }
  }
}

void OptionsPanel::Reset() {
  for (OptionView* view : GetComponentsInChildren<OptionView>(true)) view->ResetToDefault();
}

}  // namespace mg
#endif
