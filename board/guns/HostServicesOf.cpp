#include "board/guns/HostServicesOf.h"

#include <stdexcept>

#include "platform/host/Host.h"

namespace mg::host_services {
namespace {

Host& HostOf(const Component&) {
  Host* host = Host::Current();
  if (host == nullptr) throw std::logic_error("a board object runs outside a host");
  return *host;
}

}  // namespace

const IClock& Clock(const Component& component) { return HostOf(component).Clock(); }
Timers& GameTimers(const Component& component) { return HostOf(component).GetTimers(); }
Physics& Queries(const Component& component) { return HostOf(component).GetPhysics(); }
TweenEngine& Tweens(const Component& component) { return HostOf(component).Tweens(); }
IRandomSource& Random(const Component& component) { return HostOf(component).Random(); }

}  // namespace mg::host_services
