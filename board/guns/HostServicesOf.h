#pragma once
// The host's services as the board's scene objects (defenders, guns, bullets, splats)
// reach them: those of the host running the object's scenes. Each throws
// std::logic_error when the object runs outside a host.
namespace mg {

class Component;
class IClock;
class IRandomSource;
class Physics;
class Timers;
class TweenEngine;

namespace host_services {

/// The game clock (deltas and times of game time).
const IClock& Clock(const Component& component);
/// Timed waits and one-shot timers on the game clock.
Timers& GameTimers(const Component& component);
/// Ray casts and overlap queries over the object's scenes.
Physics& Queries(const Component& component);
TweenEngine& Tweens(const Component& component);
/// The game's one random source.
IRandomSource& Random(const Component& component);

}  // namespace host_services
}  // namespace mg
