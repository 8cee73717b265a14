#pragma once
// The game scene's content in this build: the two window roots (Local, with the back
// key, and Global) that every window is opened on, the player's controls on the board (the
// hand that drags defenders, the sell zone, the board's sounds), the defender info panel,
// and the wallet's HUD (the gem counter and the layer the reward icons fly in).

namespace mg {

class Scene;

/// Fills `scene` (the "Game" scene); a part that cannot be built is logged and left out.
void BuildGameScene(Scene& scene);

}  // namespace mg
