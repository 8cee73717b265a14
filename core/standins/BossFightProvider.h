#pragma once
// The boss fight until the modes module exists: no fight ever runs, so a mega boss steps
// down with the other blocks and its defeat is never announced.
#include "core/contracts/IBossFightProvider.h"
#include "core/contracts/IBossMoveProvider.h"
#include <vector>

#include "platform/log/Log.h"

namespace mg::standin {

class BossFightProvider : public IBossFightProvider, public IBossMoveProvider {
 public:
  int BossFightWave() const override { return 0; }
  void SetBossFightWave(int) override {}
  int RewindActions() const override { return 0; }
  void SetRewindActions(int) override {}
  bool Active() const override { return false; }
  void ForceDeactivate() override {}
  void Load(const BossFightSave*) override {}
  BossFightSave GetSave(bool) const override { return {}; }
  const std::vector<glm::ivec2>& Waypoints() const override { return waypoints_; }
  void Activate(Handle<BlockBaseView>, bool, int) override { LogInfo("No boss fight in this build: the boss walks as a block"); }
  Signal<>& OnDefeated() override { return defeated_; }
  Handle<BlockBaseView> BossView() const override { return {}; }
  glm::ivec2 GetCurrentMove() override { return {0, -1}; }
  glm::ivec2 GetRewindMove(int) override { return {0, 1}; }

 private:
  Signal<> defeated_;
  std::vector<glm::ivec2> waypoints_;
};

}  // namespace mg::standin
