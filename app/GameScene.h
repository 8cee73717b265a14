#pragma once
// The game scene's content in this build: the two window roots (Local, with the back
// key, and Global) that every window is opened on, and the player's controls on the board
// (the hand that drags defenders, the sell zone, the board's sounds).

namespace mg {

class Scene;

/// Fills `scene` (the "Game" scene); a root that cannot be built is logged and left out.
void BuildGameScene(Scene& scene);

}  // namespace mg
