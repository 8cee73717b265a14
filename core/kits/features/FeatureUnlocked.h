#pragma once
#include "platform/signals/Signal.h"

namespace mg {

class GameFeature;

/// A feature's own condition came true while the game ran.
class FeatureUnlocked : public Signal<GameFeature*> {};

}  // namespace mg
