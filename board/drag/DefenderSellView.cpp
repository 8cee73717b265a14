#include "board/drag/DefenderSellView.h"

#include "board/defenders/DefenderView.h"

namespace mg {

void DefenderSellView::ViewStart() {
  defenderStartDrag->AddListener(*this, &DefenderSellView::SetPrice);
  defenderSell->AddListener(*this, &DefenderSellView::OnDefenderSell);
  defenderEndDrag->AddListener(*this, &DefenderSellView::RemovePrice);
}

void DefenderSellView::SetTextActive(bool value) {
  if (textActive_ == value) return;
  textActive_ = value;
  PropertyChanged.Dispatch(std::string("TextActive"));
}

void DefenderSellView::SetPrice(const Handle<DefenderView>& defender) {
  const DefenderView* view = defender.Get();
  const DefenderModel* model = view != nullptr ? view->Model() : nullptr;
  SetTextActive(model != nullptr && !model->Locked);
  price = economicManager->GetSellPrice(view);
}

}  // namespace mg
