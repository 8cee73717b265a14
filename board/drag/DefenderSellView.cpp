/*
 * Shows a held defender's sell price through three signals subscribed in ViewStart. A drag start
 * stores the price and shows the text unless the defender has no model or is locked; a sale or
 * drag end hides it.
 */
#include "board/drag/DefenderSellView.h"

#include "board/defenders/DefenderView.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"

namespace mg {

void DefenderSellView::ViewStart() {
  defenderStartDrag->AddListener(*this, &DefenderSellView::SetPrice);
  defenderSell->AddListener(*this, &DefenderSellView::OnDefenderSell);
  defenderEndDrag->AddListener(*this, &DefenderSellView::RemovePrice);
}

void DefenderSellView::SetTextActive(bool value) {
  if (textActive_ == value) return;
  textActive_ = value;
  ShowLabel();
  PropertyChanged.Dispatch(std::string("TextActive"));
}

void DefenderSellView::ShowLabel() {
  WorldText* label = priceLabel.Get();
  if (label == nullptr) return;
  label->SetText(PriceText());
  label->gameObject().SetActive(textActive_);
}

void DefenderSellView::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void DefenderSellView::SetPrice(const Handle<DefenderView>& defender) {
  const DefenderView* view = defender.Get();
  const DefenderModel* model = view != nullptr ? view->Model() : nullptr;
  // Stored before the text is switched on, because the label and the PropertyChanged listeners
  // read it then.
  price = economicManager->GetSellPrice(view);
  SetTextActive(model != nullptr && !model->Locked);
  // SetTextActive returns early when the flag is unchanged, so this call refreshes the label if
  // the text was already showing.
  ShowLabel();
}

}  // namespace mg
