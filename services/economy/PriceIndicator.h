#pragma once
// A price label coloured by whether the wallet can pay it, for an object that carries a
// priced component (IHasPrice). No item of this game has a price of that kind yet.
// Layout fields: text (path of the label), animateWhenCanBuy (path of a Bump that pulses
// while the player can pay; optional).
#include "core/components/Bump.h"
#include "platform/ui/widgets/Text.h"
#include "core/contracts/IHasPrice.h"
#include "core/contracts/IWallet.h"
#include "core/context/ContextView.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Resources.h"

namespace mg {


class PriceIndicator : public ContextView {
 public:
  Handle<mg::Text> text;
  Handle<Bump> animateWhenCanBuy;

  static auto Describe() {
    return Fields(Field("text", &PriceIndicator::text), Field("animateWhenCanBuy", &PriceIndicator::animateWhenCanBuy));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void ViewStart() override;
  void Update() override;

  Inject<IWallet> Wallet;
  Inject<mg::Resources> Assets;
  MG_INJECT(Wallet, Assets)

 private:
  IHasPrice* priced_ = nullptr;
  bool started_ = false;
};

}  // namespace mg
