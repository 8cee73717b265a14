#pragma once
#include "platform/scene/Component.h"

namespace mg {

/// A kart's bounce particles; it holds no settings and does nothing yet.
class EmitParticlesOnKartBounce : public Component {};

}  // namespace mg
