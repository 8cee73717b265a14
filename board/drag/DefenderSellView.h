#pragma once
// The sell zone: a drop target on the board (its collider on the same object) whose text
// shows what the held defender would sell for while one is held.
//
// Template type "DefenderSellView"; field: priceLabel (path of a WorldText that shows
// PriceText while the text is active; optional).
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "board/economy/IEconomicManager.h"
#include "board/signals/GameSignals.h"
#include "core/context/ContextView.h"
#include "platform/scene/Handle.h"
#include "platform/reflect/Field.h"
#include "platform/signals/Signal.h"
#include "platform/world/WorldText.h"

namespace mg {

class DefenderSellView : public ContextView {
  Inject<DefenderStartDrag> defenderStartDrag;
  Inject<DefenderSell> defenderSell;
  Inject<DefenderEndDrag> defenderEndDrag;
  Inject<IEconomicManager> economicManager;
  MG_INJECT(defenderStartDrag, defenderSell, defenderEndDrag, economicManager)

 public:
  /// Raised with "TextActive" when the text shows or hides.
  Signal<std::string> PropertyChanged;

  bool TextActive() const { return textActive_; }
  void SetTextActive(bool value);
  /// "+" and the last sell price read.
  std::string PriceText() const { return "+" + std::to_string(price); }

  /// The last sell price read.
  int price = 0;
  /// Shows the price while a defender is held; none: only PropertyChanged tells.
  Handle<WorldText> priceLabel;

  static auto Describe() { return mg::Fields(mg::Field("priceLabel", &DefenderSellView::priceLabel)); }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void ViewStart() override;

 private:
  void SetPrice(const Handle<DefenderView>& defender);
  void OnDefenderSell(const DefenderSellModel&) { SetTextActive(false); }
  void RemovePrice() { SetTextActive(false); }

  void ShowLabel();

  bool textActive_ = false;
};

}  // namespace mg
