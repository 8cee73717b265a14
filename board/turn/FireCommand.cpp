#include "board/turn/FireCommand.h"

#include <algorithm>

#include "board/blocks/DamageReceivedData.h"
#include "board/defenders/DefenderView.h"
#include "board/field/IDefenceField.h"
#include "board/sounds/TrellgardSounds.h"
#include "core/contracts/IScoreManager.h"
#include "platform/log/Log.h"

namespace mg {

namespace {
Routine WaitForTheFire(std::vector<FireCommand::Volley> volleys, mg::EnemyMoveStart* moveStart) {
  while (!FireCommand::FireEnded(volleys)) co_await NextUpdate{};
  for (const auto& [defender, task] : volleys) {
    // A failed volley still ends the fire; its fault is told once, here.
    if (task.IsFaulted()) {
      try {
        std::rethrow_exception(task.Exception());
      } catch (const std::exception& error) {
        LogErrorF("A defender's fire failed: {}", error.what());
      } catch (...) {
        LogError("A defender's fire failed");
      }
    }
  }
  moveStart->Dispatch();
}
}  // namespace

bool FireCommand::FireEnded(const std::vector<Volley>& volleys) {
  return std::all_of(volleys.begin(), volleys.end(),
                     [](const Volley& volley) { return volley.second.IsCompleted() || !volley.first.Valid(); });
}

void FireCommand::Execute() {
  TrellgardSounds* sound = sounds.Pointer();
  IScoreManager* score = levelManager.Pointer();
  auto onDamageDealt = [sound, score](const DamageReceivedData& data) {
    sound->PlayHitSound();
    score->OnBlockReceiveDamage(data);
  };
  auto onShot = [sound](DefenderModel::DefenderType type) { sound->PlayShotSound(type); };

  std::vector<DefenderView*> defenders = defenceField->GetAllDefenders();
  std::vector<Volley> volleys;
  volleys.reserve(defenders.size());
  for (DefenderView* defender : defenders) {
    if (defender == nullptr) continue;
    volleys.emplace_back(Handle<DefenderView>(defender), defender->Fire(onDamageDealt, onShot));
  }
  Coroutiner->StartCoroutine(WaitForTheFire(std::move(volleys), EnemyMoveStart.Pointer()));
}

}  // namespace mg
