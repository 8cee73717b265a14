/*
 * Finds the host's services for a board object by going from the component to its object's scene
 * manager. The named functions differ just in the service type they ask for.
 */
#include "board/guns/HostServicesOf.h"

#include <stdexcept>

#include "platform/async/Timers.h"
#include "platform/random/IRandomSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/physics/Physics.h"
#include "platform/time/IClock.h"
#include "platform/tween/TweenEngine.h"

namespace mg::host_services {
namespace {

// The host hands its services to the scene manager it runs; an object outside a host
// finds none.
template <typename T>
T& ServiceOf(const Component& component) {
  // The type T is the lookup key, so a service must be known to the manager under that interface.
  // The lookup is repeated on each call and nothing is cached here, so a missing service shows at
  // the call that needs it.
  T* service = component.gameObject().Manager().FindService<T>();
  if (service == nullptr) throw std::logic_error("a board object runs outside a host");
  return *service;
}

}  // namespace

const IClock& Clock(const Component& component) { return ServiceOf<IClock>(component); }
Timers& GameTimers(const Component& component) { return ServiceOf<Timers>(component); }
Physics& Queries(const Component& component) { return ServiceOf<Physics>(component); }
TweenEngine& Tweens(const Component& component) { return ServiceOf<TweenEngine>(component); }
IRandomSource& Random(const Component& component) { return ServiceOf<IRandomSource>(component); }

}  // namespace mg::host_services
