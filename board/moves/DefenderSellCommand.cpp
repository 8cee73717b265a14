/*
 * Sells the defender in a slot, provided the player still has a move afterwards.
 */
#include "board/moves/DefenderSellCommand.h"

#include "board/defenders/DefenderPlaceholder.h"
#include "board/defenders/DefenderView.h"
#include "board/moves/PlayerMoveCheck.h"

namespace mg {

void DefenderSellCommand::Execute() {
  DefenderPlaceholder* placeholder = Arg<0>().placeholder.Get();
  DefenderView* defender = placeholder != nullptr ? placeholder->Defender() : nullptr;
  // A null slot gives a null defender, so the first test also protects the dereference of
  // placeholder in the last one.
  if (defender == nullptr || defender->Model() == nullptr || defender->Model()->Locked ||
      !PlayerMoveCheck::AnyMoveLeftAfterSale(*DefenceField, *placeholder)) {
    Fail();
    return;
  }
  // Credited first, while the view is still in its slot.
  economicManager->SellDefender(defender);
  placeholder->RemoveDefender();
}

}  // namespace mg
