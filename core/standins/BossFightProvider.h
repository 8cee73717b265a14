#pragma once
// The boss fight until the modes module exists: no fight ever runs, so a mega boss steps
// down with the other blocks and its defeat is never announced.
#include "core/contracts/IBossFightProvider.h"
#include "core/contracts/IBossMoveProvider.h"
#include "platform/log/Log.h"

namespace mg::standin {

class BossFightProvider : public IBossFightProvider, public IBossMoveProvider {
 public:
  void Activate(Handle<BlockBaseView>, bool, int) override { LogInfo("No boss fight in this build: the boss walks as a block"); }
  Signal<>& OnDefeated() override { return defeated_; }
  Handle<BlockBaseView> BossView() const override { return {}; }
  glm::ivec2 GetCurrentMove() override { return {0, -1}; }
  glm::ivec2 GetRewindMove(int) override { return {0, 1}; }

 private:
  Signal<> defeated_;
};

}  // namespace mg::standin
