#pragma once
// Every component type the game's templates and layouts name, registered under its name, so
// all are known before a scene or window is built. Idempotent.
namespace mg {

void RegisterGameComponents();

}  // namespace mg
