/*
 * Ties the type names that templates use to the component classes of guns, bullets and splats.
 */
#include "board/guns/GunComponents.h"

#include "board/guns/BulletView.h"
#include "board/guns/CumulativeBulletView.h"
#include "board/guns/CumulativeGunView.h"
#include "board/guns/ExplodeGunView.h"
#include "board/guns/PaintEffectView.h"
#include "board/guns/SimpleGunView.h"
#include "board/guns/TripleGunView.h"
#include "platform/scene/ComponentRegistry.h"

namespace mg {

// The strings are the keys templates are matched by, so changing one breaks the templates that use
// it. Registration has to come before such a template is built.
void RegisterGunComponents() {
  ComponentRegistry::Register<SimpleGunView>("SimpleGunView");
  ComponentRegistry::Register<TripleGunView>("TripleGunView");
  ComponentRegistry::Register<CumulativeGunView>("CumulativeGunView");
  ComponentRegistry::Register<ExplodeGunView>("ExplodeGunView");
  ComponentRegistry::Register<BulletView>("BulletView");
  ComponentRegistry::Register<CumulativeBulletView>("CumulativeBulletView");
  ComponentRegistry::Register<PaintEffectView>("PaintEffectView");
}

}  // namespace mg
