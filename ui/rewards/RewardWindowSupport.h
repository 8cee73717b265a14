#pragma once
// What the run's reward windows share: a gem reward stored as pending the moment it is made,
// and a collect button that shows only after a delay.
#include <memory>
#include <string>

#include "core/context/ICoroutineProvider.h"
#include "core/contracts/IRewarder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace mg {

class VisualReward;

/// A VisualReward of `amount` gems with the information text, stored as pending at once.
std::shared_ptr<VisualReward> PrepareGemReward(IRewarder& rewarder, int amount, std::string info);

/// Hides `button` now and shows it after `seconds` of game time, while `owner` lives.
void ShowAfter(ICoroutineProvider& coroutines, const Component& owner, const Handle<GameObject>& button, float seconds);

}  // namespace mg
