/*
 * Switches the view by activating or deactivating its own game object.
 */
#include "ui/hud/GameHUD.h"

#include "platform/scene/GameObject.h"

namespace mg {

void GameHUD::Enable() { gameObject().SetActive(true); }

void GameHUD::Disable() { gameObject().SetActive(false); }

}  // namespace mg
