#pragma once

namespace mg {

/// Lists the configuration classes of the boss reward, the head start, the connection check and
/// the ability windows' rewarded ads and the abilities' prices with the start-up's automatic
/// configuration step (made once, bound, filled from their keys).
void RegisterRunServiceConfigs();

}  // namespace mg
