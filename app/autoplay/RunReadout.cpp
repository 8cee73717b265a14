#include "app/autoplay/RunReadout.h"

#include <algorithm>
#include <cmath>

#include "core/contracts/Currencies.h"
#include "core/contracts/IWallet.h"
#include "platform/di/Injector.h"
#include "modes/session/IGameModeInfo.h"
#include "services/saves/SaveWriteQueue.h"

namespace mg {

RunReadout ReadRun(Injector& context) {
  RunReadout readout;
  auto run = context.Get<IGameModeInfo>();
  readout.wave = run->Wave();
  // The first wave comes with the start; each turn brings the next.
  readout.turn = std::max(0, readout.wave - 1);
  readout.score = run->Score();
  readout.best = run->BestScore();
  if (auto wallet = context.TryGet<IWallet>()) {
    readout.gems = std::llround(wallet->GetAmountOf(Stars::Instance()).Value());
  }
  // Saves taken: the last ones may still be packing on the worker when the run stops, and how far
  // it got depends on the machine, not on the run.
  if (auto writes = context.TryGet<SaveWriteQueue>()) readout.saves = writes->WrittenCount() + writes->Pending();
  return readout;
}

}  // namespace mg
