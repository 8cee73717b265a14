#include "app/autoplay/RunReadout.h"

#include <cmath>

#include "core/contracts/Currencies.h"
#include "core/contracts/IEndlessModeInfo.h"
#include "core/contracts/IWallet.h"
#include "platform/di/Injector.h"
#include "modes/session/IGameModeInfo.h"
#include "services/saves/SaveWriteQueue.h"

namespace mg {

RunReadout ReadRun(Injector& context) {
  RunReadout readout;
  auto run = context.Get<IGameModeInfo>();
  readout.wave = run->Wave();
  if (auto endless = context.TryGet<IEndlessModeInfo>()) readout.turn = endless->TurnsPlayed();
  readout.score = run->Score();
  readout.best = run->BestScore();
  if (auto wallet = context.TryGet<IWallet>()) {
    readout.gems = std::llround(wallet->GetAmountOf(Stars::Instance()).Value());
  }
  // Saves still on their way count: how far the writer has got depends on the machine, and
  // the quit writes them.
  if (auto writes = context.TryGet<SaveWriteQueue>()) readout.saves = writes->WrittenCount() + writes->Pending();
  return readout;
}

}  // namespace mg
